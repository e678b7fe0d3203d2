#pragma once

#include <QToolBar>

#include <functional>

namespace kolvara {

class AddressTable;
struct ApplyResult;

// The navigator bar over the address table: first, previous, next, last,
// insert, delete, edit, post, cancel, refresh.
class TableNavigator : public QToolBar {
    Q_OBJECT

public:
    explicit TableNavigator(AddressTable& table, QWidget* parent = nullptr);

signals:
    // A German text for the status bar: what failed.
    void statusMessage(const QString& text);

private:
    void addButton(const QString& name, const QString& glyph, const QString& tip, std::function<void()> action);
    void moveTo(int index);
    void removeCurrent();
    void report(const ApplyResult& result);

    AddressTable& m_table;
};

}  // namespace kolvara
