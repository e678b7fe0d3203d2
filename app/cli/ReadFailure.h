#pragma once

#include <QString>

namespace kolvara {

// Why a file given on the command line could not be read, in German.
QString readFailureReason(const QString& path, const QString& systemError);

}  // namespace kolvara
