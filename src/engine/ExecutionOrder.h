#pragma once
// The execution-order table: the position of each behaviour type in the per-frame order (lower
// first; types not in the table are at 0; equal positions keep registration order). It is
// designer data, the data asset "engine/ExecutionOrder": {"rows": [{"type": "Main", "order":
// 10}, ...]}. A type is looked up by its qualified name ("solvane::Main") and then by its
// unqualified name ("Main").
#include <cstdint>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace engine {

class ExecutionOrder {
public:
    static std::int32_t Get(const std::type_info& type);
    static std::int32_t Get(const std::string& typeName);
    static void Set(const std::string& typeName, std::int32_t order);
    // Replaces the table by the rows of a document; a malformed row is skipped with an error log.
    static void Load(const nlohmann::json& document);
    // Loads the data asset (an absent asset gives an empty table).
    static void LoadDefault();
    static void Clear();
    // Changes whenever the table changes, so the frame loop knows to re-sort.
    static std::uint64_t version();

    // The readable name of a type ("solvane::Main").
    static std::string TypeName(const std::type_info& type);
};

}  // namespace engine
