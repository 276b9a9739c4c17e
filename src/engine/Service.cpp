/*
 * Holds the reset list shared by all service slots and shortens type names for error texts.
 */
#include "engine/Service.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

// A local static is built on first use, so slots may be set during static initialisation.
std::vector<void (*)()>& Services::Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

void Services::Track(void (*reset)()) {
    Resets().push_back(reset);
}

void Services::ResetAll() {
    for (auto* reset : Resets()) reset();
}

std::string Services::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop namespaces of the outermost name only ("solvane::SaveManager" -> "SaveManager").
    const auto templ = name.find('<');
    // Searching back from the first "<" spares template arguments: "engine::Box<game::Item>"
    // becomes "Box<game::Item>".
    const auto colon = name.rfind("::", templ == std::string::npos ? std::string::npos : templ);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace engine
