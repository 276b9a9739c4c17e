/*
 * Keeps a number picker's field and slider in agreement, lays out and animates rarity stars, and
 * drives a speech bubble. In the picker the field's text is the value: slider moves and button
 * steps are written into it first, then one handler parses, clamps, mirrors the result to the
 * slider and reports it. That handler writes back without notifying, so the two controls don't
 * trigger each other in a loop. The star code takes its sprites from the shared define manager and
 * tolerates its absence.
 */
#include "ui/InputWidgets.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "app/DefineManager.h"
#include "app/Main.h"
#include "app/screens/Audio.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// The whole text as an integer (a sign allowed); anything else does not parse.
bool ParseInt(const std::string& text, int& out) {
    // std::from_chars accepts a minus but no leading plus, so the plus is skipped by hand.
    // Requiring ptr == end rejects "12a", and a number too large for int comes back as an error.
    // Since "12a" still stores 12 in `out`, callers must go by the return value.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}

void SetStarActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// A null list or an index past its end gives a null sprite instead of an out-of-range read.
engine::SpritePtr SpriteOf(const std::vector<engine::SpritePtr>* sprites, RarityType type) {
    const auto index = static_cast<size_t>(type);
    return sprites && index < sprites->size() ? (*sprites)[index] : nullptr;
}

void PlaySE(const char* key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

}  // namespace

// The listeners capture `this`, so they must not fire after this object is destroyed.
void NumberInputUI::BindEvents() {
    if (inpNumField)
        inpNumField->onValueChanged().AddListener(
            [this](const std::string&) { OnChangeInputField(); });
    if (slider) slider->onValueChanged().AddListener([this](float) { OnChangeSlider(); });
}

void NumberInputUI::Setup(int initialValue, int itemNum, int maxNum) {
    minValue_ = 0;
    maxValue_ = std::min(itemNum, maxNum);
    if (slider) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(maxValue_));
        slider->SetValueWithoutNotify(static_cast<float>(initialValue));
        // Reads the value back from the slider rather than using `initialValue`, so the field
        // starts from what the slider holds.
        if (inpNumField)
            inpNumField->SetTextWithoutNotify(std::to_string(static_cast<int>(slider->value())));
    } else if (inpNumField) {
        inpNumField->SetTextWithoutNotify(std::to_string(initialValue));
    }
    // Runs the common handler once, so the start value is clamped and an action set before this
    // call receives it.
    OnChangeInputField();
}

void NumberInputUI::OnChangeInputField() {
    if (!inpNumField) return;
    int value = 0;
    // Text that doesn't parse, such as an empty field or a lone "-", stays as typed and nothing is
    // reported.
    if (!ParseInt(inpNumField->text(), value)) return;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids. With 0..30, "45" becomes 30; with a negative item count, every number becomes 0.
    value = std::clamp(value, minValue_, std::max(minValue_, maxValue_));
    inpNumField->SetTextWithoutNotify(std::to_string(value));
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(value));
    if (onAfterChangeAction_) onAfterChangeAction_(value);
}

void NumberInputUI::OnChangeSlider() {
    // The cast drops the fraction, and the handler then writes the whole number back: a slider at
    // 3.7 shows 3 and moves to 3.
    if (inpNumField && slider)
        inpNumField->SetTextWithoutNotify(std::to_string(static_cast<int>(slider->value())));
    OnChangeInputField();
}

void NumberInputUI::Step(int delta) {
    if (!inpNumField) return;
    int value = 0;
    if (!ParseInt(inpNumField->text(), value)) return;
    // At the ends of int the step stays put; the change handler clamps it to the range anyway.
    if ((delta > 0 && value == std::numeric_limits<int>::max()) ||
        (delta < 0 && value == std::numeric_limits<int>::min()))
        delta = 0;
    // Uses the notifying setter, unlike the handler, so that the subscribed listener clamps the
    // new number and updates the slider.
    inpNumField->SetText(std::to_string(value + delta));
}

void NumberInputUI::OnClickPlusBtn() {
    Step(1);
}
void NumberInputUI::OnClickMinusBtn() {
    Step(-1);
}

int NumberInputUI::GetValue() const {
    int value = 0;
    return inpNumField && ParseInt(inpNumField->text(), value) ? value : 0;
}

void RarityStarUI::Setup(RarityType type) {
    const DefineManager* define = Mgr::DefineOrNull();
    const engine::SpritePtr sprite = SpriteOf(define ? &define->starSprites : nullptr, type);
    const int count = static_cast<int>(type) + 1;
    for (size_t i = 0; i < starImages.size(); ++i) {
        engine::Image* star = starImages[i];
        if (!star) continue;
        const bool shown = static_cast<int>(i) < count;
        SetStarActive(star->gameObject(), shown);
        if (shown) star->SetSprite(sprite);
    }
}

std::pair<float, engine::Sequence> RarityStarUI::UpdateRefineStar(RarityType type, float basePosX,
                                                                  float offsetY) {
    const DefineManager* define = Mgr::DefineOrNull();
    const engine::SpritePtr sprite = SpriteOf(define ? &define->starRefineSprites : nullptr, type);
    const int slots = static_cast<int>(starImages.size());
    const float w = slots > 0 && starImages[0] && starImages[0]->rectTransform()
                        ? starImages[0]->rectTransform()->rect().width
                        : 0.0f;
    const int t = static_cast<int>(type);
    const int count = t + 1;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    float duration = 0;
    float f = 0;
    for (int i = 0; i < slots; ++i) {
        engine::Image* star = starImages[static_cast<size_t>(i)];
        if (!star) continue;
        if (i >= count) {
            SetStarActive(star->gameObject(), false);
            continue;
        }
        // `outer` marks the two ends of the row, which are raised most. For God, with t = 5 and an
        // `offsetY` of 10, the six heights are 30, 10, 0, 0, 10, 30.
        const bool outer = i == 0 || i == t;
        if (type == RarityType::Rare || type == RarityType::Legend) {
            sequence.AppendCallback([] { PlaySE("se/bar/kirari"); });
            f = outer ? 1.0f : 0.0f;
        } else if (type == RarityType::Illusion || type == RarityType::God) {
            sequence.AppendCallback([] { PlaySE("se/bar/kirari2"); });
            f = outer ? 3.0f : (i == 1 || i == t - 1) ? 1.0f : 0.0f;
        }
        SetStarActive(star->gameObject(), true);
        star->SetSprite(sprite);
        engine::Transform* tr = star->transform();
        const float y = f * offsetY;
        // The half-width term centres the row: with 6 slots and t = 2, the stars sit at 1.5, 2.5
        // and 3.5 widths, around the slots' middle of 2.5.
        tr->SetLocalPosition(
            {basePosX + w * 0.5f * static_cast<float>(slots - 1 - t) + w * static_cast<float>(i), y,
             tr->localPosition().z});
        engine::Color c = star->color();
        // The star is active from now on, so zero alpha is what hides it until its fade starts.
        c.a = 0;
        star->SetColor(c);
        // Append makes the stars pop in one after another, while Join runs the fade and spin
        // alongside the hop. The hop's two 0.2 s loops, up 15 and back to `y`, give the 0.4 s
        // added below.
        sequence.Append(
            engine::TweenTo::LocalMoveY(tr, y + 15, 0.2f).SetLoops(2, engine::LoopType::Yoyo));
        sequence.Join(engine::TweenTo::Fade(star, 1, 0.2f));
        sequence.Join(engine::TweenTo::LocalRotateZ(tr, 720, 0.2f));
        duration += 0.4f;
    }
    return {duration, sequence};
}

// --- SpeechBubbleUI ------------------------------------------------------------------------------

void SpeechBubbleUI::Setup() {
    if (textUI) textUI->SetText("");
    existsText = true;
}

void SpeechBubbleUI::ShowWindow() {
    gameObject()->SetActive(true);
}

void SpeechBubbleUI::HideInstantly() {
    gameObject()->SetActive(false);
}

void SpeechBubbleUI::HideWindow() {
    if (messageAnimation) messageAnimation->Hide();
    gameObject()->SetActive(false);
}

bool SpeechBubbleUI::IsHidden() const {
    return !gameObject()->activeSelf();
}

void SpeechBubbleUI::ShowText(const std::string& text) {
    // With a line present, the animation object gets the new text and the text element isn't
    // touched here. Without an animation, the text is set directly each time.
    if (existsText && messageAnimation) {
        messageAnimation->HideAndNext(text);
        return;
    }
    if (messageAnimation) messageAnimation->Show();
    if (textUI) textUI->SetText(text);
    existsText = true;
}

}  // namespace solvane
