#pragma once

#include <QString>

#include <sys/types.h>

namespace kolvara {

// Every capture is personal data of third parties, and the settings file and
// the connection file may hold passwords: what Kolvara creates in its data
// folder is for its owner alone, whatever the umask. A folder whose group may
// write in it was shared on purpose by an administrator (several accounts on
// one data folder), so what is created there keeps that group's access.
// Existing folders and files are never changed.

// The mode of a new file in the folder: read and write for the owner (0600),
// and for the group where the folder lets its group write (0660); never for
// others.
mode_t privateFileMode(const QString& folder);

// Creates the folder and every missing folder above it with access for the
// owner only (and the group, inside a folder shared with its group). True
// when the folder exists afterwards.
bool makePrivateFolder(const QString& path);

// Whether accounts other than the owner and the file's group may read the
// file; false for a file that does not exist.
bool isReadableByOthers(const QString& path);

}  // namespace kolvara
