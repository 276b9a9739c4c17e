#pragma once
// Nesting limits for JSON text: a document nested far deeper than any the game writes is damaged
// or hostile, and printing, copying or writing it back would recurse that deep and overflow the
// stack. ParseJsonWithinDepth refuses it while parsing; JsonNestsDeeperThan is a quick scan of the
// text for callers that parse it some other way.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline bool JsonNestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

namespace json_depth_detail {

// The library's own document builder, with the depth counted as objects and arrays open: the
// parse stops at the first one past the limit.
class DepthLimitedBuilder {
public:
    using Json = nlohmann::json;
    DepthLimitedBuilder(Json& root, int maxDepth) : dom_(root, true), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return dom_.number_float(v, s);
    }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        return dom_.parse_error(position, token, e);  // throws the parse error
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool Open() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace json_depth_detail

// The document of the text, or none when it nests deeper than maxDepth. Invalid JSON throws the
// library's parse error, as nlohmann::json::parse does.
inline std::optional<nlohmann::json> ParseJsonWithinDepth(std::string_view text, int maxDepth) {
    nlohmann::json doc;
    json_depth_detail::DepthLimitedBuilder builder(doc, maxDepth);
    nlohmann::json::sax_parse(text, &builder);
    if (builder.tooDeep()) return std::nullopt;
    return doc;
}

}  // namespace engine
