#pragma once
// The texts of every added localization table for the language in use. Texts are resolved once
// per language change, so a look-up is one hash probe.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/world/Sprite.h"
#include "foundation/LocalizationTable.h"
#include "foundation/TextTemplate.h"

namespace solvane {

class LocalizationLookUpTable {
public:
    // Appends the table and caches its rows for the language in use (nothing before a language
    // is set). A null table is ignored.
    void AddLocalizationTable(std::shared_ptr<const LocalizationTable> newTable);
    // Switches the language and re-caches every table for it, in order of addition. Codes are
    // "ja", "en", "ko", "zh-cn", "zh-tw", compared exactly; any other code logs one error per
    // row and leaves every text "".
    void SetLanguage(std::string_view languageCode);

    bool ContainsKey(std::string_view key) const;
    // The text of the key, or "" (or `defaultVal`) when no table holds it.
    std::string Get(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view defaultVal) const;
    bool TryGetValue(std::string_view key, std::string& strValue) const;
    // The text with its placeholders filled: a template row by name or position, any other
    // row positionally ("{0}", "{1}"). A missing key gives "".
    std::string Format(std::string_view key, const TemplateArgs& args) const;

    // The picture whose asset key is the key's text: none for a missing key or an empty text,
    // and none (after the asset store's error) when no sprite is found there.
    engine::SpritePtr GetSprite(std::string_view key) const;
    // The same, or `defaultSprite` when that gives none.
    engine::SpritePtr GetSprite(std::string_view key, engine::SpritePtr defaultSprite) const;
    // None for an empty path, else the asset store's sprite of that key.
    static engine::SpritePtr LoadSprite(std::string_view path);

    const std::string& usingLangCode() const { return usingLanguage_; }
    const std::vector<std::shared_ptr<const LocalizationTable>>& Tables() const { return tables_; }

    // The text of a row for a language code; an unknown code logs one error and gives "".
    static const std::string& GetText(const LocalizationData& row, std::string_view languageCode);

private:
    struct Cached {
        const std::string* text;  // points into a row of one of `tables`
        bool smart;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    void MakeCache(std::string_view languageCode, const LocalizationTable& table);
    void MakeCache(std::string_view languageCode);
    const Cached* Find(std::string_view key) const;

    std::unordered_map<std::string, Cached, KeyHash, std::equal_to<>> cachedData_;
    std::vector<std::shared_ptr<const LocalizationTable>> tables_;
    std::string usingLanguage_;
};

}  // namespace solvane
