/*
 * Keeps the templates in one ordered map and repeats each registration and removal in Assets, so
 * that both know the same keys.
 */
#include "engine/Template.h"

#include <map>

#include "engine/Assets.h"

namespace engine {

namespace {
// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, Template, std::less<>>& registry() {
    static std::map<std::string, Template, std::less<>> r;
    return r;
}
}  // namespace

Template Templates::Register(std::string key, Template::Builder builder) {
    Template t(key, std::move(builder));
    Assets::RegisterTemplate(key, t);
    // The key is moved in this last use only, after the lines above have read it.
    registry()[std::move(key)] = t;
    return t;
}

Template Templates::Find(std::string_view key) {
    auto it = registry().find(key);
    return it != registry().end() ? it->second : Template{};
}

bool Templates::Contains(std::string_view key) {
    return registry().find(key) != registry().end();
}

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> out;
    for (const auto& [k, _] : registry()) out.push_back(k);
    return out;
}

void Templates::Clear() {
    for (const auto& [k, _] : registry()) Assets::UnregisterTemplate(k);
    registry().clear();
}

}  // namespace engine
