#pragma once

#include "recognition/LineList.h"
#include "recognition/ModeDispatch.h"
#include "recognition/TAdresse.h"

#include <QByteArray>

namespace kolvara {

// One line of `kolvara recognise` output: source, recognised, mode, lines and
// the whole record, keys in that fixed order, ending with a line feed.
QByteArray recognitionJsonLine(const QString& source, const DispatchResult& result, const LineList& lines,
                               const TAdresse& adresse);

}  // namespace kolvara
