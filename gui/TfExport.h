#pragma once

#include "export/ExportDialogState.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace kolvara {

class LocalStore;

// The export dialog: the columns to write (for CSV and Excel), the format,
// and the button that asks for the file and writes it.
class TfExport : public QDialog {
    Q_OBJECT

public:
    explicit TfExport(QWidget* parent = nullptr);

    // Opens the dialog modally on the store's table: all columns ticked,
    // the format chosen last.
    void showFor(LocalStore& store);

    // Asks for the file to write (the save dialog, with the format's
    // filter); an empty text when the user cancels. Tests answer in its place.
    using FileChoice = std::function<QString(QWidget* parent, const QString& filter)>;
    void setFileChoice(FileChoice choice) { m_fileChoice = std::move(choice); }

    QScrollArea* fieldPanel = nullptr;
    std::array<QCheckBox*, col::Count> columnBoxes{};
    QRadioButton* RB_CSV = nullptr;
    QRadioButton* RB_Excel = nullptr;
    QRadioButton* RB_XML = nullptr;
    QRadioButton* RB_VCard = nullptr;
    QPushButton* Btn_Export = nullptr;
    QPushButton* Btn_beenden = nullptr;

private:
    QWidget* buildFieldPanel();
    QWidget* buildFormatChoice();
    void chooseFormat(ExportFormat format);
    void runExport();

    FileChoice m_fileChoice;
    ExportDialogState m_state;
    LocalStore* m_store = nullptr;
    QLabel* m_columnsHeading = nullptr;
};

}  // namespace kolvara
