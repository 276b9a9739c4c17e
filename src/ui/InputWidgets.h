#pragma once
// A count picker kept in step across a slider, a numeric field and plus and minus buttons, and the
// rarity stars with the pop-in animation of a refined soldier, and the talk screens' speech bubble.
#include <functional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class MessageAnimation;

class NumberInputUI : public engine::Behaviour {
public:
    engine::InputField* inpNumField = nullptr;
    engine::Slider* slider = nullptr;

    // Subscribes the field's and the slider's changes (what the scene's bindings do).
    void BindEvents();
    // The range 0 .. min(itemNum, maxNum), starting at `initialValue` clamped to it.
    void Setup(int initialValue, int itemNum, int maxNum = 0);
    void OnChangeInputField();
    void OnChangeSlider();
    void OnClickPlusBtn();
    void OnClickMinusBtn();
    // The field's number; 0 when it does not parse.
    int GetValue() const;
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    void SetAction(std::function<void(int)> action) { onAfterChangeAction_ = std::move(action); }

private:
    void Step(int delta);

    int minValue_ = 0;
    int maxValue_ = 0;
    std::function<void(int)> onAfterChangeAction_;
};

class RarityStarUI : public engine::Behaviour {
public:
    // Left to right; its length is the number of star slots.
    std::vector<engine::Image*> starImages;

    // One star for `Trash` up to six for `God`.
    void Setup(RarityType type);
    // Places the refined stars, centred over the slots and bent into an arc by `offsetY`, each
    // hidden until it pops in; returns the animation and its length (0.4 s a star).
    std::pair<float, engine::Sequence> UpdateRefineStar(RarityType type, float basePosX,
                                                        float offsetY);
};

// The bubble of the talk screens: the first line comes in with the message animation, each later
// one slides the shown line out and itself in.
class SpeechBubbleUI : public engine::Behaviour {
public:
    MessageAnimation* messageAnimation = nullptr;
    engine::Text* textUI = nullptr;
    // A line is shown (after `Setup` the emptied text counts as one, so the first line slides in).
    bool existsText = false;

    void Setup();
    void ShowWindow();
    void HideInstantly();
    void HideWindow();
    bool IsHidden() const;
    void ShowText(const std::string& text);
};

}  // namespace solvane
