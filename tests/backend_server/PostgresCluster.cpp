#include "backend_server/PostgresCluster.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <random>

#include "backend_server/PostgresDriver.h"

namespace backend_test {

namespace {

struct Database {
    std::string admin;  // the cluster's maintenance database
    std::string name;
    std::string conninfo;
    ~Database() {
        try {
            backend_server::PostgresDriver db(admin);
            db.ExecScript("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (const std::exception&) {
            // The cluster is removed with its folder anyway.
        }
    }
};

std::unique_ptr<Database> MakeDatabase() {
    const char* cluster = std::getenv("SOLVANE_TEST_POSTGRES");
    if (!cluster || !*cluster) return nullptr;
    auto d = std::make_unique<Database>();
    d->admin = std::string(cluster) + " dbname=postgres";
    std::random_device rd;
    // A name of digits and letters only: it is written into the statement.
    d->name = "solvane_test_" + std::to_string(getpid()) + "_" + std::to_string(rd() % 100000);
    backend_server::PostgresDriver admin(d->admin);
    admin.ExecScript("CREATE DATABASE " + d->name);
    d->conninfo = std::string(cluster) + " dbname=" + d->name;
    return d;
}

std::once_flag once;
std::unique_ptr<Database> database;

Database* TheDatabase() {
    std::call_once(once, [] { database = MakeDatabase(); });
    return database.get();
}

// The database is dropped when the tests end, before the program's exit takes the libraries
// its connection needs.
class DropTheDatabase : public ::testing::Environment {
public:
    void TearDown() override { database.reset(); }
};
[[maybe_unused]] ::testing::Environment* const kDrop =
    ::testing::AddGlobalTestEnvironment(new DropTheDatabase);

}  // namespace

std::optional<std::string> PostgresDatabase() {
    if (Database* d = TheDatabase()) return d->conninfo;
    return std::nullopt;
}

void ResetPostgresDatabase() {
    if (Database* d = TheDatabase()) {
        backend_server::PostgresDriver db(d->conninfo);
        db.ExecScript("DROP SCHEMA public CASCADE; CREATE SCHEMA public");
    }
}

}  // namespace backend_test
