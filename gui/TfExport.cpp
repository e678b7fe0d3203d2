#include "gui/TfExport.h"

#include "gui/DialogParts.h"

#include <QVBoxLayout>

namespace kolvara {

TfExport::TfExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfExport"));
    setWindowTitle(QStringLiteral("Export"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    BitBtn1 = addCloseStrip(*this, *layout, QStringLiteral("schließen"), QStringLiteral("BitBtn1"));
}

}  // namespace kolvara
