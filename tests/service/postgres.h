// A private PostgreSQL 15 server for the tests: initdb in a temporary folder, the server on a free
// port of 127.0.0.1, started once per test process on first use and stopped at its end (also
// when the test process dies: the server is told by the kernel). As root, both run as the user
// "postgres" (initdb refuses root). Each test gets a schema of its own.
#pragma once

#include <string>

namespace welka::testing {

// A connection URI whose search path is a new, empty schema. Fails the calling test (and returns
// "") when no server can be started.
std::string NewPostgresDatabase();

// The server's base URI ("postgresql://welka@127.0.0.1:PORT/postgres").
std::string PostgresBaseUrl();

}  // namespace welka::testing
