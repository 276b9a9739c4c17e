#pragma once
// Taps on the bar's figures: a party soldier starts a conversation with them, the bartender and
// Zovovo theirs, a party slot locked for dia opens its purchase and one locked by the bar level
// tells the level that opens it. A touch is a tap when it begins and ends on the same figure
// with the finger moved sideways less than `threshold` pixels (more is a drag of the bar
// camera). The rules live with the unique soldiers (src/soldiers/UseCase_TapBarPlayer.cpp).
#include <cstdint>
#include <functional>
#include <vector>

#include "app/usecases/PlaceUseCaseBase.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
struct Touch;
}  // namespace engine

namespace solvane {

class Bar;
class IWorldCamera;
class UseCase_ViewBar;
struct BarUniqueSoldierViewUI;

class UseCase_TapBarPlayer : public PlaceUseCaseBase {
public:
    void Setup(Main* mainRoot) override;
    // The frame's touches from the engine.
    void OnUpdate() override;
    // The touch handling of one frame's touches, in order.
    void HandleTouches(const std::vector<engine::Touch>& touches);
    void TapPlayer(BarUniqueSoldierViewUI& view);
    // Offers the party slot for dia; the figures are drawn again afterwards, bought or not.
    engine::Task<> UnlockByDia(int32_t index);

    Main* main = nullptr;
    Bar* bar = nullptr;
    IWorldCamera* barCamera = nullptr;
    int32_t layerMask = 0;
    UseCase_ViewBar* _viewBar = nullptr;
    BarUniqueSoldierViewUI* tapBeginPlayer = nullptr;
    float touchBeganX = 0;
    float threshold = 100.0f;
    // The conversations (a soldier by id, the bartender, Zovovo), set by the scene that builds
    // the bar; unset (tests), a tap on a figure only logs.
    std::function<void(int32_t)> talkUniqueSoldier;
    std::function<void()> talkBartender;
    std::function<void()> talkZovovo;

protected:
    // The object a touch at the screen point hits on the Player layer, or none.
    virtual engine::GameObject* HitObject(engine::Vector2 screen) const;
    virtual bool IsOverUI(int32_t fingerId) const;
    // The bar's figure whose root is the object (or one of its parents), or none.
    BarUniqueSoldierViewUI* FigureOf(engine::GameObject* object) const;
};

}  // namespace solvane
