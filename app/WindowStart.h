#pragma once

#include <QString>

namespace kolvara {

// Why the desktop window cannot open now; empty when it can. Asked before
// any Qt application object exists.
QString windowUnavailableReason();

// Runs the desktop window until the program ends; its exit status.
int runWindow(int argc, char* argv[]);

}  // namespace kolvara
