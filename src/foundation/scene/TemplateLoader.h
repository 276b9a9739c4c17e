#pragma once
// A scene component that hands out scene-object templates by key.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "foundation/OrderedMap.h"

namespace solvane {

class TemplateLoader : public engine::Behaviour {
public:
    // Filled in the scene's data and by RegisterTemplate.
    OrderedMap<std::string, engine::Template> templateDictionary;

    // Adds the pair; a key that is present already keeps its old template, with a warning.
    void RegisterTemplate(const std::string& key, engine::Template value);
    // The template of the key; an empty template, with an error, when the key is absent.
    engine::Template LoadTemplate(const std::string& key) const;
};

}  // namespace solvane
