/*
 * Keeps one hash entry per key that points at the row text for the language in use, so the getters
 * probe the hash and do not compare language codes. Adding a table or changing the language goes
 * through MakeCache, which fills the entries that Find later reads for the text, format and sprite
 * getters. The entries hold raw pointers into the rows, and the shared pointers in tables_ keep
 * those rows alive.
 */
#include "foundation/scene/LocalizationLookUpTable.h"

#include "engine/Log.h"
#include "foundation/scene/SpriteLoader.h"

namespace solvane {

void LocalizationLookUpTable::AddLocalizationTable(
    std::shared_ptr<const LocalizationTable> newTable) {
    if (!newTable) return;
    tables_.push_back(std::move(newTable));
    // The parameter was moved from in the push, so the table is read back through tables_. Caching
    // it last lets its rows win over equal keys of earlier tables.
    MakeCache(usingLanguage_, *tables_.back());
}

void LocalizationLookUpTable::SetLanguage(std::string_view languageCode) {
    usingLanguage_ = std::string(languageCode);
    MakeCache(usingLanguage_);
}

const std::string& LocalizationLookUpTable::GetText(const LocalizationData& row,
                                                    std::string_view languageCode) {
    if (languageCode == "ja") return row.ja;
    if (languageCode == "en") return row.en;
    if (languageCode == "ko") return row.ko;
    if (languageCode == "zh-cn") return row.zh_cn;
    if (languageCode == "zh-tw") return row.zh_tw;
    engine::Log::ErrorF("指定の言語コードは存在しません: {}", languageCode);
    // Callers keep the address of the returned string in the cache, so the fallback must be static
    // and not a local.
    static const std::string empty;
    return empty;
}

void LocalizationLookUpTable::MakeCache(std::string_view languageCode,
                                        const LocalizationTable& table) {
    // With an empty code the cache stays as it is, so tables added before a language is set wait
    // in tables_ until SetLanguage walks them all.
    if (languageCode.empty()) return;
    for (const LocalizationData& row : table.rows) {
        const Cached entry{&GetText(row, languageCode), row.smart};
        // The transparent hash lets the probe use a view; a std::string key is built only when the
        // key is new.
        auto it = cachedData_.find(std::string_view(row.key));
        if (it != cachedData_.end()) {
            it->second = entry;
        } else {
            cachedData_.emplace(row.key, entry);
        }
    }
}

void LocalizationLookUpTable::MakeCache(std::string_view languageCode) {
    // The cache is not emptied first: every key stays, and the later tables overwrite it.
    for (const auto& table : tables_) MakeCache(languageCode, *table);
}

const LocalizationLookUpTable::Cached* LocalizationLookUpTable::Find(std::string_view key) const {
    auto it = cachedData_.find(key);
    return it == cachedData_.end() ? nullptr : &it->second;
}

bool LocalizationLookUpTable::ContainsKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string LocalizationLookUpTable::Get(std::string_view key) const {
    return Get(key, {});
}

std::string LocalizationLookUpTable::Get(std::string_view key, std::string_view defaultVal) const {
    const Cached* entry = Find(key);
    return entry ? *entry->text : std::string(defaultVal);
}

bool LocalizationLookUpTable::TryGetValue(std::string_view key, std::string& strValue) const {
    const Cached* entry = Find(key);
    // The output is overwritten on a miss too, so a caller's earlier value does not survive as a
    // default.
    strValue = entry ? *entry->text : std::string();
    return entry != nullptr;
}

std::string LocalizationLookUpTable::Format(std::string_view key, const TemplateArgs& args) const {
    const Cached* entry = Find(key);
    if (!entry) return {};
    // The row's smart flag, copied into the entry by MakeCache, picks the formatter.
    return entry->smart ? TextTemplate::Format(*entry->text, args)
                        : TextTemplate::FormatPositional(*entry->text, args);
}

engine::SpritePtr LocalizationLookUpTable::GetSprite(std::string_view key) const {
    const Cached* entry = Find(key);
    if (!entry || entry->text->empty()) return nullptr;
    return LoadSprite(*entry->text);
}

engine::SpritePtr LocalizationLookUpTable::GetSprite(std::string_view key,
                                                     engine::SpritePtr defaultSprite) const {
    engine::SpritePtr sprite = GetSprite(key);
    return sprite ? sprite : defaultSprite;
}

engine::SpritePtr LocalizationLookUpTable::LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    return SpriteLoader::Load(path);
}

}  // namespace solvane
