/*
 * A toolbar of text-only buttons that move through and edit the address table. Each button runs
 * its action only while the table is open. A std::exception thrown by the action is shown to the
 * user in a message box instead of leaving the handler. Moves out of range are ignored. Moving to
 * the last row first waits until every row is known. Failures of post, delete and refresh go to
 * the status bar through statusMessage.
 */
#include "gui/TableNavigator.h"

#include "gui/AllRowsWait.h"
#include "gui/UserMessages.h"
#include "store/AddressTable.h"

#include <QAction>
#include <QToolButton>

#include <exception>

namespace kolvara {

TableNavigator::TableNavigator(AddressTable& table, QWidget* parent) : QToolBar(parent), m_table(table)
{
    setObjectName(QStringLiteral("DBNavigator1"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setIconSize(QSize(16, 16));
    addButton(QStringLiteral("First"), QStringLiteral("|◀"), QStringLiteral("Erster Datensatz"), [this] { moveTo(0); });
    addButton(QStringLiteral("Prior"), QStringLiteral("◀"), QStringLiteral("Vorheriger Datensatz"),
              [this] { moveTo(m_table.currentIndex() - 1); });
    addButton(QStringLiteral("Next"), QStringLiteral("▶"), QStringLiteral("Nächster Datensatz"),
              [this] { moveTo(m_table.currentIndex() + 1); });
    addButton(QStringLiteral("Last"), QStringLiteral("▶|"), QStringLiteral("Letzter Datensatz"),
              [this] {
                  // The last row's index needs the full row count. If the wait fails, is cancelled
                  // or the view closes, the current row stays as it is.
                  if (waitForAllRows(this, m_table))
                      moveTo(m_table.rowCount() - 1);
              });
    addSeparator();
    addButton(QStringLiteral("Insert"), QStringLiteral("+"), QStringLiteral("Datensatz einfügen"), [this] { m_table.insert(); });
    addButton(QStringLiteral("Delete"), QStringLiteral("−"), QStringLiteral("Datensatz löschen"), [this] { removeCurrent(); });
    addButton(QStringLiteral("Edit"), QStringLiteral("✎"), QStringLiteral("Datensatz bearbeiten"), [this] { m_table.edit(); });
    addButton(QStringLiteral("Post"), QStringLiteral("✔"), QStringLiteral("Änderungen speichern"),
              [this] { report(m_table.post()); });
    addButton(QStringLiteral("Cancel"), QStringLiteral("✖"), QStringLiteral("Änderungen verwerfen"), [this] { m_table.cancel(); });
    addButton(QStringLiteral("Refresh"), QStringLiteral("⟳"), QStringLiteral("Daten aktualisieren"),
              [this] { report(m_table.reload()); });
}

void TableNavigator::addButton(const QString& name, const QString& glyph, const QString& tip,
                               std::function<void()> action)
{
    QAction* button = addAction(glyph);
    // Object names are "nb" plus the button name, e.g. "nbFirst".
    button->setObjectName(QStringLiteral("nb") + name);
    button->setToolTip(tip);
    // The action is moved into the handler. The open check comes first, so no button does anything
    // on a closed table.
    connect(button, &QAction::triggered, this, [this, action = std::move(action)] {
        if (!m_table.isOpen())
            return;
        try {
            action();
        } catch (const std::exception& e) {
            showUserMessage(this, MessageKind::Error, QString::fromUtf8(e.what()));
        }
    });
}

void TableNavigator::moveTo(int index)
{
    // Prior on the first row asks for -1 and Next on the last asks for rowCount(); both are
    // ignored. With no rows, nothing moves.
    if (index >= 0 && index < m_table.rowCount())
        m_table.setCurrentIndex(index);
}

void TableNavigator::removeCurrent()
{
    // With no current row, the question is not even asked.
    if (m_table.currentIndex() < 0)
        return;
    if (showUserMessage(this, MessageKind::Question, QStringLiteral("Datensatz löschen?")))
        report(m_table.remove());
}

void TableNavigator::report(const ApplyResult& result)
{
    // Results without failures stay silent. Several errors are joined into one line, separated by
    // spaces.
    if (result.failed > 0)
        emit statusMessage(result.errors.join(QStringLiteral(" ")));
}

}  // namespace kolvara
