/*
 * Builds a modal export dialog: a scrolling list with one check box per column, four format radio
 * buttons, an export button and a close strip. Each tick and each format choice goes straight into
 * the ExportDialogState member, which also supplies the file filter and builds the export request.
 * showFor must run first: it sets the store pointer that runExport needs and clears it once the
 * modal run ends. runExport asks for a file through the replaceable file choice, confirms any
 * overwrite, writes pending table edits, and then exports behind a progress window that can
 * cancel.
 */
#include "gui/TfExport.h"

#include "app/startup/LocalStore.h"
#include "export/RowSource.h"
#include "gui/DialogParts.h"
#include "gui/UserMessages.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kolvara {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString askForFile(QWidget* parent, const QString& filter)
{
    // DontConfirmOverwrite leaves the overwrite question to mayWrite, which asks it about the
    // request's path rather than the chosen one.
    return QFileDialog::getSaveFileName(parent, text(exporttexts::kCaption), QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// The save dialog does not ask itself: the extension the format adds may
// name another file than the one it was given.
bool mayWrite(QWidget* parent, const QString& path)
{
    // A path with no file behind it replaces nothing, so no question is asked.
    if (!QFileInfo::exists(path))
        return true;
    // The answer to this question is the decision: the export only goes on when the user agrees to
    // replace the file.
    return showUserMessage(parent, MessageKind::Question,
                           QStringLiteral("Die Datei \u201E%1\u201C existiert bereits.\nSoll sie ersetzt werden?")
                               .arg(QDir::toNativeSeparators(path)));
}

}  // namespace

// The save dialog is the default file choice; setFileChoice can replace it.
TfExport::TfExport(QWidget* parent) : QDialog(parent), m_fileChoice(askForFile)
{
    setObjectName(QStringLiteral("TfExport"));
    setWindowTitle(text(exporttexts::kCaption));
    auto* layout = new QVBoxLayout(this);
    m_columnsHeading = new QLabel(text(exporttexts::kColumnsHeading), this);
    layout->addWidget(m_columnsHeading);
    layout->addWidget(buildFieldPanel(), 1);
    layout->addWidget(new QLabel(text(exporttexts::kFormatHeading), this));
    layout->addWidget(buildFormatChoice());
    Btn_Export = new QPushButton(text(exporttexts::kExportButton), this);
    Btn_Export->setObjectName(QStringLiteral("Btn_Export"));
    connect(Btn_Export, &QPushButton::clicked, this, &TfExport::runExport);
    layout->addWidget(Btn_Export, 0, Qt::AlignLeft);
    Btn_beenden = addCloseStrip(*this, *layout, text(exporttexts::kCloseButton), QStringLiteral("Btn_beenden"));
    resize(420, 520);
}

// One check box per column, one below the other; the list scrolls when
// the columns do not fit.
QWidget* TfExport::buildFieldPanel()
{
    fieldPanel = new QScrollArea(this);
    fieldPanel->setObjectName(QStringLiteral("fieldPanel"));
    auto* inner = new QWidget(fieldPanel);
    auto* boxes = new QVBoxLayout(inner);
    // Each box captures its own index c, so its toggled signal writes the tick for its own column
    // into the state.
    for (int c = 0; c < col::Count; ++c) {
        columnBoxes[static_cast<std::size_t>(c)] = new QCheckBox(columnName(c), inner);
        connect(columnBoxes[static_cast<std::size_t>(c)], &QCheckBox::toggled, this,
                [this, c](bool on) { m_state.setTicked(c, on); });
        boxes->addWidget(columnBoxes[static_cast<std::size_t>(c)]);
    }
    fieldPanel->setWidget(inner);
    fieldPanel->setWidgetResizable(true);
    return fieldPanel;
}

QWidget* TfExport::buildFormatChoice()
{
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](QRadioButton*& button, ExportFormat format, const char* name) {
        button = new QRadioButton(text(formatInfo(format).caption), box);
        button->setObjectName(QLatin1StringView(name));
        // Only the button that turns on calls chooseFormat. The button that turns off also emits
        // toggled, so this check keeps one change of choice to one call.
        connect(button, &QRadioButton::toggled, this, [this, format](bool on) {
            if (on)
                chooseFormat(format);
        });
        row->addWidget(button);
    };
    add(RB_CSV, ExportFormat::Csv, "RB_CSV");
    add(RB_Excel, ExportFormat::Excel, "RB_Excel");
    add(RB_XML, ExportFormat::Xml, "RB_XML");
    add(RB_VCard, ExportFormat::VCard, "RB_VCard");
    row->addStretch();
    // Checking CSV emits toggled and so runs chooseFormat. That call uses fieldPanel and
    // m_columnsHeading, which is why the constructor builds both before the format choice.
    RB_CSV->setChecked(true);
    return box;
}

void TfExport::chooseFormat(ExportFormat format)
{
    // Greyed out, not hidden: the format buttons stay under the pointer.
    m_state.setFormat(format);
    // Only formats whose state says it shows columns (CSV and Excel) enable the column list.
    fieldPanel->setEnabled(m_state.showsColumns());
    m_columnsHeading->setEnabled(m_state.showsColumns());
}

void TfExport::showFor(LocalStore& store)
{
    m_store = &store;
    m_state.open();
    // Ticking a box that changes emits toggled, which also ticks its column in the state.
    for (int c = 0; c < col::Count; ++c)
        columnBoxes[static_cast<std::size_t>(c)]->setChecked(true);
    // Called directly so that the panel's enabled state follows the format the state holds,
    // whatever the radio buttons show.
    chooseFormat(m_state.format());
    exec();
    // After the dialog closes, a leftover click on export finds no store and does nothing.
    m_store = nullptr;
}

void TfExport::runExport()
{
    if (!m_store)
        return;
    const QString chosen = m_fileChoice(this, m_state.fileFilter());
    // An empty text means the user cancelled the file choice.
    if (chosen.isEmpty())
        return;
    // The request's path can differ from the chosen one, because the format may add its extension;
    // only that path is checked and written.
    const ExportRequest request = m_state.request(chosen);
    if (!mayWrite(this, request.path))
        return;
    // What the view still holds is written first, so the file has it too.
    m_store->table().applyUpdates(-1);
    QProgressDialog progress(QStringLiteral("Die Daten werden exportiert …"), QStringLiteral("Abbrechen"), 0, 100,
                             this);
    progress.setWindowModality(Qt::WindowModal);
    // The progress window appears only if the export lasts longer than 500 ms.
    progress.setMinimumDuration(500);
    const ExportResult result =
        exportToFile(request, TableRowSource(m_store->table()), [&progress](qint64 done, qint64 total) {
            // Percent done, worked in 64 bits: 250 of 1000 rows gives 25. A total of 0 gives 0, so
            // there is no division by zero.
            progress.setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
            // Returning false tells exportToFile to stop once Cancel is pressed.
            return !progress.wasCanceled();
        });
    progress.reset();
    const QString message = exportOutcomeMessage(result);
    // An empty message shows no box. A written file is reported as information; any other outcome
    // is reported as an error.
    if (!message.isEmpty()) {
        showUserMessage(this, result.outcome == ExportResult::Outcome::Written ? MessageKind::Information
                                                                               : MessageKind::Error,
                        message);
    }
}

}  // namespace kolvara
