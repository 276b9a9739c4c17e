#include "ui/standins/StoryStandIns.h"

#include <algorithm>
#include <utility>

#include "app/GameDisplay.h"
#include "app/Main.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/standins/StandInSlot.h"

namespace solvane {

namespace {

// Over the talk screens and their front canvas.
constexpr int kLayerSortingOrder = 90;
constexpr float kCurseSeconds = 1.2f;

}  // namespace

// --- the text layer ---

StandInTextLayer::~StandInTextLayer() {
    if (engine::GameObject* layer = layer_.get()) engine::Object::Destroy(layer);
}

bool StandInTextLayer::Build() {
    if (layer_.get()) return true;
    if (!GameDisplay::windowShown() || !HudRoot::Exists()) return false;
    auto* layer = engine::GameObject::Create(name_ + "Layer", HudRoot::Instance()->transform());
    hud::AnchoredRect(layer, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kLayerSortingOrder);
    auto* shade = layer->AddComponent<engine::Image>();
    shade->SetRaycastTarget(false);
    auto* textObject = engine::GameObject::Create(name_ + "Text", layer->transform());
    hud::AnchoredRect(textObject, {0.5f, 0.5f}, {0, 0}, {640, 1100});
    auto* text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(34);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    layer->SetActive(false);
    layer_ = layer;
    return true;
}

void StandInTextLayer::Show(const std::string& shownText, bool shade, bool white) {
    text_ = shownText;
    if (!Build()) return;
    engine::GameObject* layer = layer_.get();
    if (auto* image = layer->GetComponent<engine::Image>())
        image->SetColor(!shade  ? engine::Color{0, 0, 0, 0}
                        : white ? engine::Color{1, 1, 1, 1}
                                : engine::Color{0, 0, 0, 1});
    if (auto* text = layer->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) {
        text->SetColor(shade && white ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
        text->SetText(shownText);
    }
    layer->SetActive(true);
}

void StandInTextLayer::Hide() {
    if (engine::GameObject* layer = layer_.get()) layer->SetActive(false);
}

bool StandInTextLayer::shown() const {
    const engine::GameObject* layer = layer_.get();
    return layer && layer->activeSelf();
}

// --- the caption ---

engine::Task<> StandInBlackCenterDialogueUI::Play(std::string text, float seconds) {
    const std::weak_ptr<int> life = life_;
    engine::Log::Info("BlackCenterDialogueUI: " + text);
    layer_.Show(text, true, white_);
    co_await engine::Tasks::Delay(static_cast<int>(seconds * 1000.0f));
    if (life.expired()) co_return;
    layer_.Hide();
}

// --- the curse lines ---

engine::Task<> StandInCurseWordsUI::Play(int count) {
    const std::weak_ptr<int> life = life_;
    const std::string word = hud::Localized("curse-word");
    engine::Log::InfoF("CurseWordsUI: {} lines", count);
    std::string lines;
    for (int i = 0; i < std::min(count, kShownLines); ++i) lines += (i == 0 ? "" : "\n") + word;
    if (count > 0) layer_.Show(lines, false, false);
    co_await engine::Tasks::Delay(static_cast<int>(kCurseSeconds * 1000.0f));
    if (life.expired()) co_return;
    layer_.Hide();
}

// --- the rows ---

void BuildStoryStandIns() {
    AddStandIn<IBlackCenterDialogueUI, StandInBlackCenterDialogueUI>();
    AddStandIn<ICurseWordsUI, StandInCurseWordsUI>();
}

}  // namespace solvane
