#pragma once
// The small widgets of the unit and soldier screens that show one value as a sprite and explain
// it with the shared tooltip. Each binds its button in Setup and draws its value in UpdateUI; a
// tap opens the tooltip under detailParent with the value's text, a second tap closes it.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/EvalRankType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/ParameterType.h"
#include "masterdata/types/RecruitHumanType.h"
#include "ui/MyButton.h"

namespace solvane {

class ParameterDetailUI;

// What every detail icon has: the button that opens the tooltip, where the tooltip goes, and
// the image it draws.
class DetailIconBase : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::Transform* detailParent = nullptr;
    engine::Image* icon = nullptr;

    // Replaces every click listener of the button with one that opens the tooltip.
    virtual void Setup(ParameterDetailUI* detailUI);

protected:
    // Opens (or, on the second tap, closes) the tooltip with this icon's text.
    virtual void ShowDetail(ParameterDetailUI& detailUI) = 0;
    void SetIcon(engine::SpritePtr sprite);
    // Shows or hides the icon's object.
    void SetIconActive(bool active);
};

class AttrCellUI : public DetailIconBase {
public:
    AttrType attrType = AttrType::None;
    bool isSelf = false;
    bool isDispAbility = false;

    void UpdateUI(AttrType type);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

// A parameter with its attribute cells: as the unit's own attributes or as its attack's.
class AttrStatusPanel : public DetailIconBase {
public:
    ParameterType parameterType = ParameterType::None;
    std::vector<AttrCellUI*> cells;

    // Binds its own button and every cell's.
    void Setup(ParameterDetailUI* detailUI) override;
    // Cell 0 the type (its active state kept), cell 1 the flight type when it is one, the rest
    // off.
    void UpdateUIAsSelf(AttrType type, AttrType flightType);
    // One cell per listed type that is not None; the rest off.
    void UpdateUIAsAttack(const std::vector<AttrType>& types);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

class ParameterIconUI : public DetailIconBase {
public:
    ParameterType type = ParameterType::None;

    void UpdateUI(ParameterType parameterType);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

// A parameter's value with an attack or heal icon.
class StatusPanel : public DetailIconBase {
public:
    ParameterType parameterType = ParameterType::None;
    engine::Text* valueText = nullptr;

    void UpdateIcon(DamageType damageType);
    void UpdateText(const std::string& value);
    void UpdateTextColor(engine::Color colour);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

class BattleStatusIconUI : public DetailIconBase {
public:
    BattleStatusType statusType = BattleStatusType::None;

    void UpdateUI(BattleStatusType type);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

// A rank sprite; None hides it. It has no tooltip of its own.
class EvalRankIconUI : public engine::Behaviour {
public:
    engine::Image* icon = nullptr;
    // The rank shown last.
    EvalRankType rank = EvalRankType::None;

    void UpdateUI(EvalRankType rank);
};

class BattleStatusRankUI : public DetailIconBase {
public:
    BattleStatusType statusType = BattleStatusType::None;
    EvalRankIconUI* rankIcon = nullptr;

    void UpdateUI(BattleStatusType type, EvalRankType rank);
    // The status without a rank.
    void UpdateEmpty(BattleStatusType type);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

class FighterIconUI : public DetailIconBase {
public:
    FighterType fighterType{};

    void UpdateUI(FighterType type);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

// Shown only for the kinds worth pointing out (old soldiers, geniuses and above).
class HumanTypeIconUI : public DetailIconBase {
public:
    RecruitHumanType humanType = RecruitHumanType::None;

    void UpdateUI(RecruitHumanType type);

protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

// A fixed marker of an immortal soldier.
class ImmortalIconUI : public DetailIconBase {
protected:
    void ShowDetail(ParameterDetailUI& detailUI) override;
};

}  // namespace solvane
