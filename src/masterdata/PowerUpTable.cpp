/*
 * Loads the power-up rows, refuses a table whose fixed layout is broken, and answers whether a run
 * can pay for the next levels. OnLoaded checks the rows position by position and then calls Setup,
 * which remembers where the Tap row is for TapMaster. Prices are not worked out here: the game
 * mode supplies them, and LevelPurchase sets the purchase size and judges whether the run can pay.
 */
#include "masterdata/PowerUpTable.h"

#include <stdexcept>

#include "foundation/SolvaneConst.h"
#include "masterdata/LevelPurchase.h"
#include "modes/IGameMode.h"

namespace solvane {

void PowerUpMaster::Read(FieldReader& r) {
    r.Read("index", index);
    r.Read("type", type);
    r.Read("skillIndex", skillIndex);
    r.Read("costBase", costBase);
    r.Read("value", value);
    r.Read("valueUp", valueUp);
    r.Read("maxLv", maxLv);
    r.Read("unlockDepth", unlockDepth);
    r.Read("unlockMedal", unlockMedal);
    r.Read("descKey", descKey);
    r.Read("icon", icon);
}

bool PowerUpMaster::IsSatisfiedCost(const IGameMode& mode, int32_t level) const {
    const int32_t n = LevelPurchase::CalcLevelUpNum(level);
    // Unlike a quest, a power-up's price is asked from the current level.
    const LevelCost cost = mode.CalcPowerUpCost(*this, level, n);
    return LevelPurchase::CheckIfIsEnough(mode, cost.currency, cost.amount);
}

void PowerUpTable::OnLoaded() {
    // Throws on every call, so the code after a failed check in `expect` is never reached.
    auto fail = [&](int position, const std::string& problem) {
        throw MasterDataError(std::string(AssetKey), "row " + std::to_string(position), problem);
    };
    // A negative `skill` means the row's skillIndex is not checked. The position is tested against
    // Count() first, since a short table would otherwise be indexed past its end.
    auto expect = [&](int position, PowerUpType type, int skill) {
        if (position >= Count())
            fail(position, "missing: the " + EnumName(type) + " power-up belongs here");
        const PowerUpMaster& row = rows[static_cast<std::size_t>(position)];
        if (row.type != type)
            fail(position,
                 "the " + EnumName(type) + " power-up belongs here, found " + EnumName(row.type));
        if (skill >= 0 && row.skillIndex != skill)
            fail(position, "the power-up of skill " + std::to_string(skill) +
                               " belongs here, found skill " + std::to_string(row.skillIndex));
    };
    expect(0, PowerUpType::Tap, -1);
    expect(1, PowerUpType::Portal, -1);
    // Skill 0 must sit at position 2 and skill 3 at position 5, right after Tap and Portal.
    for (int skill = 0; skill < SolvaneConst::SkillLength; ++skill)
        expect(skill + 2, PowerUpType::Skill, skill);
    expect(ReturnPosition, PowerUpType::Return, -1);
    Setup();
}

// Keeps a position rather than a pointer, so a copied table's tapAt_ refers to its own rows. The
// search starts from -1 each time, so a repeated call forgets the earlier result.
void PowerUpTable::Setup() {
    tapAt_ = -1;
    for (int i = 0; i < Count(); ++i) {
        if (rows[static_cast<std::size_t>(i)].type == PowerUpType::Tap) {
            tapAt_ = i;
            break;
        }
    }
    if (tapAt_ < 0)
        throw MasterDataError(std::string(AssetKey), {}, "the table has no Tap power-up");
}

// A caller that comes before Setup gets a logic_error, unlike the MasterDataError raised for bad
// data.
const PowerUpMaster& PowerUpTable::TapMaster() const {
    if (tapAt_ < 0 || tapAt_ >= Count())
        throw std::logic_error("PowerUpTable.TapMaster before Setup");
    return rows[static_cast<std::size_t>(tapAt_)];
}

}  // namespace solvane
