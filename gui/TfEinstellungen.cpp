/*
 * The settings dialog. Every control is bound to a field of the shared settings record and to a
 * key in the settings file, and each change is written at once. Check boxes write on click through
 * boundSwitch. Text fields write through boundText when focus moves to another control of this
 * dialog or when the dialog closes; the event filter and done() find their writers in
 * m_focusWrites. Write failures of the settings file are shown by writeSetting. showSettings fills
 * the controls without writing anything. The autostart box works on the login autostart state, not
 * on the settings file.
 */
#include "gui/TfEinstellungen.h"

#include "app/desktop/SettingsInput.h"
#include "gui/DialogParts.h"
#include "gui/UserMessages.h"
#include "platform/LoginAutostart.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace kolvara {

namespace {

namespace keys = settingkeys;

// The background of the read-only fields of this dialog.
const QString greyField = QStringLiteral("QLineEdit { background: #e4e4e4; }");

// A framed panel that holds one group of controls.
QFrame* area(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// A ticked, disabled box: it shows a fixed rule that cannot be switched and is bound to no
// setting.
QCheckBox* fixedTick(const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(true);
    box->setEnabled(false);
    return box;
}

// Takes only what can still become a threshold from 1 to 100.
class ThresholdValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Complete text is accepted and unfinished text is allowed while typing. Refused text, and
    // anything the switch does not name, makes the edit reject the keystroke.
    State validate(QString& input, int&) const override
    {
        switch (thresholdWhileTyping(input)) {
        case ThresholdTyping::Complete:
            return Acceptable;
        case ThresholdTyping::Unfinished:
            return Intermediate;
        case ThresholdTyping::Refused:
            break;
        }
        return Invalid;
    }
};

// A line that only shows the address layout: no editing, and the tab key passes it by.
QLineEdit* layoutPicture(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

}  // namespace

TfEinstellungen::TfEinstellungen(SettingsFile file, TGrundeinstellungen& settings, DataFolder dataFolder,
                                 QWidget* parent)
    : QDialog(parent), m_file(std::move(file)), m_settings(settings), m_dataFolder(std::move(dataFolder))
{
    setObjectName(QStringLiteral("TfEinstellungen"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    auto* grid = new QGridLayout;
    // Mode three spans both columns at the top. Modes one and two stack on the left, and the
    // switches and the other options on the right.
    grid->addWidget(buildModeThreeArea(), 0, 0, 1, 2);
    grid->addWidget(buildModeOneArea(), 1, 0);
    grid->addWidget(buildModeTwoArea(), 2, 0);
    grid->addWidget(buildSwitchArea(), 1, 1);
    grid->addWidget(buildOtherArea(), 2, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    BitBtn1 = addCloseStrip(*this, *layout, QStringLiteral("schließen"), QStringLiteral("BitBtn1"));
    // As default button, "schließen" is what Enter triggers anywhere in the dialog.
    BitBtn1->setDefault(true);
}

// Extended recognition runs before the other two modes, so its switch
// stands above them.
QWidget* TfEinstellungen::buildModeThreeArea()
{
    QFrame* frame = area(this);
    auto* layout = new QVBoxLayout(frame);
    CB_Modus3 = boundSwitch(QStringLiteral("Modus3: Erweiterte Erkennung"), keys::Modus3, &TGrundeinstellungen::Modus3);
    CB_Modus3->setObjectName(QStringLiteral("CB_Modus3"));
    layout->addWidget(CB_Modus3);
    return frame;
}

QWidget* TfEinstellungen::buildModeOneArea()
{
    QFrame* frame = area(this);
    auto* layout = new QVBoxLayout(frame);
    CB_Modus1 = boundSwitch(QStringLiteral("Modus1: Standard Erkennung"), keys::Modus1, &TGrundeinstellungen::Modus1);
    CB_Modus1->setObjectName(QStringLiteral("CB_Modus1"));
    layout->addWidget(CB_Modus1);
    // Each placeholder line of the standard layout is shown as a read-only field.
    for (const char* line : {"<FIRMENBEZ1>", "<FIRMRNBEZ2>", "<FIRMRNBEZ3>", "<ANSPRECHPARTNER>", "<STRASSE>"})
        layout->addWidget(layoutPicture(QString::fromLatin1(line), frame));
    auto* postcodeRow = new QHBoxLayout;
    postcodeRow->addWidget(layoutPicture(QStringLiteral("<PLZ>"), frame), 1);
    postcodeRow->addWidget(layoutPicture(QStringLiteral("<ORT>"), frame), 2);
    layout->addLayout(postcodeRow);
    layout->addWidget(fixedTick(QStringLiteral("Adressformat Deutschland"), frame));
    layout->addStretch();
    return frame;
}

QWidget* TfEinstellungen::buildModeTwoArea()
{
    // Ten names, read as fieldNames[n - 1] for keyword n from 1 to 10.
    static const char* const fieldNames[] = {"Firmenbezeichnung", "Ansprechpartner", "Strasse", "Plz",   "Ort",
                                             "Land",              "Telefon",         "Fax",     "Email", "Internet"};
    QFrame* frame = area(this);
    auto* layout = new QGridLayout(frame);
    CB_Modus2 = boundSwitch(QStringLiteral("Modus2: Nach Keyword Vorgabe"), keys::Modus2, &TGrundeinstellungen::Modus2);
    CB_Modus2->setObjectName(QStringLiteral("CB_Modus2"));
    layout->addWidget(CB_Modus2, 0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Feldbezeichnung"), frame), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Keyword"), frame), 1, 1);
    for (int n = 1; n <= 10; ++n) {
        auto* name = new QLineEdit(QString::fromLatin1(fieldNames[n - 1]), frame);
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        name->setStyleSheet(greyField);
        // The write lambda keeps this pointer, so keyword(n) must give a field of the record
        // itself, which lives as long as the dialog.
        QLineEdit* edit = boundText(keys::keyword(n), &m_settings.keyword(n));
        edit->setObjectName(QStringLiteral("E_KW%1").arg(n));
        // Keyword n is stored at index n - 1, so E_KW[0] holds keyword 1.
        E_KW[std::size_t(n - 1)] = edit;
        layout->addWidget(name, n + 1, 0);
        layout->addWidget(edit, n + 1, 1);
    }
    return frame;
}

QWidget* TfEinstellungen::buildSwitchArea()
{
    QFrame* frame = area(this);
    auto* layout = new QVBoxLayout(frame);
    // The member box is a reference to the dialog's pointer. Assigning through it in the loop sets
    // CB_InfoUebernahme and the others, even though the array itself is const.
    const struct {
        QCheckBox*& box;
        const char* name;
        QString caption;
        const settingkeys::SettingKey& key;
        bool TGrundeinstellungen::*field;
    } switches[] = {
        {CB_InfoUebernahme, "CB_InfoUebernahme", QStringLiteral("Info bei Übernahme"), keys::InfoUebernahme,
         &TGrundeinstellungen::InfoUebernahme},
        {CB_KeineDoubletten, "CB_KeineDoubletten", QStringLiteral("keine Doubletten"), keys::KeineDoubletten,
         &TGrundeinstellungen::KeineDoubletten},
        {CB_MBoxAktiv, "CB_MBoxAktiv", QStringLiteral("Meldungsfenster bei Erfolg/Fehlschlag"), keys::MBoxAktiv,
         &TGrundeinstellungen::MBoxAktiv},
        {CB_MBoxFokus, "CB_MBoxFokus", QStringLiteral("Meldungsfenster übernimmt die Tastatur"), keys::MBoxFokus,
         &TGrundeinstellungen::MBoxFokus},
        {CB_TonAktiv, "CB_TonAktiv", QStringLiteral("Akustische Meldung bei Erfolg/Fehlschlag"), keys::TonAktiv,
         &TGrundeinstellungen::TonAktiv},
    };
    for (const auto& bound : switches) {
        bound.box = boundSwitch(bound.caption, bound.key, bound.field);
        bound.box->setObjectName(QString::fromLatin1(bound.name));
        layout->addWidget(bound.box);
    }
    // Duplicates are removed by hand; the switch has no effect and stays out
    // of sight.
    CB_KeineDoubletten->hide();

    // The validator only blocks characters. Unfinished text can still be left when focus moves, so
    // this check runs then: it shows the error and boundText puts the record's value back.
    E_Schwelle = boundText(keys::Schwelle.toString(), &m_settings.Schwelle, [this](const QString& text) {
        if (isValidThresholdText(text))
            return true;
        showUserMessage(this, MessageKind::Error, thresholdError());
        return false;
    });
    E_Schwelle->setObjectName(QStringLiteral("E_Schwelle"));
    E_Schwelle->setValidator(new ThresholdValidator(E_Schwelle));
    // Wide enough to show the text "100,00" plus a margin.
    E_Schwelle->setMaximumWidth(E_Schwelle->fontMetrics().horizontalAdvance(QStringLiteral("100,00")) + 24);
    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(new QLabel(QStringLiteral("Übernahmeschwelle (1..100)"), frame));
    thresholdRow->addWidget(E_Schwelle);
    thresholdRow->addWidget(new QLabel(QStringLiteral("(Modus2)"), frame));
    thresholdRow->addStretch();
    layout->addSpacing(8);
    layout->addLayout(thresholdRow);

    layout->addWidget(new QLabel(QStringLiteral("Pfad für nicht erkannte Datensätze"), frame));
    // Though read-only, the field stays bound, so leaving it writes its shown text again. Only
    // selectPath changes its content.
    E_PathNotDetected = boundText(keys::PathNotDetected.toString(), &m_settings.PathNotDetected);
    E_PathNotDetected->setObjectName(QStringLiteral("E_PathNotDetected"));
    E_PathNotDetected->setReadOnly(true);
    E_PathNotDetected->setStyleSheet(greyField);
    Btn_SelectPath = new QPushButton(QStringLiteral("..."), frame);
    Btn_SelectPath->setObjectName(QStringLiteral("Btn_SelectPath"));
    Btn_SelectPath->setToolTip(QStringLiteral("Ordner im Datenordner wählen"));
    // Enter closes the dialog ("schließen" is its default button); it never
    // opens the folder chooser.
    Btn_SelectPath->setAutoDefault(false);
    Btn_SelectPath->setFixedWidth(Btn_SelectPath->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    connect(Btn_SelectPath, &QPushButton::clicked, this, &TfEinstellungen::selectPath);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(E_PathNotDetected);
    pathRow->addWidget(Btn_SelectPath);
    layout->addLayout(pathRow);
    layout->addStretch();
    return frame;
}

QWidget* TfEinstellungen::buildOtherArea()
{
    QFrame* frame = area(this);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("Sonstiges"), frame));
    layout->addWidget(fixedTick(QStringLiteral("Minuszeichen zwischen Land und PLz"), frame));
    CB_Autostart = new QCheckBox(QStringLiteral("Beim Anmelden starten"), frame);
    CB_Autostart->setObjectName(QStringLiteral("CB_Autostart"));
    // The box shows the system's autostart state, not a value from the settings file.
    CB_Autostart->setChecked(LoginAutostart().isEnabled());
    // clicked rather than toggled: setChecked from code, as here and in showEvent, does not start
    // a change.
    connect(CB_Autostart, &QCheckBox::clicked, this, &TfEinstellungen::switchAutostart);
    layout->addWidget(CB_Autostart);
    return frame;
}

QCheckBox* TfEinstellungen::boundSwitch(const QString& caption, const settingkeys::SettingKey& key,
                                        bool TGrundeinstellungen::*field)
{
    auto* box = new QCheckBox(caption, this);
    // The key is captured by reference, so it must be one of the long-lived keys:: constants.
    // clicked is used because setChecked in showSettings must write nothing.
    connect(box, &QCheckBox::clicked, this, [this, &key, field](bool on) {
        // The record takes the new value before the file write is tried.
        m_settings.*field = on;
        writeSetting([&] { m_file.writeBool(key, on); });
    });
    return box;
}

QLineEdit* TfEinstellungen::boundText(QString key, QString* field, std::function<bool(const QString&)> accept)
{
    // The key is taken by value, so callers may pass a temporary such as
    // keys::Schwelle.toString().
    auto* edit = new QLineEdit(this);
    bindOnFocusLoss(edit, [this, edit, key, field, accept] {
        const QString text = edit->text();
        // Refused text is replaced by the record's value, and nothing is written.
        if (accept && !accept(text)) {
            edit->setText(*field);
            return;
        }
        // The record is updated only after the file write returns. A throwing write leaves the
        // record as it was.
        writeSetting([&] {
            m_file.writeText(key, text);
            *field = text;
        });
    });
    return edit;
}

void TfEinstellungen::bindOnFocusLoss(QWidget* control, std::function<void()> write)
{
    // One event filter serves all bound controls. The list of control-and-writer pairs is searched
    // on each focus loss.
    control->installEventFilter(this);
    m_focusWrites.emplace_back(control, std::move(write));
}

bool TfEinstellungen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of this dialog counts; switching to
        // another window writes nothing (closing the dialog does, in done()).
        QWidget* next = QApplication::focusWidget();
        // next is null when focus leaves the application; the window check drops a move to another
        // window.
        if (next && next != watched && next->window() == this)
            writeControl(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void TfEinstellungen::writeControl(const QObject* control)
{
    // Runs every writer registered for the control. A control without one, such as a check box, is
    // skipped.
    for (const auto& [bound, write] : m_focusWrites) {
        if (bound == control)
            write();
    }
}

// There is no Cancel: closing in any way (schließen, Enter, Escape, the
// close box) keeps what the field being edited shows, as moving on would.
void TfEinstellungen::done(int result)
{
    // The control in focus has had no focus loss yet, so it is written here before the dialog
    // closes.
    if (QWidget* focused = focusWidget())
        writeControl(focused);
    QDialog::done(result);
}

void TfEinstellungen::showSettings(const TGrundeinstellungen& loaded)
{
    // setChecked and setText emit neither clicked nor a focus loss, so filling the controls writes
    // nothing back.
    CB_Modus1->setChecked(loaded.Modus1);
    CB_Modus2->setChecked(loaded.Modus2);
    CB_Modus3->setChecked(loaded.Modus3);
    CB_InfoUebernahme->setChecked(loaded.InfoUebernahme);
    CB_KeineDoubletten->setChecked(loaded.KeineDoubletten);
    CB_MBoxAktiv->setChecked(loaded.MBoxAktiv);
    CB_MBoxFokus->setChecked(loaded.MBoxFokus);
    CB_TonAktiv->setChecked(loaded.TonAktiv);
    E_Schwelle->setText(loaded.Schwelle);
    E_PathNotDetected->setText(loaded.PathNotDetected);
    for (int n = 1; n <= 10; ++n)
        E_KW[std::size_t(n - 1)]->setText(loaded.keyword(n));
}

void TfEinstellungen::selectPath()
{
    // The chooser opens at the stored folder, resolved against the data folder.
    const QString start = m_dataFolder.file(m_settings.PathNotDetected);
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Pfad für nicht erkannte Datensätze"),
                                                             start);
    // Cancelling the chooser returns an empty path and changes nothing.
    if (chosen.isEmpty())
        return;
    const QString relative = dataSubfolder(m_dataFolder.path(), chosen);
    // An empty relative path is refused with dataSubfolderError's message. Only a folder that
    // gives a relative path is stored.
    if (relative.isEmpty()) {
        showUserMessage(this, MessageKind::Error, dataSubfolderError(m_dataFolder.path()));
        return;
    }
    // The file, the record and the field change in this order. If the file write throws, the
    // record and the field keep their old values.
    writeSetting([&] {
        m_file.writeText(keys::PathNotDetected, relative);
        m_settings.PathNotDetected = relative;
        E_PathNotDetected->setText(relative);
    });
}

void TfEinstellungen::showEvent(QShowEvent* event)
{
    // The box is refreshed each time the dialog opens, so it shows the current state rather than
    // the state when the dialog was built.
    CB_Autostart->setChecked(LoginAutostart().isEnabled());
    QDialog::showEvent(event);
}

void TfEinstellungen::switchAutostart(bool on)
{
    const LoginAutostart autostart;
    const QString error = on ? autostart.enable(QCoreApplication::applicationFilePath()) : autostart.disable();
    if (!error.isEmpty())
        showUserMessage(this, MessageKind::Error, error);
    // Afterwards the box shows what LoginAutostart reports, so after a failed change it matches
    // the real state instead of the click.
    CB_Autostart->setChecked(autostart.isEnabled());
}

void TfEinstellungen::writeSetting(const std::function<void()>& write)
{
    // Only SettingsWriteError is caught here; any other exception passes on to the caller.
    try {
        write();
    } catch (const SettingsWriteError& e) {
        showUserMessage(this, MessageKind::Error, e.message());
    }
}

}  // namespace kolvara
