#pragma once
// A UI text: plain or rich (see RichText.h), in a font with fallbacks, a size in points (or
// sized automatically between a minimum and a maximum to fit the rectangle), aligned and
// wrapped in its rectangle. It reports its preferred size to layouts and finds the link under
// a screen point.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextLinkInfo {
    std::string id;
    std::string text;
    int firstGlyph = 0;  // in the layout's glyphs
    int glyphCount = 0;
};

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The same written into the text's own storage: no allocation once it has held a text as
    // long (a recycled cell showing another row's texts).
    void AssignText(std::string_view text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    bool enableWordWrapping() const { return wrap_; }
    void SetEnableWordWrapping(bool v);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);
    bool enableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool v);
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float v);
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float v);
    // The size in use: the font size, or the one auto sizing chose.
    float resolvedFontSize() const;

    const std::vector<TextRun>& runs() const;
    // The text as shown, without markup.
    std::string GetParsedText() const;
    // The characters placed in the rectangle (the element's own space).
    const TextLayoutResult& layout() const;
    const std::vector<TextLinkInfo>& linkInfo() const;

    // The index in linkInfo() of the link under a screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera = nullptr) const;
    // The id of that link; empty when there is none.
    std::string LinkIdAt(Vector2 screenPoint, const Camera* camera = nullptr) const;

    // Unwrapped width, and height when wrapped at the current width, at the font size.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    bool layoutEnabled() const override { return isActiveAndEnabled(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Changed();
    TextLayoutSettings Settings(float size, Rect rect, bool wrap) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 14;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool autoSize_ = false;
    float fontSizeMin_ = 10;
    float fontSizeMax_ = 72;

    // Caches, rebuilt when something they depend on changes.
    mutable bool runsStale_ = true;
    mutable std::vector<TextRun> runs_;
    mutable std::vector<TextLinkInfo> links_;
    mutable bool layoutStale_ = true;
    mutable Rect layoutRect_;
    mutable float usedSize_ = 14;
    mutable TextLayoutResult layout_;
    mutable bool preferredStale_ = true;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeight_ = 0;
    mutable float preferredHeightFor_ = -1;  // the width preferredHeight_ was measured at
};

}  // namespace engine
