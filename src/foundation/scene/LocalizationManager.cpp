/*
 * Places one LocalizationLookUpTable behind a scene singleton and forwards the text and sprite
 * calls to it. The look-up table is created by Setup, either in Awake or on the first AddTable or
 * SetLanguage. The const look-ups do not create it and answer as if the key were missing.
 */
#include "foundation/scene/LocalizationManager.h"

#include "foundation/BigInteger.h"

namespace solvane {

void LocalizationManager::Awake() {
    // The base step runs first because the singleton test below depends on it.
    SceneSingleton<LocalizationManager>::Awake();
    // A duplicate is on its way out; it sets nothing up.
    if (!IsSingletonInstance()) return;
    // Large numbers read in myriad units while the language in use is Japanese.
    BigInteger::SetJapaneseQuery([] {
        // The lambda captures nothing and tests Exists on each call, so it can stay registered
        // after this manager is gone. It then answers false.
        return LocalizationManager::Exists() &&
               LocalizationManager::Instance()->usingLangCode() == "ja";
    });
    if (setupOnCreate) Setup();
    // With setupOnCreate off, this call still builds the look-up table, since SetLanguage runs
    // Setup when there is none.
    if (setDefaultLanguageOnCreate) SetLanguage(defaultLanguage);
}

const std::string& LocalizationManager::usingLangCode() const {
    static const std::string none;
    return lookUpTable_ ? lookUpTable_->usingLangCode() : none;
}

void LocalizationManager::Setup() {
    // A repeated Setup replaces the old look-up table, and with it the chosen language and what
    // AddTable added, because AddTable does not write to `tables`. SetLanguage has to follow
    // before texts resolve again.
    lookUpTable_ = std::make_unique<LocalizationLookUpTable>();
    for (const auto& table : tables) lookUpTable_->AddLocalizationTable(table);
}

void LocalizationManager::AddTable(std::shared_ptr<const LocalizationTable> table) {
    // Setting up first puts the scene's tables ahead of the new one, so the new table's rows
    // override equal keys.
    if (!lookUpTable_) Setup();
    lookUpTable_->AddLocalizationTable(std::move(table));
}

void LocalizationManager::SetLanguage(std::string_view languageCode) {
    if (!lookUpTable_) Setup();
    lookUpTable_->SetLanguage(languageCode);
}

bool LocalizationManager::ContainsKey(std::string_view key) const {
    return lookUpTable_ && lookUpTable_->ContainsKey(key);
}

std::string LocalizationManager::Get(std::string_view key) const {
    return lookUpTable_ ? lookUpTable_->Get(key) : std::string();
}

std::string LocalizationManager::Get(std::string_view key, std::string_view defaultVal) const {
    return lookUpTable_ ? lookUpTable_->Get(key, defaultVal) : std::string(defaultVal);
}

bool LocalizationManager::TryGetValue(std::string_view key, std::string& value) const {
    if (!lookUpTable_) {
        // Clearing matches what the look-up table does with a missing key.
        value.clear();
        return false;
    }
    return lookUpTable_->TryGetValue(key, value);
}

std::string LocalizationManager::Format(std::string_view key, const TemplateArgs& args) const {
    return lookUpTable_ ? lookUpTable_->Format(key, args) : std::string();
}

engine::SpritePtr LocalizationManager::GetSprite(std::string_view key) const {
    return lookUpTable_ ? lookUpTable_->GetSprite(key) : nullptr;
}

engine::SpritePtr LocalizationManager::GetSprite(std::string_view key,
                                                 engine::SpritePtr defaultSprite) const {
    return lookUpTable_ ? lookUpTable_->GetSprite(key, std::move(defaultSprite)) : defaultSprite;
}

}  // namespace solvane
