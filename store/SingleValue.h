#pragma once

#include <QString>

namespace kolvara {

class FirebirdAttachment;

// Small statements on an attachment, each in a transaction of its own; all
// throw FirebirdError.

// The first column of the first row as a whole number; 0 for no row or NULL.
int queryInt(FirebirdAttachment& attachment, const QString& sql);
// The same in a read-only read-committed transaction, which a server starts
// and ends without writing to the database (generators, counts).
int queryIntReadOnly(FirebirdAttachment& attachment, const QString& sql);
// One statement without parameters or results (DDL, for example), committed.
void executeCommitted(FirebirdAttachment& attachment, const QString& sql);
// Runs create (DDL) unless count finds the object already; another
// workstation creating it at the same moment is allowed for.
void createUnlessPresent(FirebirdAttachment& attachment, const QString& count, const QString& create);

}  // namespace kolvara
