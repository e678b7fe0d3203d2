/*
 * Turns stored web addresses into URLs and hands them and folders to QDesktopServices.
 */
#include "platform/SystemDesktopOpener.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace kolvara {

QUrl webAddressUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Empty or blank text gives an invalid QUrl, so openWebAddress returns false without the
    // opener.
    if (trimmed.isEmpty())
        return {};
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const bool hasScheme = scheme.match(trimmed).hasMatch() || trimmed.startsWith(u"mailto:", Qt::CaseInsensitive);
    return QUrl::fromUserInput(hasScheme ? trimmed : QStringLiteral("http://") + trimmed);
}

bool SystemDesktopOpener::openWebAddress(const QString& text)
{
    const QUrl url = webAddressUrl(text);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool SystemDesktopOpener::openFolder(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace kolvara
