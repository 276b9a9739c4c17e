#pragma once
// The fonts per language: each language change rebuilds the fallback lists of the base font
// from the table (entries of that language, in order, each font path once) and makes the base
// font the number font's only fallback.
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// A font of the rich-text renderer, as far as fallbacks go.
struct FontAsset {
    std::string name;
    std::vector<const FontAsset*> fallbackFontTable;
};

struct FontAssetWithPath {
    std::string path;  // the asset's identity
    const FontAsset* asset = nullptr;
};

struct Lang2FontData {
    std::string langCode;
    std::vector<FontAssetWithPath> fallbackFontAssets;
};

class FontManager {
public:
    void Setup() { isSetup = true; }
    void SetLanguage(std::string_view languageCode);

    std::string defaultLangCode = "en";
    FontAsset* baseFontAsset = nullptr;
    FontAsset* numberFontAsset = nullptr;
    std::vector<Lang2FontData> fontTable;
    bool isSetup = false;
};

}  // namespace solvane
