#pragma once

#include "app/capture/CaptureCycle.h"
#include "app/capture/CapturePorts.h"
#include "app/startup/LocalStore.h"
#include "platform/DesktopOpener.h"
#include "settings/SettingsLoad.h"

#include <QMainWindow>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSystemTrayIcon;
class QToolButton;

namespace kolvara {

class AddressBrowser;
class CaptureTimer;
class TfEinstellungen;
class TfExport;
class TfHelp;
class TfMessage;
class WindowTransfer;

// What the main window works with; all of it outlives the window.
struct TfMainParts {
    LocalStore& store;
    TGrundeinstellungen& settings;
    TAdresse& adresse;
    ClipboardAccess& clipboard;
    SoundOutput& sounds;
    DesktopOpener& opener;
    TfMessage& message;
    TfEinstellungen& einstellungen;
    TfHelp& help;
    TfExport& exportDialog;
};

// The main window: the capture switch and capture box, the buttons that
// open the other windows, the four fields every new record takes its number
// and marks from, and the address browser. It is the capture cycle's view.
class TfMain : public QMainWindow, public CaptureView {
    Q_OBJECT

public:
    explicit TfMain(TfMainParts parts, QWidget* parent = nullptr);
    ~TfMain() override;

    // The settings load's part: the four fields, the rate label and the
    // transfer button.
    void showSettings(const LoadedSettings& loaded);

    // A settings file that cannot be used (empty: it can). While it stands
    // the window says so, does not capture and writes no setting, so that the
    // user's file is never rewritten behind his back.
    void setSettingsProblem(const QString& problem);

    // The capture switch; it stays off while the settings file is unusable.
    void setCaptureOn(bool on);
    bool isCaptureOn() const;
    // One capture, as the capture timer runs it.
    void captureTick();
    // The hot key: posts the current row unchanged (on an empty table a new,
    // numbered, empty row).
    void postCurrentRecord();
    // The orderly end: pending changes written, table and database closed.
    // Runs once; closing the window calls it.
    void shutDown();
    // The place, size and view kept when the program last ended; a place on
    // a screen that is gone is moved onto one there is.
    void restorePlacement();

    // CaptureView
    void showCaptureText(const QString& text) override;
    void setStatusText(const QString& text) override;
    void showOutcome(bool recognised) override;
    void setRateLabel(const QString& text) override;
    QString askInfo() override;
    void showMessage(const QString& text) override;
    void reportError(const QString& text) override;
    void stopCapture(const QString& reason) override;

    QString statusText() const;

    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* L_Statusbeschr = nullptr;
    QLabel* L_Status = nullptr;
    QPushButton* Btn_StatusA = nullptr;
    QPushButton* Btn_StatusI = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* Btn_Einstellungen = nullptr;
    QToolButton* Btn_Hilfe = nullptr;
    QPushButton* Btn_NotDetected = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_TabDel = nullptr;
    QPushButton* Btn_Doublettensuche = nullptr;
    QPushButton* Btn_Uebertragen = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* L_Erkrate = nullptr;
    QCheckBox* CB_NurAP = nullptr;
    QLineEdit* Edit_DatensatzNr = nullptr;
    QLineEdit* Edit_AdrGrpZeichen1 = nullptr;
    QLineEdit* Edit_AdrGrpZeichen2 = nullptr;
    QLineEdit* Edit_Datenquelle = nullptr;
    AddressBrowser* browser = nullptr;

    // Shows the window from the tray, or for a second start, in front.
    void showFromTray();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildCaptureArea();
    QWidget* buildSeriesFields();
    QPushButton* button(const QString& name, const QString& caption);
    void createTrayIcon();
    void updateTrayIcon();
    void toggleCapture();
    void openSettings();
    void openHelp();
    void openExport();
    void openNotDetected();
    void transferRecords();
    void openWebAddress(const QString& text);
    struct SeriesField;
    static const SeriesField kSeriesFields[4];
    void writeSeriesField(const SeriesField& field);
    // Looks at the settings file again before anything may write it; false
    // when it cannot be used (capture is then off and the reason shown).
    bool settingsFileUsable();
    void showRecordCounter(int number);
    void keepPlacement();

    TfMainParts m_parts;
    DatabaseSink m_sink;
    std::unique_ptr<CaptureCycle> m_cycle;
    CaptureTimer* m_timer = nullptr;
    QLabel* m_statusText = nullptr;
    QScrollArea* m_scroll = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    std::unique_ptr<WindowTransfer> m_transfer;
    QString m_settingsProblem;
    bool m_shutDown = false;
};

}  // namespace kolvara
