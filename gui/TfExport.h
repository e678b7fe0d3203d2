#pragma once

#include <QDialog>

class QPushButton;

namespace kolvara {

// The export dialog. Its file formats and writing come with the export;
// until then it holds only its close button.
class TfExport : public QDialog {
    Q_OBJECT

public:
    explicit TfExport(QWidget* parent = nullptr);

    QPushButton* BitBtn1 = nullptr;
};

}  // namespace kolvara
