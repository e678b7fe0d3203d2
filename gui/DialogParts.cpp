/*
 * Adds a one-button row to a dialog's layout. The button is a child of the dialog and accepts it
 * when clicked.
 */
#include "gui/DialogParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace kolvara {

QPushButton* addCloseStrip(QDialog& dialog, QBoxLayout& layout, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* strip = new QHBoxLayout;
    // The stretch before the button pushes it to the right edge.
    strip->addStretch();
    strip->addWidget(button);
    layout.addLayout(strip);
    return button;
}

}  // namespace kolvara
