#pragma once

#include <QWidget>

#include <map>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QLineEdit;

namespace kolvara {

class AddressTable;

// The single-record view: one field per column of the current row. A field
// the user changed is written to the row when he leaves it.
class RecordPanel : public QWidget {
    Q_OBJECT

public:
    RecordPanel(AddressTable& table, QAbstractItemModel& model, QWidget* parent = nullptr);

    // The field showing a column; null for the columns it does not show.
    QLineEdit* field(int column) const;

signals:
    // Double-click on the web address field.
    void webAddressRequested(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(int column, bool readOnly = false);
    void showCurrent();
    void commit(int column);
    void commitTyped();
    void write(const std::vector<std::pair<int, QString>>& values);

    AddressTable& m_table;
    QAbstractItemModel& m_model;
    std::map<int, QLineEdit*> m_fields;
};

}  // namespace kolvara
