#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace kolvara {

// The strip at the bottom of a dialog with its one button at the right edge,
// which closes the dialog.
QPushButton* addCloseStrip(QDialog& dialog, QBoxLayout& layout, const QString& caption, const QString& name);

}  // namespace kolvara
