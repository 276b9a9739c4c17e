#pragma once
// Fonts of UI texts: a name, the characters the font has (all of them when no ranges are
// given) and fallback fonts tried in order for characters it lacks. How wide characters are is
// asked of the font metrics: the headless ones give every narrow character half the size and
// every wide (East Asian) character the full size; the window back end installs real ones.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Utf8.h"

namespace engine {

class Font;

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(const Font& font, char32_t c, float size, bool bold) const = 0;
    virtual float LineHeight(const Font& font, float size) const = 0;
};

class Font {
public:
    using Range = std::pair<char32_t, char32_t>;  // both ends included

    static std::shared_ptr<Font> Create(std::string name, std::vector<Range> coverage = {});
    // A font with every character, used when a text has none.
    static const std::shared_ptr<Font>& Default();

    const std::string& name() const { return name_; }
    bool HasCharacter(char32_t c) const;
    const std::vector<std::shared_ptr<Font>>& fallbacks() const { return fallbacks_; }
    void AddFallback(std::shared_ptr<Font> font);
    // The font that draws a character: this one, else the first fallback (searched depth first)
    // that has it, else this one (a missing glyph).
    const Font* FontFor(char32_t c) const;

    static void SetMetrics(std::shared_ptr<IFontMetrics> metrics);
    static const IFontMetrics& metrics();

private:
    const Font* Search(char32_t c, int depth) const;
    std::string name_;
    std::vector<Range> coverage_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
};

// East Asian wide and full-width characters.
bool IsWideCharacter(char32_t c);

}  // namespace engine
