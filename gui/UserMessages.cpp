#include "gui/UserMessages.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kolvara {

namespace {

MessageHandler& handler()
{
    static MessageHandler current;
    return current;
}

TextPromptHandler& promptHandler()
{
    static TextPromptHandler current;
    return current;
}

}  // namespace

bool showUserMessage(QWidget* parent, MessageKind kind, const QString& text)
{
    if (handler())
        return handler()(parent, kind, text);
    const QString title = QStringLiteral("Kolvara");
    switch (kind) {
    case MessageKind::Error:
        QMessageBox::critical(parent, title, text);
        return true;
    case MessageKind::Question:
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    case MessageKind::Information:
        break;
    }
    QMessageBox::information(parent, title, text);
    return true;
}

MessageHandler setMessageHandler(MessageHandler next)
{
    MessageHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

QString askUserText(QWidget* parent, const QString& caption, const QString& prompt)
{
    if (promptHandler())
        return promptHandler()(parent, caption, prompt);
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}

TextPromptHandler setTextPromptHandler(TextPromptHandler next)
{
    TextPromptHandler previous = std::move(promptHandler());
    promptHandler() = std::move(next);
    return previous;
}

}  // namespace kolvara
