#include "foundation/scene/LocalizationManager.h"

#include "foundation/BigInteger.h"

namespace solvane {

void LocalizationManager::Awake() {
    SceneSingleton<LocalizationManager>::Awake();
    // A duplicate is on its way out; it sets nothing up.
    if (!IsSingletonInstance()) return;
    // Large numbers read in myriad units while the language in use is Japanese.
    BigInteger::SetJapaneseQuery([] {
        return LocalizationManager::Exists() &&
               LocalizationManager::Instance()->usingLangCode() == "ja";
    });
    if (setupOnCreate) Setup();
    if (setDefaultLanguageOnCreate) SetLanguage(defaultLanguage);
}

const std::string& LocalizationManager::usingLangCode() const {
    static const std::string none;
    return _lookUpTable ? _lookUpTable->usingLangCode() : none;
}

void LocalizationManager::Setup() {
    _lookUpTable = std::make_unique<LocalizationLookUpTable>();
    for (const auto& table : tables) _lookUpTable->AddLocalizationTable(table);
}

void LocalizationManager::AddTable(std::shared_ptr<const LocalizationTable> table) {
    if (!_lookUpTable) Setup();
    _lookUpTable->AddLocalizationTable(std::move(table));
}

void LocalizationManager::SetLanguage(std::string_view languageCode) {
    if (!_lookUpTable) Setup();
    _lookUpTable->SetLanguage(languageCode);
}

bool LocalizationManager::ContainsKey(std::string_view key) const {
    return _lookUpTable && _lookUpTable->ContainsKey(key);
}

std::string LocalizationManager::Get(std::string_view key) const {
    return _lookUpTable ? _lookUpTable->Get(key) : std::string();
}

std::string LocalizationManager::Get(std::string_view key, std::string_view defaultVal) const {
    return _lookUpTable ? _lookUpTable->Get(key, defaultVal) : std::string(defaultVal);
}

bool LocalizationManager::TryGetValue(std::string_view key, std::string& value) const {
    if (!_lookUpTable) {
        value.clear();
        return false;
    }
    return _lookUpTable->TryGetValue(key, value);
}

std::string LocalizationManager::Format(std::string_view key, const TemplateArgs& args) const {
    return _lookUpTable ? _lookUpTable->Format(key, args) : std::string();
}

engine::SpritePtr LocalizationManager::GetSprite(std::string_view key) const {
    return _lookUpTable ? _lookUpTable->GetSprite(key) : nullptr;
}

engine::SpritePtr LocalizationManager::GetSprite(std::string_view key,
                                                 engine::SpritePtr defaultSprite) const {
    return _lookUpTable ? _lookUpTable->GetSprite(key, std::move(defaultSprite)) : defaultSprite;
}

}  // namespace solvane
