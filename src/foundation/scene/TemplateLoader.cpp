/*
 * Stores templates under string keys and answers lookups, reporting a duplicate or absent key
 * through the log.
 */
#include "foundation/scene/TemplateLoader.h"

#include "engine/Log.h"

namespace solvane {

void TemplateLoader::RegisterTemplate(const std::string& key, engine::Template value) {
    // When the key exists, try_emplace leaves the stored template untouched and returns false in
    // second, which leads to the warning.
    if (!templateDictionary.try_emplace(key, std::move(value)).second)
        engine::Log::Warning("TemplateLoader: Key " + key + " already exists in dictionary.");
}

engine::Template TemplateLoader::LoadTemplate(const std::string& key) const {
    auto it = templateDictionary.find(key);
    if (it != templateDictionary.end()) return it->second;
    engine::Log::Error("TemplateLoader: Key " + key + " does not exist in dictionary.");
    return {};
}

}  // namespace solvane
