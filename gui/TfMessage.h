#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace kolvara {

// The outcome window: for one second after a capture it says in green that
// the address was stored, or in red that it was not recognised, in front of
// whatever program the user works in.
class TfMessage : public QDialog {
    Q_OBJECT

public:
    explicit TfMessage(QWidget* parent = nullptr);

    // Whether the window takes the keyboard focus while it is shown; without
    // it, it stands in front of every window and the user types on in his.
    void setTakesFocus(bool takesFocus);
    // Shows exactly one of the two labels.
    void setOutcome(bool recognised);
    // Opens the window modally over `over` (or the screen), in front of
    // every other window; returns when it has closed, after a second or
    // earlier by its close box.
    void showOutcome(QWidget* over);

    QLabel* Label_TRUE = nullptr;
    QLabel* Label_FALSE = nullptr;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_takesFocus = true;
    void centreOver(QWidget* over);
};

}  // namespace kolvara
