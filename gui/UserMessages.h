#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace kolvara {

enum class MessageKind { Information, Error, Question };

// Message boxes the windows show: a fixed sentence, the general error
// report, or a question before a destructive step (Yes and No; only Yes goes
// on). Tests put a recorder in place of the boxes.
using MessageHandler = std::function<bool(QWidget* parent, MessageKind kind, const QString& text)>;

// True when the user answered Yes; always true for the other kinds.
bool showUserMessage(QWidget* parent, MessageKind kind, const QString& text);
// The box showUserMessage shows when no handler is set.
std::unique_ptr<QMessageBox> userMessageBox(QWidget* parent, MessageKind kind, const QString& text);
// Replaces the handler; returns the previous one. An empty handler restores
// the message boxes.
MessageHandler setMessageHandler(MessageHandler handler);

// A modal input box (the info prompt); an empty text when cancelled.
using TextPromptHandler = std::function<QString(QWidget* parent, const QString& caption, const QString& prompt)>;

QString askUserText(QWidget* parent, const QString& caption, const QString& prompt);
TextPromptHandler setTextPromptHandler(TextPromptHandler handler);

}  // namespace kolvara
