/*
 * Shows the program's message boxes and text prompts, each through a replaceable std::function
 * held in a function-local static. When a handler is set, it answers in place of any dialog.
 * Without a handler, showUserMessage runs the box built by userMessageBox modally, and askUserText
 * runs a QInputDialog. The setters swap in a new handler and return the previous one, so a caller
 * can put it back.
 */
#include "gui/UserMessages.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kolvara {

namespace {

MessageHandler& handler()
{
    // Created on first use, shared by every caller, and empty until a handler is set.
    static MessageHandler current;
    return current;
}

TextPromptHandler& promptHandler()
{
    static TextPromptHandler current;
    return current;
}

}  // namespace

// The texts are German, so their buttons are too, whatever language the
// desktop speaks.
std::unique_ptr<QMessageBox> userMessageBox(QWidget* parent, MessageKind kind, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QStringLiteral("Kolvara"));
    box->setText(text);
    switch (kind) {
    case MessageKind::Error:
        box->setIcon(QMessageBox::Critical);
        break;
    case MessageKind::Question:
        box->setIcon(QMessageBox::Question);
        box->addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box->setDefaultButton(box->addButton(QStringLiteral("&Nein"), QMessageBox::NoRole));
        box->setEscapeButton(box->defaultButton());
        // Questions return early so they get only Ja and Nein; Nein is both the default and the
        // Escape button, so Enter or Escape declines.
        return box;
    case MessageKind::Information:
        box->setIcon(QMessageBox::Information);
        break;
    }
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    return box;
}

bool showUserMessage(QWidget* parent, MessageKind kind, const QString& text)
{
    if (handler())
        return handler()(parent, kind, text);
    const std::unique_ptr<QMessageBox> box = userMessageBox(parent, kind, text);
    box->exec();
    // Only a Question can yield false, and only when the clicked button is not Ja.
    return kind != MessageKind::Question || box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

MessageHandler setMessageHandler(MessageHandler next)
{
    // The old handler is moved out before the new one is moved in, so the caller gets it back
    // whole.
    MessageHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}

QString askUserText(QWidget* parent, const QString& caption, const QString& prompt)
{
    if (promptHandler())
        return promptHandler()(parent, caption, prompt);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancelling gives an empty text, the same as accepting an empty field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

TextPromptHandler setTextPromptHandler(TextPromptHandler next)
{
    TextPromptHandler previous = std::move(promptHandler());
    promptHandler() = std::move(next);
    return previous;
}

}  // namespace kolvara
