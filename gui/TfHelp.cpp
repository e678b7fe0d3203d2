/*
 * Shows the help guide in a read-only text browser with a close strip. The HTML is read again from
 * the Qt resource :/ResHilfe/Hilfe.html each time the window is shown. A missing resource throws
 * std::runtime_error out of showEvent, so whoever calls exec must catch it.
 */
#include "gui/TfHelp.h"

#include "gui/DialogParts.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kolvara {

TfHelp::TfHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfHelp"));
    setWindowTitle(QStringLiteral("Hilfe"));
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // Links in the guide open outside the program instead of inside the browser.
    RichEdit1->setOpenExternalLinks(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setStyleSheet(QStringLiteral("QTextBrowser { background: #a6caf0; color: black; }"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1);
    Btn_Beenden = addCloseStrip(*this, *layout, QStringLiteral("Schließen"), QStringLiteral("Btn_Beenden"));
    resize(862, 606);
}

QString TfHelp::guideHtml()
{
    QFile guide(QStringLiteral(":/ResHilfe/Hilfe.html"));
    // The exception passes out of showEvent and exec to the caller.
    if (!guide.open(QIODevice::ReadOnly))
        throw std::runtime_error("Die Hilfe ResHilfe fehlt im Programm.");
    return QString::fromUtf8(guide.readAll());
}

void TfHelp::showEvent(QShowEvent* event)
{
    // Loaded afresh at every showing, so the view always starts at the top.
    RichEdit1->setHtml(guideHtml());
    QDialog::showEvent(event);
}

}  // namespace kolvara
