#include "engine/ExecutionOrder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct Table {
    std::unordered_map<std::string, std::int32_t> byName;
    std::unordered_map<std::type_index, std::int32_t> cache;
    std::uint64_t version = 1;
};
Table& table() {
    static Table t;
    return t;
}
void Changed() {
    table().cache.clear();
    ++table().version;
}
}  // namespace

std::string ExecutionOrder::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::int32_t ExecutionOrder::Get(const std::string& typeName) {
    auto& t = table();
    if (auto it = t.byName.find(typeName); it != t.byName.end()) return it->second;
    // Strip namespaces, but not inside template arguments.
    auto angle = typeName.find('<');
    auto colon = typeName.rfind("::", angle);
    if (colon != std::string::npos) {
        if (auto it = t.byName.find(typeName.substr(colon + 2)); it != t.byName.end())
            return it->second;
    }
    return 0;
}

std::int32_t ExecutionOrder::Get(const std::type_info& type) {
    auto& t = table();
    std::type_index key(type);
    if (auto it = t.cache.find(key); it != t.cache.end()) return it->second;
    std::int32_t order = Get(TypeName(type));
    t.cache.emplace(key, order);
    return order;
}

void ExecutionOrder::Set(const std::string& typeName, std::int32_t order) {
    table().byName[typeName] = order;
    Changed();
}

void ExecutionOrder::Load(const nlohmann::json& document) {
    table().byName.clear();
    const auto rows = document.is_object() ? document.find("rows") : document.end();
    if (!document.is_object() || rows == document.end() || !rows->is_array()) {
        Log::Error("ExecutionOrder: the document has no \"rows\" array.");
        Changed();
        return;
    }
    for (const auto& row : *rows) {
        if (!row.is_object() || !row.contains("type") || !row["type"].is_string() ||
            !row.contains("order") || !row["order"].is_number_integer()) {
            Log::ErrorF("ExecutionOrder: skipped a malformed row: {}", row.dump());
            continue;
        }
        table().byName[row["type"].get<std::string>()] = row["order"].get<std::int32_t>();
    }
    Changed();
}

void ExecutionOrder::LoadDefault() {
    if (auto doc = Assets::TryLoadData("engine/ExecutionOrder"))
        Load(*doc);
    else
        Clear();
}

void ExecutionOrder::Clear() {
    table().byName.clear();
    Changed();
}

std::uint64_t ExecutionOrder::version() {
    return table().version;
}

}  // namespace engine
