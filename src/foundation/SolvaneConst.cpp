/*
 * Supplies the game's page addresses, a few table sizes and the resolution pair for each graphics
 * quality. The addresses come from a JSON asset that is read on the first request and then served
 * from a cache shared by all the address getters, until ReloadLinks empties it. The sizes are
 * derived from the enumerations' member tables, so they follow when a member is added.
 */
#include "foundation/SolvaneConst.h"

#include <iterator>
#include <optional>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {
namespace {

// The addresses read from the asset; a field that could not be read stays empty.
struct Links {
    std::string androidStore;
    std::string iosStore;
    std::string discord;
    std::string twitter;
    std::string twitterEn;
    std::string privacyJa;
    std::string privacyEn;
};

// A missing or non-text field is logged and gives an empty string, so one bad entry does not cost
// the other addresses.
std::string ReadLink(const engine::Json& doc, const char* field) {
    auto it = doc.find(field);
    if (it == doc.end()) {
        engine::Log::ErrorF("{}: the page address \"{}\" is missing", SolvaneConst::LinksAssetKey,
                            field);
        return {};
    }
    if (!it->is_string()) {
        engine::Log::ErrorF("{}: the page address \"{}\" is not a text",
                            SolvaneConst::LinksAssetKey, field);
        return {};
    }
    return it->get<std::string>();
}

// The cache is a function-local static, built on first use, so it is ready even when called during
// static initialization. An empty optional means not loaded yet, which differs from loaded with
// empty addresses.
std::optional<Links>& LinksCache() {
    static std::optional<Links> links;
    return links;
}

const Links& GetLinks() {
    auto& cache = LinksCache();
    if (!cache) {
        Links links;
        engine::JsonPtr doc = engine::Assets::LoadData(SolvaneConst::LinksAssetKey);
        // A null document skips both branches, leaving every address empty without a further
        // message from here.
        if (doc && !doc->is_object()) {
            engine::Log::ErrorF("{}: the settings are not an object", SolvaneConst::LinksAssetKey);
        } else if (doc) {
            links.androidStore = ReadLink(*doc, "AndroidStoreURL");
            links.iosStore = ReadLink(*doc, "iOSStoreURL");
            links.discord = ReadLink(*doc, "DiscordURL");
            links.twitter = ReadLink(*doc, "TwitterURL");
            links.twitterEn = ReadLink(*doc, "TwitterURL_en");
            links.privacyJa = ReadLink(*doc, "PrivacyPolicyURL_ja");
            links.privacyEn = ReadLink(*doc, "PrivacyPolicyURL_en");
        }
        // Stored even when loading failed, so the asset is not read, nor its errors logged, again
        // on every getter call; another try needs ReloadLinks.
        cache = std::move(links);
    }
    return *cache;
}

}  // namespace

// This and the getters below return references into the cache, valid only until ReloadLinks; copy
// the text to keep it longer.
const std::string& SolvaneConst::AndroidStoreURL() {
    return GetLinks().androidStore;
}
const std::string& SolvaneConst::iOSStoreURL() {
    return GetLinks().iosStore;
}
const std::string& SolvaneConst::DiscordURL() {
    return GetLinks().discord;
}
const std::string& SolvaneConst::TwitterURL() {
    return GetLinks().twitter;
}
const std::string& SolvaneConst::TwitterURL_en() {
    return GetLinks().twitterEn;
}

const std::string& SolvaneConst::PrivacyPolicyURL_ja() {
    return GetLinks().privacyJa;
}
const std::string& SolvaneConst::PrivacyPolicyURL_en() {
    return GetLinks().privacyEn;
}

void SolvaneConst::ReloadLinks() {
    // The asset is not read here but by the next getter call.
    LinksCache().reset();
}

// None (-1) has no per-kind entry.
const int SolvaneConst::ChestTypeNumber =
    static_cast<int>(std::size(EnumInfo<ChestSampleType>::members)) - 1;
// Counts every member, with none left out, unlike the chest count above.
const int SolvaneConst::RarityNumber = static_cast<int>(std::size(EnumInfo<RarityType>::members));

const std::map<GraphicsQualityMode, std::pair<int, int>>&
SolvaneConst::GraphicsQualitySettingDict() {
    static const std::map<GraphicsQualityMode, std::pair<int, int>> dict = {
        {GraphicsQualityMode::Low, {540, 960}},
        {GraphicsQualityMode::Middle, {720, 1280}},
        {GraphicsQualityMode::High, {1080, 1920}},
    };
    return dict;
}

std::pair<int, int> SolvaneConst::GetGraphicsQualitySettingOrDefault(GraphicsQualityMode mode) {
    const auto& dict = GraphicsQualitySettingDict();
    auto it = dict.find(mode);
    // A mode outside the table gets the same pair as Middle.
    if (it == dict.end()) return {720, 1280};
    return it->second;
}

}  // namespace solvane
