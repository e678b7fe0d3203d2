#include "gui/TfExport.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvara {

TfExport::TfExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfExport"));
    setWindowTitle(QStringLiteral("Export"));
    BitBtn1 = new QPushButton(QStringLiteral("schließen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    auto* strip = new QHBoxLayout;
    strip->addStretch();
    strip->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(strip);
}

}  // namespace kolvara
