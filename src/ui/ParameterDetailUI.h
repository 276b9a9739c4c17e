#pragma once
// The one tooltip: a tap on a widget that can explain itself moves it under that widget with a
// short localized text and a background sized to it; a second tap on the same widget, or a
// finished touch elsewhere, hides it and puts it back under the UI root.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/ParameterType.h"
#include "masterdata/types/RecruitHumanType.h"

namespace solvane {

class ParameterDetailUI : public engine::Behaviour {
public:
    engine::Selectable* currentSelectable = nullptr;
    float mergin = 20;
    engine::Text* detailText = nullptr;
    engine::Image* back = nullptr;
    bool isShowing = false;
    // Where the tooltip returns when hidden (the UI root; scene data).
    engine::Transform* rootParent = nullptr;

    void UpdateUI(engine::Transform* detailTran, ParameterType parameterType,
                  engine::Selectable* obj);
    void UpdateUI(engine::Transform* detailTran, AttrType attrType, bool isSelf, bool isAbilityDisp,
                  engine::Selectable* obj);
    void UpdateUI(engine::Transform* detailTran, FighterType fighterType, engine::Selectable* obj);
    void UpdateUI(engine::Transform* detailTran, BattleStatusType statusType,
                  engine::Selectable* obj);
    void UpdateUI(engine::Transform* detailTran, CurrencyType currencyType,
                  engine::Selectable* obj);
    void UpdateUI(engine::Transform* detailTran, RecruitHumanType humanType,
                  engine::Selectable* obj);
    void Hide();

    // The main form every overload forwards to.
    void UpdateUI(engine::Transform* detailTran, const std::string& text, bool isSelf,
                  bool isAbilityDisp, engine::Selectable* obj);

protected:
    void Update() override;
};

// The one tooltip of the game, built hidden under `root` (where it returns when hidden): a dark
// plate hanging under the tapped widget with the text on it.
ParameterDetailUI* BuildParameterDetailUI(engine::Transform* root);

}  // namespace solvane
