#pragma once

#include "store/MaintenancePrompts.h"

class QWidget;

namespace kolvara {

// The table maintenance's questions and messages as message boxes of the
// main window.
class WindowPrompts : public MaintenancePrompts {
public:
    explicit WindowPrompts(QWidget* parent) : m_parent(parent) {}

    bool confirm(const QString& question) override;
    void inform(const QString& message) override;
    void reportError(const QString& message) override;
    void beep() override;

private:
    QWidget* m_parent;
};

}  // namespace kolvara
