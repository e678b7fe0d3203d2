/*
 * Builds a LineList from ready lines without text splitting, so a test controls each line exactly.
 */
#pragma once

#include "recognition/LineList.h"

#include <QStringList>

inline kolvara::LineList linesOf(const QStringList& lines)
{
    kolvara::LineList list;
    list.lines() = lines;
    return list;
}
