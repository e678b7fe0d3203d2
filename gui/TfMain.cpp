/*
 * Builds the main window and runs the clipboard capture. The window holds a header with the
 * capture status and start/stop buttons, a read-only capture text with tool buttons, four series
 * fields and the address browser, all inside a scroll area, plus a status bar and an optional tray
 * icon. A one-second CaptureTimer drives a CaptureCycle; the clipboard, the sounds, this window
 * and the sink serve as its ports. Before each tick, each settings dialog and each field write,
 * settingsFileUsable rechecks the settings file. A problem is kept in m_settingsProblem, which
 * turns capture off, locks the fields and makes numbering throw. shutDown runs once, from
 * closeEvent or the destructor.
 */
#include "gui/TfMain.h"
#include "platform/PrivateFiles.h"

#include "app/Version.h"
#include "gui/TfExport.h"
#include "gui/WindowPrompts.h"
#include "store/DuplicateRemoval.h"
#include "gui/AllRowsWait.h"
#include "store/TableClearing.h"

#include "app/capture/UnrecognisedCapture.h"
#include "app/startup/DataFolderSetup.h"
#include "app/desktop/CaptureTimer.h"
#include "app/desktop/ContactOnlyCapture.h"
#include "app/desktop/SettingsInput.h"
#include "app/desktop/WindowPlacement.h"
#include "gui/AddressBrowser.h"
#include "gui/TfEinstellungen.h"
#include "gui/TfHelp.h"
#include "gui/TfMessage.h"
#include "gui/UserMessages.h"
#include "gui/WindowTransfer.h"
#include "gui/WrappingLayout.h"
#include "settings/SettingsKeys.h"
#include "store/StoreAddress.h"

#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace kolvara {

namespace {

namespace keys = settingkeys;

const QString skyBlue = QStringLiteral("#a6caf0");
// The first start's size; on a smaller screen the screen's size.
constexpr QSize kDefaultSize(1120, 720);
// Example: on a 1366×768 available area, 1366−16 by 768−64 gives 1350×704, and bounding 1120×720
// by that gives 1120×704.
constexpr QSize kFrameRoom(16, 64);

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void setTextColour(QWidget* widget, const QString& colour)
{
    // It sets both WindowText and ButtonText, so the same helper colours both labels and push
    // buttons.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::ButtonText, QColor(colour));
    widget->setPalette(palette);
}

// A round badge in the capture state's colour, for the tray and the window.
QIcon stateIcon(bool on)
{
    // A 64-pixel canvas holds a circle inset by 4 pixels: green when capture is on, red when it is
    // off, with a white bold letter on top.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(on ? QColor(0x1a, 0x7f, 0x1a) : QColor(0xc8, 0x1e, 0x1e));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(4, 4, 56, 56);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(36);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("K"));
    return QIcon(pixmap);
}

// A picture for a button: the theme's icon when the desktop has one,
// otherwise a drawn sign, so the button never stands empty.
QIcon pictureIcon(const QString& themeName, const QString& sign, const QColor& colour)
{
    // The desktop theme's icon wins; the drawn sign is only the fallback.
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    return QIcon(pixmap);
}

}  // namespace

// The four fields above the browser, each with the settings key it shows and
// writes. The record counter is a number; the other three are texts every
// new record takes into its field of the address record.
struct TfMain::SeriesField {
    // A member pointer, so one table can reach the four line edits that buildSeriesFields creates
    // and assigns.
    QLineEdit* TfMain::*edit;
    const settingkeys::SettingKey* key;
    const char16_t* caption;
    int widthChars;
    QString LoadedSettings::*loaded;  // nullptr for the counter
    QString TAdresse::*recordField;   // nullptr for the counter
};

// Entries run in display order. The same table drives building, showing loaded values, locking and
// the writes on focus loss.
const TfMain::SeriesField TfMain::kSeriesFields[] = {
    {&TfMain::Edit_DatensatzNr, &keys::DatensatzNr, u"Datensatz-Nr.", 8, nullptr, nullptr},
    {&TfMain::Edit_AdrGrpZeichen1, &keys::AdrGrpZeichen1, u"AdrGrpZeichen1", 10, &LoadedSettings::adrGrpZeichen1,
     &TAdresse::AdrGrpzeichen1},
    {&TfMain::Edit_AdrGrpZeichen2, &keys::AdrGrpZeichen2, u"AdrGrpZeichen2", 10, &LoadedSettings::adrGrpZeichen2,
     &TAdresse::AdrGrpZeichen2},
    {&TfMain::Edit_Datenquelle, &keys::Datenquelle, u"Datenquelle", 14, &LoadedSettings::datenquelle,
     &TAdresse::Datenquelle},
};

TfMain::TfMain(TfMainParts parts, QWidget* parent)
    : QMainWindow(parent), m_parts(parts), m_sink(parts.store, parts.settings)
{
    setObjectName(QStringLiteral("TfMain"));
    setWindowTitle(QStringLiteral("Kolvara"));
    setWindowIcon(stateIcon(true));

    browser = new AddressBrowser(m_parts.store.table(), this);
    connect(browser, &AddressBrowser::webAddressRequested, this, &TfMain::openWebAddress);
    connect(browser, &AddressBrowser::statusMessage, this, &TfMain::setStatusText);

    // On a small screen, or one scaled up, the window may be smaller than
    // its controls need: they scroll then, and the status bar stays below.
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(buildHeader());
    layout->addWidget(buildCaptureArea());
    layout->addWidget(buildSeriesFields());
    layout->addWidget(browser, 1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("mainScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(content);
    setCentralWidget(m_scroll);

    // A long message is cut off at the window's edge rather than widening
    // the window; its tool tip holds it whole.
    m_statusText = new QLabel(this);
    m_statusText->setObjectName(QStringLiteral("SB"));
    m_statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(m_statusText, 1);

    // Every number handed out shows in the counter field at once.
    m_parts.store.table().setNumberingRule([this] {
        // While a settings problem is known, no number is handed out. The throw carries the file's
        // path and the problem text.
        if (!m_settingsProblem.isEmpty())
            throw SettingsWriteError(m_parts.store.settingsFile().path(), m_settingsProblem);
        const int number = m_parts.store.takeNextNumber();
        showRecordCounter(number);
        return number;
    });

    // The lambdas read the widgets at capture time, so edits made after construction count.
    CaptureContext context{
        .settings = m_parts.settings,
        .adresse = m_parts.adresse,
        .adrGrpZeichen1 = [this] { return Edit_AdrGrpZeichen1->text(); },
        .contactOnly = [this] { return CB_NurAP->isChecked(); },
        .captureContactOnly =
            [this](const LineList& lines) { captureContactOnly(m_parts.store.table(), lines, m_parts.adresse); },
        .dataFolder = [this] { return m_parts.store.dataFolder(); },
    };
    m_cycle = std::make_unique<CaptureCycle>(std::move(context),
                                             CapturePorts{m_parts.clipboard, m_parts.sounds, *this, m_sink});
    // Calls captureTick every 1000 ms while it runs.
    m_timer = new CaptureTimer([this] { captureTick(); }, 1000, this);
    m_transfer = std::make_unique<WindowTransfer>(*this, m_parts.store);

    createTrayIcon();
    // Must come after the timer, the cycle and the tray exist, because setCaptureOn uses all
    // three.
    setCaptureOn(true);
    // restorePlacement may later replace this size with the stored one.
    resize(kDefaultSize);
}

TfMain::~TfMain()
{
    // shutDown's once-only flag makes this a no-op when closeEvent has already ended things.
    shutDown();
}

QWidget* TfMain::buildHeader()
{
    auto* header = new QWidget(this);
    Label1 = boldLabel(QStringLiteral("Kolvara"), header);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titleFont = Label1->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    Label1->setFont(titleFont);
    setTextColour(Label1, QStringLiteral("#1f4fbf"));
    Label5 = new QLabel(QStringLiteral("V") + QString::fromLatin1(kolvaraVersion), header);
    Label5->setObjectName(QStringLiteral("Label5"));

    L_Statusbeschr = boldLabel(QStringLiteral("Status:"), header);
    L_Statusbeschr->setObjectName(QStringLiteral("L_Statusbeschr"));
    L_Status = boldLabel(QString(), header);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    // Sized for the longer status text plus 8 pixels, so the header does not shift when the status
    // changes.
    L_Status->setMinimumWidth(L_Status->fontMetrics().horizontalAdvance(QStringLiteral("DEAKTIVIERT")) + 8);
    Btn_StatusA = button(QStringLiteral("Btn_StatusA"), QStringLiteral("Stop"));
    Btn_StatusI = button(QStringLiteral("Btn_StatusI"), QStringLiteral("Starten"));
    // Both buttons toggle capture; setCaptureOn keeps exactly one of them visible.
    for (auto [switchButton, colour] : {std::pair{Btn_StatusA, "#c81e1e"}, std::pair{Btn_StatusI, "#1a7f1a"}}) {
        QFont font = switchButton->font();
        font.setBold(true);
        switchButton->setFont(font);
        setTextColour(switchButton, QString::fromLatin1(colour));
        // "Starten" is the longer caption, so both buttons get the same width.
        switchButton->setMinimumWidth(switchButton->fontMetrics().horizontalAdvance(QStringLiteral("Starten")) + 40);
        connect(switchButton, &QPushButton::clicked, this, &TfMain::toggleCapture);
    }
    L_Erkrate = boldLabel(QString(), header);
    L_Erkrate->setObjectName(QStringLiteral("L_Erkrate"));

    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label1);
    layout->addWidget(Label5, 0, Qt::AlignBottom);
    layout->addStretch();
    layout->addWidget(L_Erkrate);
    layout->addSpacing(24);
    layout->addWidget(L_Statusbeschr);
    layout->addWidget(L_Status);
    layout->addWidget(Btn_StatusA);
    layout->addWidget(Btn_StatusI);
    return header;
}

QWidget* TfMain::buildCaptureArea()
{
    auto* area = new QWidget(this);
    Memo1 = new QPlainTextEdit(area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: black; }").arg(skyBlue));
    Memo1->setPlaceholderText(QStringLiteral("Kopierte Adressen erscheinen hier."));

    Btn_Einstellungen = new QToolButton(area);
    Btn_Einstellungen->setObjectName(QStringLiteral("Btn_Einstellungen"));
    Btn_Einstellungen->setIcon(
        pictureIcon(QStringLiteral("preferences-system"), QStringLiteral("⚙"), QColor(0x44, 0x44, 0x44)));
    Btn_Einstellungen->setToolTip(QStringLiteral("Einstellungen"));
    connect(Btn_Einstellungen, &QToolButton::clicked, this, &TfMain::openSettings);
    Btn_Hilfe = new QToolButton(area);
    Btn_Hilfe->setObjectName(QStringLiteral("Btn_Hilfe"));
    Btn_Hilfe->setIcon(pictureIcon(QStringLiteral("help-browser"), QStringLiteral("?"), QColor(0x1f, 0x4f, 0xbf)));
    Btn_Hilfe->setToolTip(QStringLiteral("Hilfe"));
    connect(Btn_Hilfe, &QToolButton::clicked, this, &TfMain::openHelp);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &TfMain::openHelp);
    for (QToolButton* picture : {Btn_Einstellungen, Btn_Hilfe}) {
        picture->setIconSize(QSize(24, 24));
        picture->setAutoRaise(false);
    }

    Btn_NotDetected = button(QStringLiteral("Btn_NotDetected"), QStringLiteral("Nicht erkannt"));
    connect(Btn_NotDetected, &QPushButton::clicked, this, &TfMain::openNotDetected);
    Btn_Export = button(QStringLiteral("Btn_Export"), QStringLiteral("Adress-Export"));
    connect(Btn_Export, &QPushButton::clicked, this, &TfMain::openExport);
    Btn_TabDel = button(QStringLiteral("Btn_TabDel"), QStringLiteral("Tabelle löschen"));
    connect(Btn_TabDel, &QPushButton::clicked, this, [this] {
        WindowPrompts prompts(this);
        // On a shared database all rows must be loaded first; if waitForAllRows returns false, the
        // table is left as it is.
        if (m_parts.store.database().isShared() && !waitForAllRows(this, m_parts.store.table()))
            return;
        clearAddressTable(m_parts.store.database(), m_parts.store.table(), prompts);
    });
    Btn_Doublettensuche = button(QStringLiteral("Btn_Doublettensuche"), QStringLiteral("Doublettensuche"));
    connect(Btn_Doublettensuche, &QPushButton::clicked, this, [this] {
        WindowPrompts prompts(this);
        runDuplicateSearch(m_parts.store.database(), m_parts.store.table(), prompts);
    });
    Btn_Uebertragen = button(QStringLiteral("Btn_Uebertragen"), QStringLiteral("Datensätze übertr."));
    Btn_Uebertragen->setToolTip(
        QStringLiteral("Doppelte Datensätze, die Strasse, PLZ und Ort identisch haben werden nicht übertragen!"));
    connect(Btn_Uebertragen, &QPushButton::clicked, this, &TfMain::transferRecords);
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("Beenden"));
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Btn_Einstellungen);
    pictures->addWidget(Btn_Hilfe);
    pictures->addStretch();
    auto* buttons = new QGridLayout;
    buttons->addLayout(pictures, 0, 0, 1, 2);
    buttons->addWidget(Btn_NotDetected, 1, 0);
    buttons->addWidget(Btn_Export, 1, 1);
    buttons->addWidget(Btn_TabDel, 2, 0);
    buttons->addWidget(Btn_Doublettensuche, 2, 1);
    buttons->addWidget(Btn_Uebertragen, 3, 0);
    buttons->addWidget(BitBtn1, 3, 1);

    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    // The capture text is fixed to the button grid's preferred height, so the two line up.
    Memo1->setFixedHeight(buttons->sizeHint().height());
    return area;
}

QWidget* TfMain::buildSeriesFields()
{
    auto* fields = new QWidget(this);
    auto* layout = new WrappingLayout(fields);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    const auto addField = [&](const QString& name, const QString& label, int widthChars) {
        // Caption and field stay together when the row wraps.
        auto* pair = new QWidget(fields);
        pair->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QLineEdit(pair);
        edit->setObjectName(name);
        // The width fits widthChars digits plus 16 pixels: with a 7-pixel '0' and 8 characters,
        // that is 72 pixels.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * widthChars + 16);
        // Focus-out events of this field reach TfMain::eventFilter, which writes the field.
        edit->installEventFilter(this);
        auto* caption = new QLabel(label, pair);
        caption->setBuddy(edit);
        pairLayout->addWidget(caption);
        pairLayout->addWidget(edit, 1);
        layout->addWidget(pair);
        return edit;
    };
    for (const SeriesField& field : kSeriesFields) {
        // Object names are built from the settings key's name with an "Edit_" prefix.
        this->*field.edit = addField(QStringLiteral("Edit_") + field.key->name.toString(),
                                     QString::fromUtf16(field.caption), field.widthChars);
    }
    CB_NurAP = new QCheckBox(QStringLiteral("Nur AP ermitteln"), fields);
    CB_NurAP->setObjectName(QStringLiteral("CB_NurAP"));
    layout->addWidget(CB_NurAP);
    return fields;
}

QPushButton* TfMain::button(const QString& name, const QString& caption)
{
    auto* created = new QPushButton(caption, this);
    created->setObjectName(name);
    created->setAutoDefault(false);
    return created;
}

void TfMain::showSettings(const LoadedSettings& loaded)
{
    for (const SeriesField& field : kSeriesFields) {
        (this->*field.edit)->setText(field.loaded ? loaded.*field.loaded : QString::number(loaded.datensatzNr));
    }
    L_Erkrate->clear();
    // One loaded flag both enables the transfer button and shows the rate label.
    Btn_Uebertragen->setEnabled(loaded.buttonUebertrag);
    L_Erkrate->setVisible(loaded.buttonUebertrag);
}

// ---- capture switch and tick ----

void TfMain::setSettingsProblem(const QString& problem)
{
    m_settingsProblem = problem;
    // An empty problem only clears the stored text; nothing locked earlier is unlocked here.
    if (problem.isEmpty())
        return;
    // The problem is stored before this call, so setCaptureOn keeps capture off. The start and
    // settings buttons and the read-only fields stop any further attempt to write the file.
    setCaptureOn(false);
    for (QWidget* control : std::initializer_list<QWidget*>{Btn_StatusI, Btn_Einstellungen})
        control->setEnabled(false);
    for (const SeriesField& field : kSeriesFields)
        (this->*field.edit)->setReadOnly(true);
    setStatusText(problem);
}

void TfMain::setCaptureOn(bool on)
{
    // Capture cannot be switched on while a settings problem is known.
    on = on && m_settingsProblem.isEmpty();
    if (on) {
        m_timer->start();
    } else {
        m_timer->stop();
        // Stopping also drops a clipboard read that is still under way.
        m_cycle->abandonRead();
    }
    Btn_StatusA->setVisible(on);
    Btn_StatusI->setVisible(!on);
    L_Status->setText(on ? QStringLiteral("AKTIV") : QStringLiteral("DEAKTIVIERT"));
    setTextColour(L_Status, on ? QStringLiteral("#1a7f1a") : QStringLiteral("#c81e1e"));
    updateTrayIcon();
}

bool TfMain::isCaptureOn() const
{
    // The running timer is the only record of whether capture is on.
    return m_timer->isRunning();
}

void TfMain::toggleCapture()
{
    setCaptureOn(!isCaptureOn());
}

void TfMain::captureTick()
{
    // A capture under way (its text awaited, or an outcome window or prompt
    // of it open) is not checked against nor interrupted.
    if (m_cycle->isBusy() || !settingsFileUsable())
        return;
    m_cycle->tick();
}

// The file may have been deleted, emptied or overwritten since the start;
// writing into it blindly would number from 1 again and drop every other
// setting.
bool TfMain::settingsFileUsable()
{
    // A known problem is not checked again; it holds until the program ends.
    if (!m_settingsProblem.isEmpty())
        return false;
    SettingsRecheck recheck;
    try {
        // The table's highest number is handed to the recheck for its own use.
        recheck = recheckSettingsFile(m_parts.store.settingsFile(), [this] {
            return m_parts.store.table().highestNumber();
        });
    } catch (const std::exception& e) {
        // An exception becomes a problem text, so it takes the same path as a reported problem.
        recheck.problem = QString::fromUtf8(e.what());
    }
    if (!recheck.problem.isEmpty()) {
        setSettingsProblem(recheck.problem);
        reportError(recheck.problem);
        return false;
    }
    if (recheck.recreated) {
        // The recreated file is loaded into the settings record, the four fields and the settings
        // dialog, so all of them show the same defaults.
        const LoadedSettings loaded = loadSettings(m_parts.store.settingsFile());
        m_parts.settings = loaded.record;
        showSettings(loaded);
        m_parts.einstellungen.showSettings(loaded.record);
        setStatusText(QStringLiteral("Die Einstellungsdatei %1 fehlte; sie wurde mit den Voreinstellungen neu "
                                     "angelegt, die Nummerierung geht nach Datensatz %2 weiter.")
                          .arg(QDir::toNativeSeparators(m_parts.store.settingsFile().path()))
                          .arg(loaded.datensatzNr));
    }
    return true;
}

void TfMain::postCurrentRecord()
{
    AddressTable& table = m_parts.store.table();
    // With the table closed there is nothing to post.
    if (!table.isOpen())
        return;
    try {
        table.edit();
        const ApplyResult result = table.post();
        // Failed rows are reported in the status bar only, their errors joined by spaces.
        if (result.failed > 0)
            setStatusText(result.errors.join(QStringLiteral(" ")));
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

// ---- CaptureView ----

void TfMain::showCaptureText(const QString& text)
{
    Memo1->setPlainText(text);
}

void TfMain::setStatusText(const QString& text)
{
    m_statusText->setText(text);
    m_statusText->setToolTip(text);
}

QString TfMain::statusText() const
{
    return m_statusText->text();
}

void TfMain::showOutcome(bool recognised)
{
    // With the outcome window switched off in the settings the status bar,
    // the rate and the sounds still tell the outcome.
    if (!m_parts.settings.MBoxAktiv)
        return;
    // Focus behaviour and outcome are set before the outcome window is shown.
    m_parts.message.setTakesFocus(m_parts.settings.MBoxFokus);
    m_parts.message.setOutcome(recognised);
    m_parts.message.showOutcome(this);
}

void TfMain::setRateLabel(const QString& text)
{
    L_Erkrate->setText(text);
}

QString TfMain::askInfo()
{
    return askUserText(this, QStringLiteral("Eingabe"), QStringLiteral("Bitte Info eingeben:"));
}

void TfMain::showMessage(const QString& text)
{
    showUserMessage(this, MessageKind::Information, text);
}

void TfMain::reportError(const QString& text)
{
    showUserMessage(this, MessageKind::Error, text);
}

void TfMain::stopCapture(const QString& reason)
{
    // The reason goes both to the status bar, where it stays, and to an error box.
    setCaptureOn(false);
    setStatusText(reason);
    reportError(reason);
}

// ---- buttons ----

void TfMain::openSettings()
{
    // Capture is switched off for the dialog, and nothing here switches it back on.
    setCaptureOn(false);
    // An unusable file opens no dialog; the recheck has already reported it.
    if (!settingsFileUsable())
        return;
    m_parts.einstellungen.exec();
}

void TfMain::openExport()
{
    setCaptureOn(false);
    m_parts.exportDialog.showFor(m_parts.store);
}

void TfMain::openHelp()
{
    try {
        // A missing help resource throws from the help window's showEvent and is reported here.
        m_parts.help.exec();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void TfMain::openNotDetected()
{
    const QString folder = unrecognisedCaptureFolder(m_parts.store.dataFolder(), m_parts.settings.PathNotDetected);
    // An empty folder path means no folder for unrecognised captures was found.
    if (folder.isEmpty()) {
        showMessage(QStringLiteral("Pfad 'NotDetected' wurde nicht gefunden!"));
        return;
    }
    // The folder is created before the file manager is asked to open it.
    makePrivateFolder(folder);
    if (!m_parts.opener.openFolder(folder))
        setStatusText(QStringLiteral("Der Ordner %1 konnte nicht geöffnet werden.").arg(folder));
}

void TfMain::transferRecords()
{
    const TransferOutcome outcome = m_transfer->run();
    // Only the first line is shown: from "A\r\nB", only "A".
    setStatusText(outcome.message.section(QStringLiteral("\r\n"), 0, 0));
}

void TfMain::openWebAddress(const QString& text)
{
    // A failure for an empty or blank address is not reported.
    if (!m_parts.opener.openWebAddress(text) && !text.trimmed().isEmpty())
        setStatusText(QStringLiteral("Die Internetseite %1 konnte nicht geöffnet werden.").arg(text));
}

// ---- the four fields above the browser ----

bool TfMain::eventFilter(QObject* watched, QEvent* event)
{
    // A focus-out on one of the four fields writes that field. The event is still passed on, not
    // consumed.
    if (event->type() == QEvent::FocusOut) {
        for (const SeriesField& field : kSeriesFields) {
            if (watched == this->*field.edit)
                writeSeriesField(field);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfMain::writeSeriesField(const SeriesField& field)
{
    QLineEdit* edit = this->*field.edit;
    // The typed text is kept first: if settingsFileUsable recreates the file, showSettings
    // overwrites the field, and the next step puts the typed text back.
    const QString text = edit->text();
    if (!settingsFileUsable())
        return;
    edit->setText(text);
    const SettingsFile file = m_parts.store.settingsFile();
    try {
        if (!field.recordField) {
            // A counter that does not parse restores the value stored in the file and reports why.
            const std::optional<int> number = parseRecordCounter(text);
            if (!number) {
                Edit_DatensatzNr->setText(QString::number(file.readInt(keys::DatensatzNr)));
                reportError(recordCounterError(text));
                return;
            }
            // The store can refuse a number that parses; the field is then reset the same way.
            if (const QString refused = m_parts.store.acceptTypedNumber(*number); !refused.isEmpty()) {
                Edit_DatensatzNr->setText(QString::number(file.readInt(keys::DatensatzNr)));
                reportError(refused);
                return;
            }
            // Only a number that was parsed and accepted reaches the file.
            file.writeInt(keys::DatensatzNr, *number);
        } else {
            // A text field goes both to the file and into the current address record, so the next
            // capture uses it.
            file.writeText(*field.key, text);
            m_parts.adresse.*field.recordField = text;
        }
    } catch (const SettingsWriteError& e) {
        // A failed write is reported, and the field keeps the text that was typed.
        reportError(e.message());
    }
}

void TfMain::showRecordCounter(int number)
{
    // What the user is typing there is written when he leaves the field.
    if (!Edit_DatensatzNr->hasFocus())
        Edit_DatensatzNr->setText(QString::number(number));
}

// ---- tray and end ----

void TfMain::createTrayIcon()
{
    // Without a system tray m_tray stays null, and updateTrayIcon only changes the window icon.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = new QSystemTrayIcon(this);
    auto* menu = new QMenu(this);
    // Its caption is set in updateTrayIcon, which finds the action by its object name.
    QAction* toggle = menu->addAction(QString());
    toggle->setObjectName(QStringLiteral("trayToggle"));
    connect(toggle, &QAction::triggered, this, &TfMain::toggleCapture);
    menu->addAction(QStringLiteral("Beenden"), this, &QWidget::close);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A single or double click brings the window back; the context menu handles the rest.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            showFromTray();
    });
    m_tray->show();
}

void TfMain::updateTrayIcon()
{
    const bool on = isCaptureOn();
    // The window icon always follows the capture state, even with no tray.
    setWindowIcon(stateIcon(on));
    if (!m_tray)
        return;
    m_tray->setIcon(stateIcon(on));
    m_tray->setToolTip(on ? QStringLiteral("Kolvara: AKTIV") : QStringLiteral("Kolvara: DEAKTIVIERT"));
    if (auto* toggle = m_tray->contextMenu()->findChild<QAction*>(QStringLiteral("trayToggle")))
        toggle->setText(on ? QStringLiteral("Stop") : QStringLiteral("Starten"));
}

void TfMain::showFromTray()
{
    // showNormal restores a minimised or hidden window before it is raised and activated.
    showNormal();
    raise();
    activateWindow();
}

void TfMain::closeEvent(QCloseEvent* event)
{
    // A dialog or the progress of a long task runs its own event loop below
    // this call, with the database in use (an export reads it on another
    // thread): ending now would close the database under it. The dialog is
    // asked to close (a question counts as No, a task is cancelled) and the
    // end comes once it has.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        event->ignore();
        modal->close();
        // Closing is tried again after 50 ms, and repeats for as long as some modal widget is
        // still open.
        QTimer::singleShot(50, this, &QWidget::close);
        return;
    }
    // Only with no modal widget open: capture stops, the settings are written and the store closes
    // before the application quits.
    shutDown();
    event->accept();
    QApplication::quit();
}

void TfMain::restorePlacement()
{
    // The placement is read from the whole contents of the settings file.
    const WindowPlacement placement = readWindowPlacement(m_parts.store.settingsFile().readAll());
    browser->setSingleRecord(placement.singleRecord);
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!placement.geometry.isEmpty()) {
        QList<QRect> screens;
        // The available areas of the primary screen and of every screen are passed to
        // placeOnScreens, which fits the stored rectangle to them.
        if (primary)
            screens << primary->availableGeometry();
        for (const QScreen* screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        setGeometry(placeOnScreens(placement.geometry, screens));
    } else if (primary) {
        // Room for the frame: its borders and title bar.
        resize(kDefaultSize.boundedTo(primary->availableGeometry().size() - kFrameRoom));
    }
    // Maximising comes after the geometry is set, so the stored rectangle stays as the normal
    // geometry.
    if (placement.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Once, at the end: writing the settings file at every move would replace it
// on disk again and again.
void TfMain::keepPlacement()
{
    // With a settings problem the placement is not written.
    if (!settingsFileUsable())
        return;
    // normalGeometry is the unmaximised rectangle; if it is empty, the current geometry is used
    // instead.
    QRect geometry = normalGeometry();
    if (geometry.isEmpty())
        geometry = this->geometry();
    try {
        writeWindowPlacement(m_parts.store.settingsFile(),
                             {.geometry = geometry, .maximised = isMaximized(), .singleRecord = browser->isSingleRecord()});
    } catch (const SettingsWriteError& e) {
        // Only the window's place is lost; the next start opens it at its
        // default size.
        qWarning("%s", qPrintable(e.message()));
    }
}

void TfMain::shutDown()
{
    // The flag makes sure that a close followed by the destructor ends things only once.
    if (m_shutDown)
        return;
    m_shutDown = true;
    // Capture stops first, so no tick runs while the store is being closed.
    m_timer->stop();
    m_cycle->abandonRead();
    // A field being edited is written before the end, like leaving it.
    if (QLineEdit* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        focused && focused->window() == this)
        focused->clearFocus();
    // The placement goes into the settings file before the store is closed.
    keepPlacement();
    // The transfer target is finished before the store closes.
    m_transfer->finishTarget();
    m_parts.store.close();
    if (m_tray)
        m_tray->hide();
}

}  // namespace kolvara
