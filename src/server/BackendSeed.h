#pragma once
// The operators' data a backend starts with, from the files of data/backend/: each title-data
// key's file, the item catalogue ("catalog.json") and the title news ("news.json"), as the
// operator requests that publish them for one title. The embedded backend takes them at every
// start; `solvane_backend seed` sends them to a hosted one with its server key.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace solvane {

struct BackendOperatorRequest {
    std::string op;  // a BackendHandler operator request name
    nlohmann::json fields;
};

// Reads one file of data/backend/ by its name without ".json"; none when missing or broken.
using BackendDataReader = std::function<std::optional<nlohmann::json>(const std::string& name)>;

// A malformed catalogue or news entry is left out with an error line; the rest is published.
std::vector<BackendOperatorRequest> BackendSeedRequests(const std::string& titleId,
                                                        const BackendDataReader& read);

}  // namespace solvane
