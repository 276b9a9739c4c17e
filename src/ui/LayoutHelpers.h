#pragma once
// Small helpers that screens put on their elements: rows and grids that place only their active
// children, centred on the parent's origin, and a text that steps its font size down when its
// text does not fit its rectangle.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"

namespace solvane {

// A row of the active children centred on x = 0 with `interval` between neighbours; inactive
// children keep their place, y is left alone.
class SimpleCenterLayout : public engine::Behaviour {
public:
    float interval = 1;
    std::vector<engine::RectTransform*> children;

    void UpdateLayout(std::vector<engine::RectTransform*> newChildren);
    void UpdateLayout();
    float GetInterval() const { return interval; }
    int GetCurrentActiveCount() const { return currentActiveCount_; }

private:
    int currentActiveCount_ = 0;
};

// A grid of the active children, `horizontalCount` columns, centred as a whole; a last row that
// is not full starts at the left column.
class SimpleGridLayout : public engine::Behaviour {
public:
    int horizontalCount = 2;
    float intervalX = 1;
    float intervalY = 1;
    std::vector<engine::RectTransform*> children;

    void UpdateLayout();
    int GetCurrentActiveCount() const { return currentActiveCount_; }

private:
    int currentActiveCount_ = 0;
};

enum class AutoTextSizeType { None = -1, Default = 0, Small = 1, VerySmall = 2 };

// The font sizes of an auto-sized text by how much its text overflows: an entry applies when its
// threshold is above the ratio of the text's preferred height to its rectangle's height.
class AutoSizeAdjustedTextSettings {
public:
    struct EachTextSettings {
        float threshold = 1;
        float fontSize = 22;
    };
    static constexpr EachTextSettings DefaultSettings{1, 22};

    std::vector<EachTextSettings> sizeType2settings;

    // The entry of a type; out of range: the first entry, or the defaults when there is none.
    EachTextSettings Get(AutoTextSizeType type) const;
};

class AutoSizeAdjustedText : public engine::UIBehaviour {
public:
    engine::RectTransform* rect = nullptr;
    engine::Text* text = nullptr;
    AutoSizeAdjustedTextSettings settings;

    // An equal text changes nothing.
    void SetText(const std::string& msg);
    // The rectangle's size changed: the size is adjusted again unless neither the rectangle's
    // height nor the text's preferred height moved since the last adjustment.
    void OnRectTransformDimensionsChange() override;
    AutoTextSizeType currentType() const { return currentType_; }

private:
    void AdjustFontSize();
    float RectHeight() const;

    AutoTextSizeType currentType_ = AutoTextSizeType::None;
    float tmpHeight_ = 0;
    float tmpRectHeight_ = 0;
};

// Phones keep the canvas's width, tablets its height: the scaler matches the screen height (1)
// on a tablet and the width (0) otherwise, at creation and whenever asked again.
class TabletMatching : public engine::Behaviour {
public:
    engine::CanvasScaler* _canvasScaler = nullptr;

    void AdjustMatchWidthOrHeight();

protected:
    void Awake() override { AdjustMatchWidthOrHeight(); }
};

// Switches a component on when it is created, so the scene can leave it off and still start it.
class EnableOnAwake : public engine::Behaviour {
public:
    engine::Behaviour* targetComponent = nullptr;

protected:
    void Awake() override;
};

// A text button showing an id; a tap copies the id to the clipboard and says so in the middle
// toast.
class IdButton : public engine::Behaviour {
public:
    std::string copiedMessageKey = "copy-to-clipboard-userid";
    engine::Text* idText = nullptr;

    void UpdateUI(const std::string& newText);
    void OnClick();
};

}  // namespace solvane
