#include "gui/AddressBrowser.h"

#include "gui/AllRowsWait.h"
#include "gui/RecordPanel.h"
#include "gui/TableNavigator.h"
#include "store/AddressColumns.h"
#include "store/AddressTable.h"
#include "store/AddressTableModel.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace kolvara {

namespace {

// Characters the grid shows of a column before the user widens it: enough
// for a typical value, never narrower than the heading.
int typicalChars(int column)
{
    switch (column) {
    case col::FIRMENBEZ1:
    case col::FIRMENBEZ2:
    case col::FIRMENBEZ3:
    case col::EMAIL:
    case col::INTERNET:
        return 26;
    case col::STRASSE:
    case col::INFO:
        return 22;
    case col::ORT:
    case col::ANSPRECHPARTNER1:
    case col::ANSPRECHPARTNER2:
    case col::DATENQUELLE:
    case col::UEBERNAHMEDAT:
        return 18;
    case col::PLZ:
    case col::LAND:
    case col::ANREDE_AP1:
    case col::ANREDE_AP2:
    case col::ANREDE:
    case col::TITEL_AP1:
    case col::TITEL_AP2:
    case col::TITEL:
    case col::DATENSATZNR:
        return 6;
    default:
        return 14;
    }
}

void setTypicalColumnWidths(QTableView& grid)
{
    const QFontMetrics text(grid.font());
    const QFontMetrics heading(grid.horizontalHeader()->font());
    for (int column = 0; column < col::Count; ++column) {
        const int headingWidth = heading.horizontalAdvance(columnName(column)) + 28;
        grid.setColumnWidth(column, std::max(headingWidth, text.averageCharWidth() * typicalChars(column) + 12));
    }
}

}  // namespace

AddressBrowser::AddressBrowser(AddressTable& table, QWidget* parent) : QWidget(parent), m_table(table)
{
    m_model = new AddressTableModel(table, this);
    connect(m_model, &AddressTableModel::editRefused, this, &AddressBrowser::statusMessage);

    DBGridEh1 = new QTableView(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setModel(m_model);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    DBGridEh1->setAlternatingRowColors(true);
    DBGridEh1->verticalHeader()->setDefaultSectionSize(DBGridEh1->fontMetrics().height() + 8);
    DBGridEh1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setTypicalColumnWidths(*DBGridEh1);
    DBGridEh1->setWordWrap(false);
    connect(DBGridEh1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridRowChosen(current.row()); });
    connect(DBGridEh1, &QTableView::doubleClicked, this, &AddressBrowser::openFromGrid);
    DBGridEh1->installEventFilter(this);

    Panel1 = new RecordPanel(table, *m_model, this);
    connect(Panel1, &RecordPanel::webAddressRequested, this, &AddressBrowser::webAddressRequested);

    // The record's seventeen lines scroll where the window is too low for
    // them, so they do not decide how small the window may be.
    m_recordScroll = new QScrollArea(this);
    m_recordScroll->setObjectName(QStringLiteral("recordScroll"));
    m_recordScroll->setWidgetResizable(true);
    m_recordScroll->setFrameShape(QFrame::NoFrame);
    m_recordScroll->setWidget(Panel1);

    m_stack = new QStackedWidget(this);
    m_stack->addWidget(DBGridEh1);
    m_stack->addWidget(m_recordScroll);

    CB_AktDS = new QCheckBox(QStringLiteral("Tabellenansicht / Aktueller Datensatz"), this);
    CB_AktDS->setObjectName(QStringLiteral("CB_AktDS"));
    connect(CB_AktDS, &QCheckBox::toggled, this, &AddressBrowser::showSingleRecord);

    DBNavigator1 = new TableNavigator(table, this);
    connect(DBNavigator1, &TableNavigator::statusMessage, this, &AddressBrowser::statusMessage);

    L_DSCount = new QLabel(this);
    L_DSCount->setObjectName(QStringLiteral("L_DSCount"));
    QFont bold = L_DSCount->font();
    bold.setBold(true);
    L_DSCount->setFont(bold);

    auto* bar = new QHBoxLayout;
    bar->addWidget(CB_AktDS);
    bar->addSpacing(12);
    bar->addWidget(DBNavigator1);
    bar->addStretch();
    bar->addWidget(L_DSCount);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_stack, 1);

    for (auto signal : {&AddressTable::currentChanged, &AddressTable::rowInserted, &AddressTable::rowRemoved,
                        &AddressTable::rowChanged})
        connect(&table, signal, this, &AddressBrowser::followTable);
    connect(&table, &AddressTable::resetDone, this, &AddressBrowser::followTable);
    connect(&table, &AddressTable::allRowsLearnt, this, &AddressBrowser::updateCount);
    connect(&table, &AddressTable::expectedRowCountKnown, this, &AddressBrowser::updateCount);
    followTable();

    // A look at the rows numbered lately, through the index: cheap enough
    // to run every few seconds (a local database is not looked at at all).
    m_follow = new QTimer(this);
    m_follow->setObjectName(QStringLiteral("followTimer"));
    m_follow->setInterval(kFollowIntervalMs);
    connect(m_follow, &QTimer::timeout, this, [this] { m_table.followOtherWorkstations(false); });
    m_follow->start();
}

// Getting the focus, the user is about to look: the rows are counted too,
// which finds older rows deleted elsewhere (the cleared table of another
// workstation).
void AddressBrowser::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_table.followOtherWorkstations(true);
}

// Ctrl+End in the grid goes to the last row of the table, not of the rows
// whose order is known so far.
bool AddressBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGridEh1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::MoveToEndOfDocument) && m_table.isLearning())
        return !waitForAllRows(this, m_table);
    return QWidget::eventFilter(watched, event);
}

QString AddressBrowser::countText(int currentIndex, int rowCount, bool learning)
{
    const QString text = QStringLiteral("%1/%2").arg(currentIndex + 1).arg(rowCount);
    return learning ? text + QStringLiteral(" (weitere werden gelesen)") : text;
}

void AddressBrowser::setSingleRecord(bool single)
{
    CB_AktDS->setChecked(single);
}

bool AddressBrowser::isSingleRecord() const
{
    return CB_AktDS->isChecked();
}

void AddressBrowser::showSingleRecord(bool single)
{
    m_stack->setCurrentWidget(single ? static_cast<QWidget*>(m_recordScroll) : DBGridEh1);
}

// The grid's cursor follows the table's current row, whoever moved it (the
// navigator, a capture, contact-only capture).
void AddressBrowser::followTable()
{
    const int row = m_table.currentIndex();
    const QModelIndex current = DBGridEh1->currentIndex();
    if (row >= 0 && current.row() != row) {
        const QModelIndex target = m_model->index(row, current.isValid() ? current.column() : 0);
        DBGridEh1->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        DBGridEh1->scrollTo(target);
    }
    updateCount();
}

void AddressBrowser::gridRowChosen(int row)
{
    if (row >= 0 && row != m_table.currentIndex() && m_table.isOpen())
        m_table.setCurrentIndex(row);
}

void AddressBrowser::openFromGrid(const QModelIndex& index)
{
    if (!index.isValid() || columnName(index.column()) != u"INTERNET")
        return;
    const QString text = index.data().toString();
    if (!text.isEmpty())
        emit webAddressRequested(text);
}

void AddressBrowser::updateCount()
{
    if (!m_table.isOpen())
        return;
    // While the order is learnt, the rows there will be once it is known,
    // as soon as they are counted.
    const int expected = m_table.expectedRowCount();
    L_DSCount->setText(expected >= 0 ? countText(m_table.currentIndex(), expected)
                                     : countText(m_table.currentIndex(), m_table.rowCount(), m_table.isLearning()));
}

}  // namespace kolvara
