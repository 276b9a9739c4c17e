#pragma once
// A read-only JSON document for data read once and thrown away (master tables, asset manifests):
// one flat list of values in the order of the text, with every text in one buffer. Building it
// costs a fraction of a general JSON document (no allocation per object, member or text), and a
// reader that asks for an object's members in the order the file lists them finds each at once
// (Find searches from a cursor).
//
// It behaves as the general document does where a reader can tell: a key given twice in one
// object keeps its last value, numbers keep their integer, unsigned or float kind, and ToJson
// gives a value as a general document (for messages and raw values).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class FlatJson {
public:
    enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    struct Node {
        Type type = Type::Null;
        bool superseded = false;              // a member whose key comes again later in its object
        uint32_t count = 0;                   // array elements, or object members not superseded
        uint32_t end = 0;                     // index one past this value and everything inside it
        uint32_t keyAt = 0, keyLength = 0;    // the member's key, for a member of an object
        uint32_t textAt = 0, textLength = 0;  // a string's text
        union {
            bool boolean;
            int64_t integer;
            uint64_t unsignedInteger;
            double floating;
        };
        Node() : integer(0) {}

        bool is_null() const { return type == Type::Null; }
        bool is_object() const { return type == Type::Object; }
        bool is_array() const { return type == Type::Array; }
        bool is_string() const { return type == Type::String; }
        bool is_boolean() const { return type == Type::Boolean; }
        bool is_number_integer() const { return type == Type::Integer || type == Type::Unsigned; }
        bool is_number_unsigned() const { return type == Type::Unsigned; }
        bool is_number() const { return is_number_integer() || type == Type::Float; }
        std::size_t size() const { return count; }

        int64_t AsInt64() const {
            return type == Type::Unsigned ? static_cast<int64_t>(unsignedInteger) : integer;
        }
        uint64_t AsUInt64() const {
            return type == Type::Unsigned ? unsignedInteger : static_cast<uint64_t>(integer);
        }
        double AsDouble() const {
            if (type == Type::Float) return floating;
            if (type == Type::Unsigned) return static_cast<double>(unsignedInteger);
            return static_cast<double>(integer);
        }
    };

    // The document of the text, or none when it nests deeper than maxDepth. Invalid JSON throws
    // the JSON library's own error, with the text its parser gives.
    static std::optional<FlatJson> Parse(std::string_view text, int maxDepth);
    // The same values as a general document (for documents held in memory).
    static FlatJson FromJson(const nlohmann::json& json);

    const Node& Root() const { return nodes_.front(); }
    std::string_view Key(const Node& n) const { return {arena_.data() + n.keyAt, n.keyLength}; }
    std::string_view Text(const Node& n) const { return {arena_.data() + n.textAt, n.textLength}; }

    // The first element or member of a container (its `count` says how many follow; a member
    // may be superseded), and the value after `n` in the same container.
    const Node* First(const Node& n) const { return &n + 1; }
    const Node* Next(const Node& n) const { return nodes_.data() + n.end; }
    const Node* End(const Node& n) const { return nodes_.data() + n.end; }

    // The member of an object under `key`, or none; the search starts at `from` (a member of the
    // object, or its end) and wraps around.
    const Node* Find(const Node& object, std::string_view key, const Node* from) const;
    const Node* Find(const Node& object, std::string_view key) const {
        return Find(object, key, First(object));
    }

    // The value as a general document, for messages and for readers of raw values.
    nlohmann::json ToJson(const Node& n) const;

private:
    friend class FlatJsonBuilder;
    std::vector<Node> nodes_;
    std::string arena_;
};

}  // namespace engine
