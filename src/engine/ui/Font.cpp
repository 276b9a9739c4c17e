/*
 * Picks the font that draws a character and holds the metrics that measure text. FontFor searches
 * the font and its fallbacks depth first, and falls back to the font itself. The metrics object is
 * shared by all fonts and can be swapped at run time.
 */
#include "engine/ui/Font.h"

namespace engine {
namespace {

class HeadlessMetrics final : public IFontMetrics {
public:
    float Advance(const Font&, char32_t c, float size, bool bold) const override {
        // A bold wide character at size 20 advances 20 * 1 * 1.05 = 21, a regular narrow one 10.
        return size * (IsWideCharacter(c) ? 1.0f : 0.5f) * (bold ? 1.05f : 1.0f);
    }
    float LineHeight(const Font&, float size) const override { return size * 1.2f; }
};

std::shared_ptr<IFontMetrics>& Metrics() {
    static std::shared_ptr<IFontMetrics> m = std::make_shared<HeadlessMetrics>();
    return m;
}

}  // namespace

std::shared_ptr<Font> Font::Create(std::string name, std::vector<Range> coverage) {
    auto f = std::make_shared<Font>();
    f->name_ = std::move(name);
    f->coverage_ = std::move(coverage);
    return f;
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = Create("Default");
    return font;
}

bool Font::HasCharacter(char32_t c) const {
    if (coverage_.empty()) return true;
    for (const auto& [lo, hi] : coverage_)
        if (c >= lo && c <= hi) return true;
    return false;
}

void Font::AddFallback(std::shared_ptr<Font> font) {
    // Only null and a direct self-reference are refused; longer loops are cut by the depth limit
    // in Search.
    if (font && font.get() != this) fallbacks_.push_back(std::move(font));
}

const Font* Font::Search(char32_t c, int depth) const {
    if (HasCharacter(c)) return this;
    if (depth > 8) return nullptr;  // fallback chains that loop back end here
    for (const auto& f : fallbacks_)
        if (const Font* found = f->Search(c, depth + 1)) return found;
    return nullptr;
}

const Font* Font::FontFor(char32_t c) const {
    const Font* f = Search(c, 0);
    return f ? f : this;
}

void Font::SetMetrics(std::shared_ptr<IFontMetrics> metrics) {
    // Null brings the headless metrics back. The replaced object may be destroyed here, so don't
    // keep a reference from metrics() across this call.
    Metrics() = metrics ? std::move(metrics) : std::make_shared<HeadlessMetrics>();
}

const IFontMetrics& Font::metrics() {
    return *Metrics();
}

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace engine
