#pragma once
// Small helpers of the HUD: the rising coin and experience labels of a kill and the pools that
// place them on screen, the countdown bar of quests and timed shop rows, tappable links in a
// rich text, and a rectangle kept inside the device's safe area.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/PoolElement.h"
#include "foundation/scene/TarvoTween.h"

namespace solvane {

class Boundaries;

// The shared float of both labels: from the rest position up 30 × the label's y scale over 1 s;
// a second play restarts from the rest position.
class GetImageAnimBase : public PoolElement {
public:
    static constexpr float kRise = 30;
    static constexpr float kSecs = 1;

    engine::RectTransform* rect = nullptr;
    engine::Text* valueText = nullptr;
    float origLocalY = 0;
    bool isSetup = false;

protected:
    void BeginPlay(std::string text);
    void EndPlay();
    void RentInner() override;
    void ReturnInner() override;
    float RiseTo() const;
};

class CoinGetImageAnim : public GetImageAnimBase {
public:
    engine::Tween tween;
    void Play(const BigInteger& value);
};

class ExpGetImageAnim : public GetImageAnimBase, public TarvoTween::ITarvoTweenCallback {
public:
    TarvoTween::TarvoTweenKiller tween;
    void Play(int32_t exp);
    void OnComplete() override { EndPlay(); }
    void OnRemove() override {}

private:
    std::shared_ptr<TarvoTween::ITarvoTweenCallback> self_{std::shared_ptr<void>(), this};
};

class WorldGetCoinAndExpView : public engine::Behaviour {
public:
    ObjectPool* coinGetPool = nullptr;
    ObjectPool* expGetPool = nullptr;
    Boundaries* boundaries = nullptr;

    void Setup(Boundaries* b) { boundaries = b; }
    // Off-screen positions are skipped without renting a label.
    void PlayCoinGetAnim(engine::Vector3 worldPos, const BigInteger& value);
    void PlayExpGetAnim(engine::Vector3 worldPos, int32_t exp);
    void OnSceneReloaded();

private:
    bool OnScreen(float x) const;
};

class TimeBarUI : public engine::Behaviour {
public:
    engine::Text* leftOfTimeText = nullptr;
    engine::Image* fillImage = nullptr;
    int32_t totalSecs = 0;  // milliseconds, like every time here
    int32_t goalTime = 0;
    bool isSetup = false;

    void Setup(int32_t total);
    void UpdateUI(int32_t currentTime, int32_t total);
    void UpdateLeft(int32_t currentTime, int32_t goal);
    void ResetBar(int32_t currentTime) { UpdateLeft(currentTime, totalSecs); }
};

// Makes the links of the rich text on its object tappable: a tap on a link reports the link's
// id; a tap anywhere else in the text does nothing.
class HyperlinkUI : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::function<void(const std::string&)> onClickLink;

    void SetCallBack(std::function<void(const std::string&)> callback) {
        onClickLink = std::move(callback);
    }
    void OnPointerClick(engine::PointerEventData& e) override;
};

// Fits its rectangle to the device's safe area on the chosen edges; the other edges stay at the
// screen's. Applied when enabled, then again whenever the safe area, the resolution or the edges
// change.
class SafeAreaRect : public engine::Behaviour {
public:
    enum Edge : int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };

    int32_t ControlEdges() const { return controlEdges; }
    void SetControlEdges(int32_t edges) { controlEdges = edges; }

    // With `force` false nothing happens while nothing it depends on has changed.
    void Apply(bool force);

    int32_t controlEdges = -1;  // every edge
    engine::Rect lastSafeArea;
    engine::Vector2 lastResolution;
    int32_t lastControlEgdes = 0;

protected:
    void OnEnable() override { Apply(true); }
    void Update() override { Apply(false); }
};

}  // namespace solvane
