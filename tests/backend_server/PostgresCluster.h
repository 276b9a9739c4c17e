#pragma once
// The PostgreSQL cluster of a test run (scripts/test.sh starts a throw-away one and names it in
// SOLVANE_TEST_POSTGRES, a libpq connection string whose password is in PGPASSFILE). Each test
// program makes a database of its own and drops it when it ends. Without a cluster the
// PostgreSQL cases skip with a notice; with CI=true they fail instead.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace backend_test {

// The connection string of this program's own database, none without a cluster.
std::optional<std::string> PostgresDatabase();

// Empties this program's database (drops every table) so a case starts from nothing.
void ResetPostgresDatabase();

}  // namespace backend_test

// Skips (or, with CI=true, fails) the calling test when there is no cluster.
#define REQUIRE_POSTGRES()                                                                       \
    do {                                                                                         \
        if (!backend_test::PostgresDatabase()) {                                                 \
            const char* ci = std::getenv("CI");                                                  \
            if (ci && std::string(ci) == "true")                                                 \
                FAIL() << "no PostgreSQL cluster (SOLVANE_TEST_POSTGRES) and CI=true";           \
            GTEST_SKIP() << "no PostgreSQL cluster: set SOLVANE_TEST_POSTGRES (scripts/test.sh " \
                            "starts one)";                                                       \
        }                                                                                        \
    } while (false)
