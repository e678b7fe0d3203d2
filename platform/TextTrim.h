#pragma once

#include <QStringView>

namespace kolvara {

// The text without the characters isSpace() accepts at either end. Each
// reader of text decides what counts as space; the cutting is the same.
template <typename IsSpace>
QStringView trimmedBy(QStringView text, IsSpace isSpace)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

}  // namespace kolvara
