// The artifact list's filter.
#include "app/usecases/UseCase_ArtifactFilter.h"

#include <array>
#include <memory>
#include <vector>

#include "masterdata/ArtifactTable.h"
#include "masterdata/types/AbilityType.h"

namespace solvane {

namespace {

// Ties the name of a UI toggle to the filter field it drives. The pointer to member lets one piece
// of handler code write whichever field the toggle stands for.
struct GroupToggle {
    const char* name;
    bool ArtifactFilterData::*field;
};

// The off toggle has no field of its own in the filter data; its state is worked out from the
// group's fields being all false.
struct Group {
    const char* offToggle;
    std::vector<GroupToggle> toggles;
};

// The field name is turned into the UI name as well, so both must be spelled the same; renaming a
// field also changes the toggle that is looked up.
#define SOLVANE_TOGGLE(name)             \
    GroupToggle {                        \
#name, &ArtifactFilterData::name \
    }

// The order matters: SetUpCount to SetUpMode pick their group by index, 0 to 4. The subscribed
// handlers keep references into this array, which is why it is static and built once.
const std::array<Group, 5>& Groups() {
    static const std::array<Group, 5> groups{{
        {"countOffToggle",
         {SOLVANE_TOGGLE(count0Toggle), SOLVANE_TOGGLE(countAnyToggle),
          SOLVANE_TOGGLE(countCompletedToggle)}},
        {"rairOffToggle",
         {SOLVANE_TOGGLE(rair3Toggle), SOLVANE_TOGGLE(rair4Toggle), SOLVANE_TOGGLE(rair5Toggle),
          SOLVANE_TOGGLE(rair6Toggle)}},
        {"categoryOffToggle",
         {SOLVANE_TOGGLE(categoryStatusToggle), SOLVANE_TOGGLE(categoryTapToggle),
          SOLVANE_TOGGLE(categoryCurrencyToggle), SOLVANE_TOGGLE(categoryTreasureToggle),
          SOLVANE_TOGGLE(categorySkillToggle), SOLVANE_TOGGLE(categoryOthersToggle)}},
        {"targetOffToggle",
         {SOLVANE_TOGGLE(targetAllToggle), SOLVANE_TOGGLE(targetSoldierToggle),
          SOLVANE_TOGGLE(targetArcherToggle), SOLVANE_TOGGLE(targetSorcererToggle),
          SOLVANE_TOGGLE(targetNoneToggle)}},
        {"modeOffToggle",
         {SOLVANE_TOGGLE(modeNormalToggle), SOLVANE_TOGGLE(modeHardToggle),
          SOLVANE_TOGGLE(modeEventToggle), SOLVANE_TOGGLE(modeSecretToggle),
          SOLVANE_TOGGLE(modeNoneToggle)}},
    }};
    return groups;
}

#undef SOLVANE_TOGGLE

// A group passes when none of its toggles is on or an on toggle matches.
template <std::size_t N>
bool Passes(const std::array<std::pair<bool, bool>, N>& onAndMatch) {
    // With rair3Toggle and rair5Toggle on, a Legend artifact matches neither, so anyOn ends true
    // and the result is false. With all four off, anyOn stays false and the artifact passes.
    bool anyOn = false;
    for (const auto& [on, match] : onAndMatch) {
        if (on && match) return true;
        anyOn = anyOn || on;
    }
    return !anyOn;
}

}  // namespace

// The data is reset first because each group's setup ends by pushing the field values into its
// toggles. Without a ui the groups subscribe nothing, so ui has to be in place before this call.
void UseCase_ArtifactFilter::Setup(Main* mainRoot) {
    main = mainRoot;
    ResetFilter();
    SetUpCount();
    SetUpRarity();
    SetUpCategory();
    SetUpTarget();
    SetUpMode();
}

// The assignment replaces the contents but keeps the object, so handlers that hold a reference to
// filterData go on writing to the right place.
void UseCase_ArtifactFilter::ResetFilter() {
    filterData = ArtifactFilterData{};
    if (ui) ui->ResetToggle();
}

namespace {

// The handlers keep the raw ui pointer and references to data and group, so all three must outlive
// the subscriptions.
void SetUpGroup(IArtifactFilterUI* ui, ArtifactFilterData& data, const Group& group) {
    if (!ui) return;
    // While the all-off toggle clears its group, the group's handlers leave it alone, so a
    // toggle that calls back even for an unchanged state cannot start a loop.
    auto clearing = std::make_shared<bool>(false);
    if (IArtifactFilterUIToggle* off = ui->toggle(group.offToggle)) {
        off->Subscribe([ui, &group, clearing](bool isOn) {
            // Turning the off toggle off does nothing by itself; that also happens when a toggle
            // of the group is switched on and the handler below sets the off toggle to false.
            if (!isOn || *clearing) return;
            *clearing = true;
            for (const GroupToggle& t : group.toggles)
                if (IArtifactFilterUIToggle* toggle = ui->toggle(t.name))
                    toggle->ForceSetIsOn(false, true);
            *clearing = false;
        });
    }
    for (const GroupToggle& t : group.toggles) {
        IArtifactFilterUIToggle* toggle = ui->toggle(t.name);
        if (!toggle) continue;
        toggle->Subscribe([ui, &data, &group, clearing, field = t.field](bool isOn) {
            // The field is written before the clearing check, so a toggle cleared by the off
            // toggle still updates the filter.
            data.*field = isOn;
            if (*clearing) return;
            bool allOff = true;
            // The off toggle follows the stored fields, not the widgets: with two fields on,
            // clearing one leaves allOff false, and clearing the second makes it true.
            for (const GroupToggle& other : group.toggles) allOff = allOff && !(data.*other.field);
            if (IArtifactFilterUIToggle* offToggle = ui->toggle(group.offToggle))
                offToggle->ForceSetIsOn(allOff, true);
        });
    }
    // The first values are pushed only after the whole group has subscribed, so callbacks from
    // here find the handlers in place.
    for (const GroupToggle& t : group.toggles)
        if (IArtifactFilterUIToggle* toggle = ui->toggle(t.name))
            toggle->ForceSetIsOn(data.*t.field, true);
}

}  // namespace

void UseCase_ArtifactFilter::SetUpCount() {
    SetUpGroup(ui, filterData, Groups()[0]);
}
void UseCase_ArtifactFilter::SetUpRarity() {
    SetUpGroup(ui, filterData, Groups()[1]);
}
void UseCase_ArtifactFilter::SetUpCategory() {
    SetUpGroup(ui, filterData, Groups()[2]);
}
void UseCase_ArtifactFilter::SetUpTarget() {
    SetUpGroup(ui, filterData, Groups()[3]);
}
void UseCase_ArtifactFilter::SetUpMode() {
    SetUpGroup(ui, filterData, Groups()[4]);
}

// Groups combine with "and", toggles inside a group with "or"; the first group that fails ends the
// check.
bool UseCase_ArtifactFilter::CanShow(const ArtifactMaster& master, int32_t size) const {
    const ArtifactFilterData& f = filterData;
    // With maxLevel 10, size 0 matches the first toggle, 1 to 9 the second, and 10 or more the
    // third.
    const bool count = Passes<3>({{{f.count0Toggle, size == 0},
                                   {f.countAnyToggle, 0 < size && size < master.maxLevel},
                                   {f.countCompletedToggle, size >= master.maxLevel}}});
    if (!count) return false;
    const RarityType r = master.rarityType;
    const bool rarity = Passes<4>({{{f.rair3Toggle, r == RarityType::Rare},
                                    {f.rair4Toggle, r == RarityType::Legend},
                                    {f.rair5Toggle, r == RarityType::Illusion},
                                    {f.rair6Toggle, r == RarityType::God}}});
    if (!rarity) return false;
    const AbilityFilterType c = AbilityExtensions::ConvertToFilterType(master.abilityType);
    const bool category = Passes<6>({{{f.categoryStatusToggle, c == AbilityFilterType::Status},
                                      {f.categoryTapToggle, c == AbilityFilterType::Tap},
                                      {f.categoryCurrencyToggle, c == AbilityFilterType::Currency},
                                      {f.categoryTreasureToggle, c == AbilityFilterType::Treasure},
                                      {f.categorySkillToggle, c == AbilityFilterType::Skill},
                                      {f.categoryOthersToggle, c == AbilityFilterType::Others}}});
    if (!category) return false;
    const FighterType t = master.target;
    // None, Tap and Monster share targetNoneToggle, so artifacts with these targets can still be
    // reached while the group is in use.
    const bool target =
        Passes<5>({{{f.targetAllToggle, t == FighterType::AllSoldier},
                    {f.targetSoldierToggle, t == FighterType::Soldier},
                    {f.targetArcherToggle, t == FighterType::Archer},
                    {f.targetSorcererToggle, t == FighterType::Sorcerer},
                    {f.targetNoneToggle, t == FighterType::None || t == FighterType::Tap ||
                                             t == FighterType::Monster}}});
    if (!target) return false;
    const ArtifactFilterRouteType m = master.filterRouteType;
    return Passes<5>({{{f.modeNormalToggle, m == ArtifactFilterRouteType::Normal},
                       {f.modeHardToggle, m == ArtifactFilterRouteType::Hard},
                       {f.modeEventToggle, m == ArtifactFilterRouteType::Event},
                       {f.modeSecretToggle, m == ArtifactFilterRouteType::Secret},
                       {f.modeNoneToggle, m == ArtifactFilterRouteType::Other}}});
}

}  // namespace solvane
