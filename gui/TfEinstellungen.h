#pragma once

#include "platform/DataFolder.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLoad.h"
#include "settings/TGrundeinstellungen.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kolvara {

// The settings dialog. Every change goes to the settings file at once and
// into the settings record; there is no OK or Cancel. The switches are
// written at every click, the text fields when the focus moves from them
// to another control of the dialog or the dialog closes.
class TfEinstellungen : public QDialog {
    Q_OBJECT

public:
    TfEinstellungen(SettingsFile file, TGrundeinstellungen& settings, DataFolder dataFolder, QWidget* parent = nullptr);

    // The settings load's part: shows the loaded values.
    void showSettings(const TGrundeinstellungen& loaded);

    QCheckBox* CB_Modus1 = nullptr;
    QCheckBox* CB_Modus2 = nullptr;
    QCheckBox* CB_Modus3 = nullptr;
    std::array<QLineEdit*, 10> E_KW{};  // E_KW1 .. E_KW10
    QCheckBox* CB_InfoUebernahme = nullptr;
    QCheckBox* CB_KeineDoubletten = nullptr;
    QCheckBox* CB_MBoxAktiv = nullptr;
    QCheckBox* CB_MBoxFokus = nullptr;
    QCheckBox* CB_TonAktiv = nullptr;
    QLineEdit* E_Schwelle = nullptr;
    QLineEdit* E_PathNotDetected = nullptr;
    QPushButton* Btn_SelectPath = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // Start at login: the desktop's autostart entry, not a setting of the
    // settings file.
    QCheckBox* CB_Autostart = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The autostart switch shows the entry as it is now, whoever changed it.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildModeThreeArea();
    QWidget* buildModeOneArea();
    QWidget* buildModeTwoArea();
    QWidget* buildSwitchArea();
    QWidget* buildOtherArea();
    // A switch: written at every click.
    QCheckBox* boundSwitch(const QString& caption, const settingkeys::SettingKey& key,
                           bool TGrundeinstellungen::*field);
    QLineEdit* boundText(QString key, QString* field, std::function<bool(const QString&)> accept = {});
    void bindOnFocusLoss(QWidget* control, std::function<void()> write);
    // Writes the control's value when it is one written on focus loss.
    void writeControl(const QObject* control);
    void selectPath();
    void switchAutostart(bool on);
    // Runs a setting write; a file that cannot be written is reported.
    void writeSetting(const std::function<void()>& write);

    SettingsFile m_file;
    TGrundeinstellungen& m_settings;
    DataFolder m_dataFolder;
    std::vector<std::pair<QWidget*, std::function<void()>>> m_focusWrites;
};

}  // namespace kolvara
