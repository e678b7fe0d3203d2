/*
 * Parses a threshold: after trimming, an optional sign and digits with one point or comma as
 * decimal separator, e.g. " 0,75 " gives 0.75; exponents and other text give no value.
 */
#include "Threshold.h"

#include <QRegularExpression>

#include <cmath>

namespace kolvara {

std::optional<double> parseThreshold(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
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
