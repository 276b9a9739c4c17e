#pragma once
// The backend's storage in one SQLite database file: the SQL store on the SQLite driver.
#include <filesystem>

#include "platform/backend/SqlBackendStorage.h"
#include "platform/backend/SqliteDriver.h"

namespace platform {

class SqliteBackendStorage : public SqlBackendStorage {
public:
    explicit SqliteBackendStorage(const std::filesystem::path& file)
        : SqlBackendStorage(std::make_unique<SqliteDriver>(file)) {}
};

}  // namespace platform
