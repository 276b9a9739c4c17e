/*
 * Turns a compiler's mangled type name into a short readable one, falling back to the raw name
 * when demangling fails.
 */
#include "foundation/scene/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace solvane::scene_singleton_detail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Without namespaces or template arguments' namespaces at the front.
    const auto cut = name.rfind("::", name.find('<'));
    // The search starts at the first "<", so a::Foo<b::Bar> becomes Foo<b::Bar>.
    if (cut != std::string::npos) name.erase(0, cut + 2);
    return name;
}

}  // namespace solvane::scene_singleton_detail
