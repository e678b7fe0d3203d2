#pragma once

#include "store/MaintenancePrompts.h"

#include <QStringList>

namespace kolvara::test {

// Answers every question with the answer given, and keeps what was asked
// and shown, in order ("?" questions, "i" information, "!" errors, "beep").
class RecordingPrompts : public MaintenancePrompts {
public:
    explicit RecordingPrompts(bool answer = true) : m_answer(answer) {}

    bool confirm(const QString& question) override
    {
        seen << QStringLiteral("? ") + question;
        return m_answer;
    }
    void inform(const QString& message) override { seen << QStringLiteral("i ") + message; }
    void reportError(const QString& message) override { seen << QStringLiteral("! ") + message; }
    void beep() override { seen << QStringLiteral("beep"); }

    QStringList seen;

private:
    bool m_answer;
};

}  // namespace kolvara::test
