#pragma once

#include <QByteArray>
#include <QStringView>

namespace kolvara::json {

// Appends the text as a JSON string literal (UTF-8). Control characters are
// escaped; an unpaired surrogate, which UTF-8 cannot carry, is written as its
// \uXXXX escape so that nothing of the text is lost.
void appendString(QByteArray& out, QStringView text);

}  // namespace kolvara::json
