#pragma once
// Hostile documents and bytes for the loaders: every node of a sound document replaced by values
// of the wrong kind or size, containers given elements they never hold, the text cut short,
// nested far too deep, or swapped for noise. Everything is seeded, so a failing case names a
// mutation that comes back on the next run.
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace solvane::hostile {

using Json = nlohmann::json;

// Values a field of any kind may find in a damaged or hand-edited file.
inline const std::vector<std::pair<std::string, Json>>& Values() {
    static const std::vector<std::pair<std::string, Json>> values = {
        {"null", nullptr},
        {"true", true},
        {"-1", -1},
        {"int32 max + 1", static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1},
        {"int64 min", std::numeric_limits<std::int64_t>::min()},
        {"uint64 max", std::numeric_limits<std::uint64_t>::max()},
        {"1e308", 1e308},
        {"-0.5", -0.5},
        {"empty text", ""},
        {"text", "x"},
        {"number as text", "12"},
        {"empty array", Json::array()},
        {"empty object", Json::object()},
        {"array of null", Json::array({nullptr})},
        {"object with odd key", Json{{"-1", nullptr}}},
    };
    return values;
}

// One value of each kind, for nodes deep inside a document and for extra elements: the kinds
// matter there, not every edge of them.
inline const std::vector<std::pair<std::string, Json>>& FewValues() {
    static const std::vector<std::pair<std::string, Json>> values = {
        {"null", nullptr},
        {"true", true},
        {"-1", -1},
        {"int32 max + 1", static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1},
        {"text", "x"},
        {"empty array", Json::array()},
        {"empty object", Json::object()},
    };
    return values;
}

inline Json HugeArray(std::size_t n) {
    return Json(std::vector<int>(n, 7));
}

// [[[ ... ]]] nested `depth` deep.
inline Json DeepArray(int depth) {
    Json inner = Json::array();
    for (int i = 0; i < depth; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(inner));
        inner = std::move(outer);
    }
    return inner;
}

// The text of a document nested `depth` deep, for parsers.
inline std::string DeepText(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

inline std::string RandomBytes(std::mt19937& rng, std::size_t n) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(byte(rng));
    return s;
}

struct Options {
    int maxDepth = 6;          // nodes below this depth are left alone
    int fullDepth = 1;         // nodes down to this depth get every value, deeper ones a few
    std::size_t hugeSize = 0;  // > 0: also a huge array at each node down to hugeDepth
    int hugeDepth = 1;
    int deepNesting = 0;  // > 0: also a nesting this deep at each node down to hugeDepth
};

namespace detail {

// The elements of an array worth mutating: the first and the last (the others look alike).
inline std::vector<std::size_t> Sampled(const Json& array) {
    std::vector<std::size_t> at;
    if (!array.empty()) at.push_back(0);
    if (array.size() > 1) at.push_back(array.size() - 1);
    return at;
}

template <class Visit>
void Walk(Json& node, const std::string& path, int depth, const Options& options, Visit& visit) {
    visit(node, path, depth);
    if (depth >= options.maxDepth) return;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it)
            Walk(it.value(), path + "/" + it.key(), depth + 1, options, visit);
    } else if (node.is_array()) {
        for (std::size_t i : Sampled(node))
            Walk(node[i], path + "/" + std::to_string(i), depth + 1, options, visit);
    }
}

}  // namespace detail

// Calls `sink(label, doc)` for every mutation of `original` (the document itself is never
// changed). The root is left as it is: a document of the wrong kind is a case of its own.
template <class Sink>
void ForEachMutation(const Json& original, const Options& options, Sink&& sink) {
    Json doc = original;
    auto visit = [&](Json& node, const std::string& path, int depth) {
        auto emit = [&](const std::string& what) {
            sink(path + " <- " + what, static_cast<const Json&>(doc));
        };
        if (depth > 0) {
            const Json kept = node;
            for (const auto& [name, value] : depth <= options.fullDepth ? Values() : FewValues()) {
                if (value == kept) continue;
                node = value;
                emit(name);
            }
            if (options.hugeSize > 0 && depth <= options.hugeDepth) {
                node = HugeArray(options.hugeSize);
                emit("huge array");
            }
            if (options.deepNesting > 0 && depth <= options.hugeDepth) {
                node = DeepArray(options.deepNesting);
                emit("deep nesting");
            }
            node = kept;
        }
        // Elements a container of the file never held.
        if (node.is_array()) {
            for (const auto& [name, value] : FewValues()) {
                node.push_back(value);
                emit("extra element " + name);
                node.erase(node.size() - 1);
            }
        } else if (node.is_object() && depth > 0) {
            for (const char* key : {"-1", "2147483648", "unknownField"}) {
                if (node.contains(key)) continue;
                node[key] = 1;
                emit(std::string("extra key ") + key);
                node.erase(key);
            }
        }
    };
    detail::Walk(doc, "", 0, options, visit);
}

// Prefixes of a text cut at seeded places (never the whole text).
inline std::vector<std::string> Truncations(const std::string& text, std::mt19937& rng, int count) {
    std::vector<std::string> cuts;
    if (text.empty()) return cuts;
    cuts.push_back({});
    cuts.push_back(text.substr(0, 1));
    cuts.push_back(text.substr(0, text.size() - 1));
    std::uniform_int_distribution<std::size_t> at(1, text.size() - 1);
    for (int i = 0; i < count; ++i) cuts.push_back(text.substr(0, at(rng)));
    return cuts;
}

}  // namespace solvane::hostile
