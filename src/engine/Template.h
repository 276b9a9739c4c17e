#pragma once
// Templates (prefabs): C++ builders that make a ready hierarchy of objects, registered under
// string keys. `Object::Instantiate` runs the builder; the new behaviours get their creation
// step only after the builder returned, so the builder can wire references first.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Template {
public:
    using Builder = std::function<GameObject*()>;

    Template() = default;
    Template(std::string key, Builder builder)
        : key_(std::move(key)), builder_(std::make_shared<Builder>(std::move(builder))) {}

    const std::string& key() const { return key_; }
    bool valid() const { return builder_ && *builder_; }
    explicit operator bool() const { return valid(); }
    // Runs the builder (without the deferred creation step; use Object::Instantiate).
    GameObject* Build() const { return valid() ? (*builder_)() : nullptr; }

    friend bool operator==(const Template& a, const Template& b) {
        return a.builder_ == b.builder_;
    }

private:
    std::string key_;
    std::shared_ptr<Builder> builder_;
};

// The registry of templates. Every template is also an entry of the asset store (kind
// "template"; Assets::TemplateBuilder<Template>(key) gives it back).
class Templates {
public:
    // Registers (or replaces) the builder of a key.
    static Template Register(std::string key, Template::Builder builder);
    // The template of a key; an empty one when absent.
    static Template Find(std::string_view key);
    static bool Contains(std::string_view key);
    static std::vector<std::string> Keys();
    static void Clear();
};

}  // namespace engine
