#pragma once
// The manager of the game's texts: it holds the localization tables and the look-up table for
// the language in use. Game code reaches it through Mgr::Local(), localized components through
// its scene-singleton instance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene/LocalizationLookUpTable.h"
#include "foundation/scene/SceneSingleton.h"

namespace solvane {

class LocalizationManager : public SceneSingleton<LocalizationManager> {
public:
    // Scene data: the tables added by Setup, in order.
    std::vector<std::shared_ptr<const LocalizationTable>> tables;
    bool setupOnCreate = true;
    bool setDefaultLanguageOnCreate = false;
    std::string defaultLanguage;

    const std::vector<std::shared_ptr<const LocalizationTable>>& Tables() const { return tables; }
    // Made by Setup; none before it.
    LocalizationLookUpTable* lookUpTable() const { return lookUpTable_.get(); }
    // The language in use ("" before one is set or before Setup).
    const std::string& usingLangCode() const;

    // A new look-up table holding every entry of `tables`, in order.
    void Setup();
    void AddTable(std::shared_ptr<const LocalizationTable> table);
    void SetLanguage(std::string_view languageCode);

    // Look-ups; before Setup every key is missing.
    bool ContainsKey(std::string_view key) const;
    std::string Get(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view defaultVal) const;
    bool TryGetValue(std::string_view key, std::string& value) const;
    std::string Format(std::string_view key, const TemplateArgs& args) const;
    engine::SpritePtr GetSprite(std::string_view key) const;
    engine::SpritePtr GetSprite(std::string_view key, engine::SpritePtr defaultSprite) const;

protected:
    void Awake() override;

private:
    std::unique_ptr<LocalizationLookUpTable> lookUpTable_;
};

}  // namespace solvane
