/*
 * Keeps a text's settings and derives from them, on demand, its runs, its placed glyphs with their
 * links, and its preferred size. Setters only mark these caches stale, through Changed; the const
 * getters rebuild them when asked, runs first, then the layout, then the links read off the
 * glyphs. Mesh building and link hit tests read the same layout, so what is drawn and what is hit
 * agree. The links and the size in use are current only after layout() has run.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"

namespace engine {

// Leaves runsStale_ alone, since only the text and the rich-text switch affect parsing; the
// setters of those two mark it themselves.
void Text::Changed() {
    layoutStale_ = true;
    preferredStale_ = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsStale_ = true;
    Changed();
}
void Text::AssignText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    runsStale_ = true;
    Changed();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed();
}
void Text::SetFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    Changed();
}
void Text::SetFontStyle(FontStyle s) {
    style_ = s;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}
void Text::SetSupportRichText(bool v) {
    richText_ = v;
    runsStale_ = true;
    Changed();
}
void Text::SetEnableWordWrapping(bool v) {
    wrap_ = v;
    Changed();
}
void Text::SetLineSpacing(float v) {
    lineSpacing_ = v;
    Changed();
}
void Text::SetEnableAutoSizing(bool v) {
    autoSize_ = v;
    Changed();
}
void Text::SetFontSizeMin(float v) {
    fontSizeMin_ = std::max(0.0f, v);
    Changed();
}
void Text::SetFontSizeMax(float v) {
    fontSizeMax_ = std::max(0.0f, v);
    Changed();
}

const std::vector<TextRun>& Text::runs() const {
    if (!runsStale_) return runs_;
    runsStale_ = false;
    if (richText_ && text_.find('<') != std::string::npos) {
        runs_ = RichText::Parse(text_);
        return runs_;
    }
    // Without markup the text is one plain run, written into the kept one: a text no longer
    // than one shown before allocates nothing.
    if (text_.empty()) {
        runs_.clear();
        return runs_;
    }
    // A single run is reused whatever it held, so its markup fields must be reset below; a color
    // or link left from earlier markup would otherwise show on plain text.
    if (runs_.size() != 1) {
        runs_.clear();
        runs_.emplace_back();
    }
    TextRun& run = runs_.front();
    run.text.assign(text_);
    run.color.reset();
    run.size = {};
    run.bold = run.italic = run.superscript = false;
    run.link.clear();
    return runs_;
}

std::string Text::GetParsedText() const {
    std::string out;
    for (const auto& r : runs()) out += r.text;
    return out;
}

TextLayoutSettings Text::Settings(float size, Rect rect, bool wrap) const {
    TextLayoutSettings s;
    s.font = font_ ? font_.get() : Font::Default().get();
    s.fontSize = size;
    s.bold = style_ == FontStyle::Bold || style_ == FontStyle::BoldAndItalic;
    s.rect = rect;
    s.alignment = alignment_;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing_;
    return s;
}

const TextLayoutResult& Text::layout() const {
    const RectTransform* rt = rectTransform();
    const Rect rect = rt ? rt->rect() : Rect();
    // The stale flag is set only by Changed, so a resize is caught by comparing the rectangle with
    // the one last laid out in.
    if (!layoutStale_ && rect == layoutRect_) return layout_;
    layoutStale_ = false;
    layoutRect_ = rect;
    const auto& r = runs();
    usedSize_ = fontSize_;
    if (autoSize_) {
        // The largest whole size from the maximum down that fits, else the minimum.
        const float lo = std::min(fontSizeMin_, fontSizeMax_),
                    hi = std::max(fontSizeMin_, fontSizeMax_);
        usedSize_ = lo;
        // With limits 10 and 20.5 this tries 20, 19 and so on down to 10. Each step is a full
        // layout, as the wrapping changes with the size.
        for (float size = std::floor(hi); size >= lo; size -= 1) {
            LayoutText(r, Settings(size, rect, wrap_), layout_);
            if (layout_.Fits(rect)) {
                usedSize_ = size;
                break;
            }
        }
    }
    // This is the only layout when auto sizing is off. After a search where nothing fitted,
    // layout_ holds the last size tried, not always the minimum: limits 10.5 and 20 end the search
    // at 11.
    LayoutText(r, Settings(usedSize_, rect, wrap_), layout_);

    links_.clear();
    for (std::size_t i = 0; i < layout_.glyphs.size(); ++i) {
        const TextRun& run = r[static_cast<std::size_t>(layout_.glyphs[i].run)];
        if (run.link.empty()) continue;
        // A link grows only while its glyphs are adjacent and share the id. Line breaks are not
        // glyphs, so a link over two lines stays one entry; the same id used again after other
        // text starts a new one.
        const bool continues =
            !links_.empty() &&
            links_.back().firstGlyph + links_.back().glyphCount == static_cast<int>(i) &&
            links_.back().id == run.link;
        if (!continues) links_.push_back(TextLinkInfo{run.link, {}, static_cast<int>(i), 0});
        ++links_.back().glyphCount;
        const char32_t c = layout_.glyphs[i].character;
        // Back to UTF-8 for the link's text.
        AppendUtf8(links_.back().text, c);
    }
    return layout_;
}

float Text::resolvedFontSize() const {
    layout();
    return usedSize_;
}

const std::vector<TextLinkInfo>& Text::linkInfo() const {
    layout();
    return links_;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local))
        return -1;
    // The call refreshes links_ as well, so it must come before links_ is read.
    const auto& lay = layout();
    const auto& links = links_;
    for (std::size_t l = 0; l < links.size(); ++l)
        for (int g = links[l].firstGlyph; g < links[l].firstGlyph + links[l].glyphCount; ++g) {
            const Rect& b = lay.glyphs[static_cast<std::size_t>(g)].box;
            if (local.x >= b.xMin() && local.x <= b.xMax() && local.y >= b.yMin() &&
                local.y <= b.yMax())
                return static_cast<int>(l);
        }
    return -1;
}

std::string Text::LinkIdAt(Vector2 screenPoint, const Camera* camera) const {
    const int i = FindIntersectingLink(screenPoint, camera);
    return i < 0 ? std::string{} : links_[static_cast<std::size_t>(i)].id;
}

float Text::preferredWidth() const {
    if (preferredStale_) {
        preferredStale_ = false;
        // Resets the height cache too: both share preferredStale_, and this is the one place that
        // clears it.
        preferredHeightFor_ = -1;
        preferredWidth_ = LayoutText(runs(), Settings(fontSize_, Rect(0, 0, 0, 0), false)).width;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const Rect rect = rt ? rt->rect() : Rect();
    preferredWidth();  // brings the cache up to date
    // Height depends on the wrapping width, so a change of the rectangle's height alone keeps the
    // cached value.
    if (preferredHeightFor_ != rect.width) {
        preferredHeightFor_ = rect.width;
        preferredHeight_ = LayoutText(runs(), Settings(fontSize_, rect, wrap_)).height;
    }
    return preferredHeight_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const auto& lay = layout();
    const auto& r = runs();
    const Color base = color();
    for (const LaidGlyph& g : lay.glyphs) {
        if (g.character == U' ') continue;
        const auto& run = r[static_cast<std::size_t>(g.run)];
        Color c = base;
        if (run.color) {
            const std::uint32_t v = *run.color;
            // The packed color has red in the top byte and alpha in the lowest: 0xFF000080 gives
            // red 1 and alpha 128/255, about 0.5, times the text's own alpha, so fading the text
            // fades colored runs too.
            c = Color(static_cast<float>((v >> 24) & 0xff) / 255.0f,
                      static_cast<float>((v >> 16) & 0xff) / 255.0f,
                      static_cast<float>((v >> 8) & 0xff) / 255.0f,
                      static_cast<float>(v & 0xff) / 255.0f * base.a);
        }
        const Color32 c32 = Color32::FromColor(c);
        const Rect& b = g.box;
        const UIVertex q[4] = {{Vector3(b.xMin(), b.yMin(), 0), c32, Vector2(0, 0)},
                               {Vector3(b.xMin(), b.yMax(), 0), c32, Vector2(0, 1)},
                               {Vector3(b.xMax(), b.yMax(), 0), c32, Vector2(1, 1)},
                               {Vector3(b.xMax(), b.yMin(), 0), c32, Vector2(1, 0)}};
        vh.AddUIVertexQuad(q);
    }
}

}  // namespace engine
