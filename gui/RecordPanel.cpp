/*
 * Shows the current row of the address table as a grid of line edits, one per column, and writes
 * edits back through the item model. Every signal about the current row, a reset, or an inserted
 * or removed row redraws all fields from the model. A single field is written when its editing
 * finishes. On editorsToCommit, every modified field is written before the table posts or moves. A
 * write the model refuses redraws the row from the model.
 */
#include "gui/RecordPanel.h"

#include "store/AddressColumns.h"
#include "store/AddressTable.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace kolvara {

RecordPanel::RecordPanel(AddressTable& table, QAbstractItemModel& model, QWidget* parent)
    : QWidget(parent), m_table(table), m_model(model)
{
    setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Each row is a label in column 0 and a line of fields in column 1. The stretch factors share
    // out the width: with 2:2:6, salutation and title get a fifth each and the name three fifths.
    const auto addRow = [&](const QString& label, std::initializer_list<std::pair<int, int>> columns) {
        grid->addWidget(new QLabel(label, this), row, 0);
        auto* line = new QHBoxLayout;
        for (const auto& [column, stretch] : columns)
            line->addWidget(addField(column), stretch);
        grid->addLayout(line, row++, 1);
    };
    // The number row is built by hand: it has two read-only fields with a label between them and a
    // trailing stretch taking three parts.
    grid->addWidget(new QLabel(QStringLiteral("DSNr"), this), row, 0);
    auto* numberLine = new QHBoxLayout;
    numberLine->addWidget(addField(col::DATENSATZNR, true), 1);
    numberLine->addWidget(new QLabel(QStringLiteral("ÜNDat"), this));
    numberLine->addWidget(addField(col::UEBERNAHMEDAT, true), 2);
    numberLine->addStretch(3);
    grid->addLayout(numberLine, row++, 1);
    addRow(QStringLiteral("FBez1"), {{col::FIRMENBEZ1, 1}});
    addRow(QStringLiteral("FBez2"), {{col::FIRMENBEZ2, 1}});
    addRow(QStringLiteral("FBez3"), {{col::FIRMENBEZ3, 1}});
    addRow(QStringLiteral("Str"), {{col::STRASSE, 1}});
    addRow(QStringLiteral("L P O"), {{col::LAND, 1}, {col::PLZ, 2}, {col::ORT, 7}});
    addRow(QStringLiteral("AP (Anrede Titel Name)"), {{col::ANREDE_AP1, 2}, {col::TITEL_AP1, 2}, {col::ANSPRECHPARTNER1, 6}});
    // The second contact person has no label of its own and sits under the first.
    addRow(QString(), {{col::ANREDE_AP2, 2}, {col::TITEL_AP2, 2}, {col::ANSPRECHPARTNER2, 6}});
    addRow(QStringLiteral("Tel"), {{col::TELEFON, 1}});
    addRow(QStringLiteral("Fax"), {{col::FAX, 1}});
    addRow(QStringLiteral("Email"), {{col::EMAIL, 1}});
    addRow(QStringLiteral("IN"), {{col::INTERNET, 1}});
    addRow(QStringLiteral("AGRP1"), {{col::ADRGRPZEICHEN1, 1}});
    addRow(QStringLiteral("AGRP2"), {{col::ADRGRPZEICHEN2, 1}});
    addRow(QStringLiteral("Info"), {{col::INFO, 1}});
    addRow(QStringLiteral("DQ"), {{col::DATENQUELLE, 1}});
    // A stretching empty row below the last field keeps the fields at the top when the panel is
    // taller than they need.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    field(col::INTERNET)->setToolTip(QStringLiteral("Doppelklick öffnet die Internetseite"));

    // The table asks before it posts or moves, so text still in a field is not lost.
    connect(&table, &AddressTable::editorsToCommit, this, &RecordPanel::commitTyped);
    connect(&table, &AddressTable::currentChanged, this, &RecordPanel::showCurrent);
    // A change to another row is ignored. Otherwise it would overwrite what the user is typing in
    // the current row.
    connect(&table, &AddressTable::rowChanged, this, [this](int index) {
        if (index == m_table.currentIndex())
            showCurrent();
    });
    connect(&table, &AddressTable::resetDone, this, &RecordPanel::showCurrent);
    connect(&table, &AddressTable::rowRemoved, this, &RecordPanel::showCurrent);
    connect(&table, &AddressTable::rowInserted, this, &RecordPanel::showCurrent);
    // Fills the fields for the row that is current when the panel is built.
    showCurrent();
}

QLineEdit* RecordPanel::field(int column) const
{
    const auto found = m_fields.find(column);
    return found == m_fields.end() ? nullptr : found->second;
}

QLineEdit* RecordPanel::addField(int column, bool readOnly)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(columnName(column));
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setStyleSheet(QStringLiteral("QLineEdit { background: #e4e4e4; }"));
    else
        connect(edit, &QLineEdit::editingFinished, this, [this, column] { commit(column); });
    // Every field is watched, but only a double-click on the web address field is handled.
    edit->installEventFilter(this);
    // The map is keyed by column, so each loop over it visits the fields in column order.
    m_fields[column] = edit;
    return edit;
}

void RecordPanel::showCurrent()
{
    const int row = m_table.currentIndex();
    for (const auto& [column, edit] : m_fields) {
        // With no current row (index -1), every field is emptied. Resetting the modified flag
        // keeps text set here from counting as typed, and the cursor at 0 shows the start of long
        // values.
        edit->setText(row >= 0 ? m_model.index(row, column).data().toString() : QString());
        edit->setModified(false);
        edit->setCursorPosition(0);
    }
}

void RecordPanel::commit(int column)
{
    // Only editable fields are connected to this call, so the field exists.
    QLineEdit* edit = field(column);
    // editingFinished also fires when the user leaves a field without changing it; the flag
    // filters those cases out.
    if (!edit->isModified())
        return;
    edit->setModified(false);
    write({{column, edit->text()}});
}

// Each value written shows the row afresh, so all are taken first.
void RecordPanel::write(const std::vector<std::pair<int, QString>>& values)
{
    const int row = m_table.currentIndex();
    // With no current row, nothing is written.
    if (row < 0)
        return;
    for (const auto& [column, text] : values) {
        // Values after a refused one are not written.
        if (!m_model.setData(m_model.index(row, column), text)) {
            showCurrent();  // refused: show what the row holds
            return;
        }
    }
}

// The navigator's buttons take no focus, so the field the user typed into
// has not finished its editing when one of them posts or moves.
void RecordPanel::commitTyped()
{
    std::vector<std::pair<int, QString>> typed;
    // The flags are cleared while collecting. When the field later loses focus, its
    // editingFinished then finds nothing modified and writes nothing a second time.
    for (const auto& [column, edit] : m_fields) {
        if (edit->isModified()) {
            edit->setModified(false);
            typed.emplace_back(column, edit->text());
        }
    }
    write(typed);
}

bool RecordPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The double-click is consumed and only the text is passed on. All other events go to the
    // default handling.
    if (event->type() == QEvent::MouseButtonDblClick && watched == field(col::INTERNET)) {
        emit webAddressRequested(field(col::INTERNET)->text());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolvara
