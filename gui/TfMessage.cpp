/*
 * Builds and runs the outcome window. Two bold, enlarged labels, one green and one red, share a
 * single layout, and setOutcome shows exactly one of them. showOutcome centres the dialog over a
 * widget, or over the primary screen's free area, and runs it modally. Each show starts a
 * one-second single-shot timer whose timeout accepts the dialog, and each hide stops it.
 * setTakesFocus decides whether showing the window also activates it.
 */
#include "gui/TfMessage.h"

#include <QGuiApplication>
#include <QVBoxLayout>
#include <QLabel>
#include <QScreen>

namespace kolvara {

namespace {

QLabel* outcomeLabel(const QString& text, const QString& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    // Half again the label's default size; for example, 9 pt becomes 13.5 pt.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

}  // namespace

TfMessage::TfMessage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfMessage"));
    setWindowTitle(QStringLiteral("Kolvara"));
    // Stays above the program the user copies from.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    Label_TRUE = outcomeLabel(QStringLiteral("Adresse wurde erfolgreich übernommen!"), QStringLiteral("#1a7f1a"), this);
    Label_TRUE->setObjectName(QStringLiteral("Label_TRUE"));
    Label_FALSE = outcomeLabel(QStringLiteral("Adresse konnte nicht erkannt werden!"), QStringLiteral("#c81e1e"), this);
    Label_FALSE->setObjectName(QStringLiteral("Label_FALSE"));
    // Both labels sit in the same place; only one is ever visible.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_TRUE);
    layout->addWidget(Label_FALSE);
    layout->setContentsMargins(24, 20, 24, 20);
    Label_FALSE->hide();
    // The fixed size fits the wider label plus the 24-pixel side margins, with a floor of 420; for
    // example, labels 300 and 330 wide give 378, which is raised to 420.
    const int width = qMax(Label_TRUE->sizeHint().width(), Label_FALSE->sizeHint().width()) + 48;
    setFixedSize(qMax(width, 420), Label_TRUE->sizeHint().height() + 56);
    Timer1.setSingleShot(true);
    Timer1.setInterval(1000);
    // A coarse timer may end the second up to 5 % early.
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &QDialog::accept);
}

void TfMessage::setTakesFocus(bool takesFocus)
{
    m_takesFocus = takesFocus;
    // The flag keeps the window from taking focus, and the attribute keeps show() from activating
    // it; both must be set or cleared together.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, !takesFocus);
    setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus);
}

void TfMessage::setOutcome(bool recognised)
{
    Label_TRUE->setVisible(recognised);
    Label_FALSE->setVisible(!recognised);
}

void TfMessage::showOutcome(QWidget* over)
{
    centreOver(over);
    exec();
}

void TfMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The timer is started on every show, so each opening closes itself one second later through
    // accept().
    Timer1.start();
    raise();
    if (m_takesFocus)
        activateWindow();
}

void TfMessage::hideEvent(QHideEvent* event)
{
    // Closed by the timer or by hand: the next opening lasts a full second.
    Timer1.stop();
    QDialog::hideEvent(event);
}

void TfMessage::centreOver(QWidget* over)
{
    QRect area;
    // A null, hidden or minimised widget falls back to the primary screen; with no screen the area
    // stays invalid and the dialog keeps its position.
    if (over && over->isVisible() && !over->isMinimized())
        area = over->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

}  // namespace kolvara
