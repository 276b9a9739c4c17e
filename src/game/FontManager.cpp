/*
 * Rebuilds the font fallback chain for a language: the number font falls back to the base font,
 * which falls back to that language's fonts.
 */
#include "app/FontManager.h"

#include <algorithm>

namespace solvane {

void FontManager::SetLanguage(std::string_view languageCode) {
    isSetup = true;
    if (baseFontAsset) {
        baseFontAsset->fallbackFontTable.clear();
        std::vector<std::string> added;
        for (const Lang2FontData& entry : fontTable) {
            if (entry.langCode != languageCode) continue;
            for (const FontAssetWithPath& font : entry.fallbackFontAssets) {
                // Fonts are compared by path, so one listed twice for the language is added once,
                // at its first place.
                if (std::find(added.begin(), added.end(), font.path) != added.end()) continue;
                if (!font.asset) continue;
                baseFontAsset->fallbackFontTable.push_back(font.asset);
                added.push_back(font.path);
            }
        }
    }
    if (numberFontAsset) {
        numberFontAsset->fallbackFontTable.clear();
        if (baseFontAsset) numberFontAsset->fallbackFontTable.push_back(baseFontAsset);
    }
}

}  // namespace solvane
