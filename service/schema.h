// The database schema and its migrations. The schema is one list of numbered steps; a database
// records the steps it has in the table schema_migrations, and Migrate applies the missing ones in
// order, each in its own transaction, at start-up. Several processes starting at once on one
// PostgreSQL database take turns (an advisory lock); SQLite serialises them with its write lock.
#pragma once

#include "service/sql.h"

namespace welka::service {

// The number of the newest step this program knows.
int SchemaVersion();

// Brings the database to SchemaVersion(). Throws SqlError, or std::runtime_error when the
// database was written by a newer program (a step this one does not know).
void Migrate(SqlConnection& db);

}  // namespace welka::service
