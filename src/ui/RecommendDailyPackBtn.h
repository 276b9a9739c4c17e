#pragma once
// The battle HUD's button of the day's recommended pack: the pack's icon; a press starts its
// purchase (bound by the recommendation flow). Hidden until the flow has a pack to show. The
// object is named "RecommendDailyPackBtn" for scripted taps.
#include <functional>

#include "app/screens/ShopScreens.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace solvane {

class MyButton;

class RecommendDailyPackBtn : public engine::Behaviour, public IRecommendDailyPackBtn {
public:
    ~RecommendDailyPackBtn() override;
    MyButton* button = nullptr;
    engine::Image* icon = nullptr;

    void UpdateUI(const ShopMaster& master) override;
    void SetOnClick(std::function<void()> onClick) override;
    // Each only when the state changes.
    void Show() override;
    void Hide() override;

protected:
    void OnDestroy() override;
};

// The button, hidden, on the HUD's button object (its plate image and `MyButton`), registered as
// the daily pack button.
RecommendDailyPackBtn* BuildRecommendDailyPackBtn(engine::GameObject* buttonObject);

}  // namespace solvane
