#include "engine/FlatJson.h"

#include <cstring>

namespace engine {

// Fills a FlatJson from the JSON library's event parser, counting the nesting depth as
// containers open: the parse stops at the first one past the limit.
class FlatJsonBuilder {
public:
    using Json = nlohmann::json;
    using Node = FlatJson::Node;
    using Type = FlatJson::Type;

    FlatJsonBuilder(FlatJson& doc, int maxDepth) : doc_(doc), maxDepth_(maxDepth) {}

    bool null() {
        Add(Type::Null);
        return true;
    }
    bool boolean(bool v) {
        Add(Type::Boolean).boolean = v;
        return true;
    }
    bool number_integer(Json::number_integer_t v) {
        Add(Type::Integer).integer = v;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        Add(Type::Unsigned).unsignedInteger = v;
        return true;
    }
    bool number_float(Json::number_float_t v, const Json::string_t&) {
        Add(Type::Float).floating = v;
        return true;
    }
    bool string(Json::string_t& v) {
        String(v);
        return true;
    }
    bool binary(Json::binary_t&) { return false; }  // not produced by JSON text
    bool key(Json::string_t& v) {
        Key(v);
        return true;
    }
    bool start_object(std::size_t) { return Open(Type::Object); }
    bool end_object() {
        Close();
        return true;
    }
    bool start_array(std::size_t) { return Open(Type::Array); }
    bool end_array() {
        Close();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // Thrown as the library's own parser throws it, so the message is the same.
        switch ((e.id / 100) % 100) {
            case 1:
                throw *static_cast<const Json::parse_error*>(&e);
            case 4:
                throw *static_cast<const Json::out_of_range*>(&e);
            case 2:
                throw *static_cast<const Json::invalid_iterator*>(&e);
            case 3:
                throw *static_cast<const Json::type_error*>(&e);
            default:
                throw *static_cast<const Json::other_error*>(&e);
        }
    }

    bool TooDeep() const { return tooDeep_; }

    // Texts and keys are stored once each, in the arena.
    uint32_t Store(std::string_view text) {
        const auto at = static_cast<uint32_t>(doc_.arena_.size());
        doc_.arena_.append(text);
        return at;
    }
    void Key(std::string_view k) {
        pendingKeyAt_ = Store(k);
        pendingKeyLength_ = static_cast<uint32_t>(k.size());
    }
    void String(std::string_view v) {
        const uint32_t at = Store(v);
        Node& n = Add(Type::String);
        n.textAt = at;
        n.textLength = static_cast<uint32_t>(v.size());
    }
    Node& Add(Type type) {
        auto& nodes = doc_.nodes_;
        const auto index = static_cast<uint32_t>(nodes.size());
        if (!open_.empty()) {
            Node& parent = nodes[open_.back()];
            ++parent.count;
            if (parent.type == Type::Object) SupersedeEarlier(open_.back());
        }
        Node& n = nodes.emplace_back();
        n.type = type;
        n.end = index + 1;
        if (!open_.empty() && nodes[open_.back()].type == Type::Object) {
            n.keyAt = pendingKeyAt_;
            n.keyLength = pendingKeyLength_;
        }
        return n;
    }
    bool Open(Type type) {
        if (++depth_ > maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        Add(type);
        open_.push_back(static_cast<uint32_t>(doc_.nodes_.size() - 1));
        keyMasks_.push_back(0);
        return true;
    }
    void Close() {
        --depth_;
        doc_.nodes_[open_.back()].end = static_cast<uint32_t>(doc_.nodes_.size());
        open_.pop_back();
        keyMasks_.pop_back();
    }

private:
    // A key given twice in one object keeps its last value, as in a general document: the
    // earlier member is marked superseded. A small mask of key hashes per open object keeps the
    // search for an earlier equal key to the rare keys whose hash was seen before.
    void SupersedeEarlier(uint32_t objectIndex) {
        const std::string_view key(doc_.arena_.data() + pendingKeyAt_, pendingKeyLength_);
        const uint64_t bit = uint64_t{1}
                             << ((key.size() * 7 + (key.empty() ? 0u : unsigned(key.back()))) & 63);
        uint64_t& mask = keyMasks_.back();
        if ((mask & bit) == 0) {
            mask |= bit;
            return;
        }
        auto& nodes = doc_.nodes_;
        for (uint32_t i = objectIndex + 1; i < nodes.size(); i = nodes[i].end) {
            Node& member = nodes[i];
            if (member.superseded || member.keyLength != key.size()) continue;
            if (std::memcmp(doc_.arena_.data() + member.keyAt, key.data(), key.size()) != 0)
                continue;
            member.superseded = true;
            --nodes[objectIndex].count;
            return;
        }
    }

    FlatJson& doc_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    uint32_t pendingKeyAt_ = 0, pendingKeyLength_ = 0;
    std::vector<uint32_t> open_;
    std::vector<uint64_t> keyMasks_;
};

std::optional<FlatJson> FlatJson::Parse(std::string_view text, int maxDepth) {
    FlatJson doc;
    // Unescaped texts are never longer than their source, so the arena never grows.
    doc.arena_.reserve(text.size());
    doc.nodes_.reserve(text.size() / 16 + 1);
    FlatJsonBuilder builder(doc, maxDepth);
    nlohmann::json::sax_parse(text, &builder);
    if (builder.TooDeep()) return std::nullopt;
    return doc;
}

namespace {

void AddScalar(FlatJsonBuilder& b, const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::string:
            b.String(j.get_ref<const std::string&>());
            break;
        case nlohmann::json::value_t::boolean:
            b.boolean(j.get<bool>());
            break;
        case nlohmann::json::value_t::number_integer:
            b.number_integer(j.get<int64_t>());
            break;
        case nlohmann::json::value_t::number_unsigned:
            b.number_unsigned(j.get<uint64_t>());
            break;
        case nlohmann::json::value_t::number_float:
            b.Add(FlatJson::Type::Float).floating = j.get<double>();
            break;
        default:
            b.null();
            break;
    }
}

}  // namespace

FlatJson FlatJson::FromJson(const nlohmann::json& json) {
    FlatJson doc;
    // A document held in memory was checked when it was made; no depth limit applies here, and
    // the walk keeps its own stack, so no nesting can exhaust the thread's.
    FlatJsonBuilder builder(doc, INT32_MAX);
    struct Open {
        const nlohmann::json* container;
        nlohmann::json::const_iterator next;
    };
    std::vector<Open> open;
    auto enter = [&](const nlohmann::json& j) {
        if (j.is_object() || j.is_array()) {
            builder.Open(j.is_object() ? Type::Object : Type::Array);
            open.push_back({&j, j.cbegin()});
        } else {
            AddScalar(builder, j);
        }
    };
    enter(json);
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.container->cend()) {
            builder.Close();
            open.pop_back();
            continue;
        }
        const auto it = top.next++;
        if (top.container->is_object()) builder.Key(it.key());
        enter(*it);  // may grow `open`: `top` is not used after this
    }
    return doc;
}

const FlatJson::Node* FlatJson::Find(const Node& object, std::string_view key,
                                     const Node* from) const {
    if (!object.is_object()) return nullptr;
    const Node* first = First(object);
    const Node* end = End(object);
    auto matches = [&](const Node& m) {
        return !m.superseded && m.keyLength == key.size() &&
               std::memcmp(arena_.data() + m.keyAt, key.data(), key.size()) == 0;
    };
    for (const Node* m = from; m < end; m = Next(*m))
        if (matches(*m)) return m;
    for (const Node* m = first; m < from; m = Next(*m))
        if (matches(*m)) return m;
    return nullptr;
}

nlohmann::json FlatJson::ToJson(const Node& n) const {
    auto scalar = [&](const Node& v) -> nlohmann::json {
        switch (v.type) {
            case Type::Boolean:
                return v.boolean;
            case Type::Integer:
                return v.integer;
            case Type::Unsigned:
                return v.unsignedInteger;
            case Type::Float:
                return v.floating;
            case Type::String:
                return std::string(Text(v));
            case Type::Array:
                return nlohmann::json::array();
            case Type::Object:
                return nlohmann::json::object();
            default:
                return nullptr;
        }
    };
    // Built with a stack of its own, as deep as the value nests.
    nlohmann::json root = scalar(n);
    struct Open {
        const Node* container;
        const Node* next;
        nlohmann::json* target;
    };
    std::vector<Open> open;
    if (n.is_array() || n.is_object()) open.push_back({&n, First(n), &root});
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next >= End(*top.container)) {
            open.pop_back();
            continue;
        }
        const Node* child = top.next;
        top.next = Next(*child);
        if (child->superseded) continue;
        nlohmann::json* slot;
        if (top.container->is_object()) {
            slot = &(*top.target)[std::string(Key(*child))];
            *slot = scalar(*child);
        } else {
            top.target->push_back(scalar(*child));
            slot = &top.target->back();
        }
        if (child->is_array() || child->is_object()) open.push_back({child, First(*child), slot});
    }
    return root;
}

}  // namespace engine
