#include "settings/Threshold.h"

#include <QRegularExpression>

#include <cmath>

namespace kolvara {

std::optional<double> parseThreshold(const QString& text)
{
    // Optional sign, digits with an optional decimal part, or a decimal part
    // alone; ASCII digits only.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace kolvara
