#pragma once
// The HUD's bars behind the drawn fighters: a small bar over every fighter, the unique soldiers'
// bar groups (HP and SP) and the HUD's single boss bar. Bars are made once per scene and lent
// out again after each return.
#include <vector>

#include "engine/Object.h"
#include "presentation/FighterViews.h"
#include "ui/HpBars.h"

namespace solvane {

class HudHpViewSource : public HpViewSource {
public:
    // The process-wide source the fighter figures rent their bars from.
    static void Register();

    IHpView* RentHp(const CharaViewBase& view, bool isBoss, bool isMonster, IHpView** sp) override;
    void ReturnHp(const CharaViewBase& view, IHpView* hp, IHpView* sp) override;

private:
    HpView* RentBar(engine::Transform* target, engine::Transform* parent);
    engine::GameObject* Holder();
    engine::WeakRef<engine::GameObject> holder_;
    std::vector<engine::WeakRef<HpView>> free_;
};

}  // namespace solvane
