#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QTimer;

namespace kolvara {

class AddressTable;
class AddressTableModel;
class RecordPanel;
class TableNavigator;

// The stored addresses below the capture controls: the grid of all rows or
// the current row alone, the navigator and the position label.
class AddressBrowser : public QWidget {
    Q_OBJECT

public:
    explicit AddressBrowser(AddressTable& table, QWidget* parent = nullptr);

    // "3/17": the current row counted from 1, and the number of rows; while
    // the order of the rows is still being learnt and the rows are not
    // counted yet, the rows known so far and a note that more are coming.
    static QString countText(int currentIndex, int rowCount, bool learning = false);

    // The view switch: the current row alone (true) or the grid.
    void setSingleRecord(bool single);
    bool isSingleRecord() const;

    // On a shared database the view looks for rows stored or deleted by
    // other workstations this often, and whenever its window gets the focus.
    static constexpr int kFollowIntervalMs = 3000;

    QTableView* DBGridEh1 = nullptr;
    RecordPanel* Panel1 = nullptr;
    QCheckBox* CB_AktDS = nullptr;
    TableNavigator* DBNavigator1 = nullptr;
    QLabel* L_DSCount = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void webAddressRequested(const QString& text);
    void statusMessage(const QString& text);

private:
    void showSingleRecord(bool single);
    void followTable();
    void gridRowChosen(int row);
    void openFromGrid(const QModelIndex& index);
    void updateCount();

    AddressTable& m_table;
    AddressTableModel* m_model = nullptr;
    QStackedWidget* m_stack = nullptr;
    QScrollArea* m_recordScroll = nullptr;
    QTimer* m_follow = nullptr;
};

}  // namespace kolvara
