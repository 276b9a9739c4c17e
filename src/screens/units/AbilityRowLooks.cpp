/*
 * Works out what a row of the unit ability screen shows, one function per row kind, and which row
 * index each entry gets. Each function fills a fresh AbilityRowLook and leaves what its kind does
 * not use at the defaults; Random instead starts from Level's result and takes parts back.
 * AbilityListLayout::Build then places the kinds one run after another, each starting where the
 * one before ended.
 */
#include "screens/units/AbilityRowLooks.h"

#include <cstdio>

#include "foundation/BigInteger.h"
#include "foundation/Utils.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "save/SoldierData.h"
#include "soldiers/SoldierAbilityLogic.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace ability_rows {

namespace {
constexpr float kNarrowName = 240;  // room for the level beside the name
constexpr float kWideName = 370;
constexpr float kRowHeight = 130;
constexpr float kTallRowHeight = 150;
}  // namespace

// The rate is a fraction: 0.125 becomes 12.5 and reads "12.5%". snprintf cuts the text at the
// buffer's size, so an extreme rate cannot write past it.
std::string PercentText(float rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(rate) * 100.0);
    return text;
}

// The price passes through a double, which holds whole numbers exactly up to 2^53; beyond that the
// shown text may be slightly off, while the look's own price stays exact.
std::string PriceText(CurrencyType currency, int64_t price) {
    return BigInteger(static_cast<double>(price)).ToReadableString() + " " +
           hud::Localized(CurrencyTypeExtensions::ToLocalKey(currency));
}

std::string DropRateText(float rate) {
    return hud::Localized("drop-rate") + " " + PercentText(rate);
}

AbilityRowLook Level(const SoldierAbilityMaster& master, int32_t level, bool canTrain,
                     bool employDisplay) {
    AbilityRowLook look;
    look.kind = AbilityRowKind::Level;
    look.master = &master;
    look.iconLevel = level;
    look.name = master.name();
    look.nameWidth = kNarrowName;
    look.height = kRowHeight;
    look.levelShown = true;
    look.levelText = Utils::GetEquipLevelText(level, master.maxLevel);
    // A level above the maximum counts as the maximum. With a maximum of 5, level 3 describes the
    // step from 3 to 4, while level 5 describes level 5 itself, so no step to 6 is asked for.
    const bool atMax = level >= master.maxLevel;
    look.desc = atMax ? master.GetDesc(master.maxLevel) : master.GetLevelUpDesc(level, level + 1);
    // A randomly acquired ability is not bought by points, so it leaves here with button and price
    // still at their hidden defaults.
    if (master.acquireType == AbilityAcquireType::Random) return look;
    // At the maximum the button stays, reading "btn-max-level", and only the price goes.
    look.buttonShown = canTrain && !employDisplay;
    look.buttonText = hud::Localized(atMax ? "btn-max-level" : "btn-reinforce");
    look.priceShown = !atMax;
    look.priceCurrency = CurrencyType::SoldierAP;
    look.price = atMax ? 0 : master.baseCostExp;
    if (look.priceShown) look.priceText = PriceText(look.priceCurrency, look.price);
    return look;
}

AbilityRowLook Random(const SoldierAbilityMaster& master, int32_t level, float dropRate,
                      bool canTrain) {
    // Level fills button and price for a master whose acquireType is not Random, so they are
    // cleared below whatever the type. That also makes the employDisplay argument irrelevant here.
    AbilityRowLook look = Level(master, level, canTrain, false);
    look.kind = AbilityRowKind::Random;
    look.iconLevel = -1;
    look.buttonShown = false;
    look.priceShown = false;
    look.price = 0;
    look.priceText.clear();
    look.buttonText.clear();
    look.alternativeShown = canTrain;
    look.dropRateText = DropRateText(dropRate);
    return look;
}

AbilityRowLook Draw(const RandomAbilityMaster& draw, bool isFree, bool hasBadge, bool canTrain) {
    AbilityRowLook look;
    look.kind = AbilityRowKind::Draw;
    look.master = &draw;
    look.name = hud::Localized("draw-special-ability-name");
    look.nameWidth = kWideName;
    look.height = kTallRowHeight;
    look.desc = hud::Localized("draw-special-ability-desc");
    look.buttonShown = canTrain;
    look.buttonText = hud::Localized("draw-special-ability");
    look.priceShown = canTrain && !isFree;
    look.priceCurrency = CurrencyType::Dia;
    // A free draw costs 0 and shows the free text in place of the price; a unit that cannot train
    // shows neither.
    look.price = isFree ? 0 : draw.price;
    if (look.priceShown) look.priceText = PriceText(look.priceCurrency, look.price);
    look.freeShown = isFree && canTrain;
    look.badgeShown = isFree && hasBadge;
    return look;
}

AbilityRowLook LimitBreak(const SoldierLvLimitBreakMaster& master, bool canTrain) {
    AbilityRowLook look;
    look.kind = AbilityRowKind::LimitBreak;
    look.master = &master;
    look.name = master.name();
    look.nameWidth = kWideName;
    look.height = kRowHeight;
    // A limit break is described at level 0, the same level Build passes when it asks for its
    // status.
    look.desc = master.GetDesc(0);
    look.buttonShown = canTrain;
    look.buttonText = hud::Localized("btn-reinforce");
    look.priceShown = canTrain;
    look.priceCurrency = master.priceType;
    look.price = master.price;
    if (look.priceShown) look.priceText = PriceText(look.priceCurrency, look.price);
    return look;
}

AbilityRowLook Reset(const ResetAbilityMaster& reset, bool canTrain) {
    AbilityRowLook look;
    look.kind = AbilityRowKind::Reset;
    look.master = &reset;
    look.name = reset.name();
    look.nameWidth = kWideName;
    look.height = kTallRowHeight;
    look.desc = reset.desc();
    look.buttonShown = canTrain;
    look.buttonText = hud::Localized("reset-special-ability");
    look.priceShown = canTrain;
    look.priceCurrency = CurrencyType::Dia;
    look.price = reset.price;
    if (look.priceShown) look.priceText = PriceText(look.priceCurrency, look.price);
    return look;
}

AbilityRowLook NotFound(const RewardBase& master, const ISoldierAbility& ability,
                        const PlayerParamMasterBase& playerMaster) {
    AbilityRowLook look;
    look.kind = AbilityRowKind::NotFound;
    look.master = &master;
    // The name is given away only if the ability allows it; otherwise the placeholder stands in.
    // Button, price and level stay hidden by default.
    look.name =
        ability.ShowNameIfNotFound() ? master.name() : hud::Localized("artifact-unknown-name");
    look.nameWidth = kWideName;
    look.height = kRowHeight;
    look.desc = hud::Localized("ability-found-condition") + ability.GetNotFoundDesc(playerMaster);
    return look;
}

}  // namespace ability_rows

// Builds the runs in row order, since each needs the finished size of the one before. With 2 limit
// breaks, 3 normals and no randoms, they take rows 1-2 and 3-5, the reset row 6, and rowCount is
// 7. The runs keep pointers into the lists passed in, so those must outlive the layout or it must
// be rebuilt.
void AbilityListLayout::Build(const std::vector<SoldierLvLimitBreakMaster>* breaks,
                              const std::vector<SoldierAbilityMaster>* masters,
                              const std::vector<SoldierAbilityMaster>* randomMasters,
                              const AbilityCheckFound& checkFound, const PlayerParamMaster& player,
                              SoldierData& data) {
    randomPickRowIndex = 0;
    // Row 0 is the draw, so the runs start at 1.
    limitBreaks.Clear(1);
    if (breaks && checkFound)
        for (const SoldierLvLimitBreakMaster& row : *breaks) {
            const AbilityStatusType status = checkFound(row, player, data, 0);
            // Any other status, NotFound included, keeps its row.
            if (status == AbilityStatusType::Hidden || status == AbilityStatusType::MaxLevel)
                continue;
            limitBreaks.Add(&row);
        }
    // RowOf(size) is the index just past the run; for an empty run it is the run's own first
    // index, so a missing kind leaves no gap.
    normals.Clear(limitBreaks.RowOf(limitBreaks.size()));
    if (masters && checkFound)
        for (std::size_t i = 0; i < masters->size(); ++i) {
            const SoldierAbilityMaster& row = (*masters)[i];
            const AbilityStatusType status =
                checkFound(row, player, data, data.GetAbilityLevelInt(row.rewardId));
            if (status != AbilityStatusType::CanLevelUp && status != AbilityStatusType::NotFound &&
                status != AbilityStatusType::MaxLevel)
                continue;
            // The index is the place in `masters`, not in the run: if entry 1 is skipped, the run
            // holds indices 0 and 2.
            normals.Add(NormalRow{static_cast<int32_t>(i), &row});
        }
    randoms.Clear(normals.RowOf(normals.size()));
    // Random abilities are listed without asking their status, so they appear even when checkFound
    // is empty.
    if (randomMasters)
        for (const SoldierAbilityMaster& row : *randomMasters) randoms.Add(&row);
    // With all runs empty this is 1, leaving just the draw and the reset.
    resetPickRowIndex = randoms.RowOf(randoms.size());
}

}  // namespace solvane
