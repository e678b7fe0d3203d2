/*
 * Routes the table maintenance's confirmations, notices and errors to showUserMessage over the
 * parent window, so a set handler catches them too; beep uses the application's beep.
 */
#include "gui/WindowPrompts.h"

#include "gui/UserMessages.h"

#include <QApplication>

namespace kolvara {

bool WindowPrompts::confirm(const QString& question)
{
    return showUserMessage(m_parent, MessageKind::Question, question);
}

void WindowPrompts::inform(const QString& message)
{
    showUserMessage(m_parent, MessageKind::Information, message);
}

void WindowPrompts::reportError(const QString& message)
{
    showUserMessage(m_parent, MessageKind::Error, message);
}

void WindowPrompts::beep()
{
    QApplication::beep();
}

}  // namespace kolvara
