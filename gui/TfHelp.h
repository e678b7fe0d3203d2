#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace kolvara {

// The help window: the German user guide carried inside the program.
class TfHelp : public QDialog {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);

    // The guide as HTML, read from the program's resources.
    static QString guideHtml();

    QTextBrowser* RichEdit1 = nullptr;
    QPushButton* Btn_Beenden = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace kolvara
