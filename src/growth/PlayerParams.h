#pragma once
// One soldier kind's battle numbers: one record per kind, made once by the chara manager and
// recomputed in place whenever the kind's level, the abilities or the mode change, so every
// fighter of the kind reads the new values at once. The record keeps the base values; its
// fighter-facing getters add the boosts of the moment (the attack and walk skills and the
// potion) on every read (PlayerParamsCommon).
#include <cstdint>
#include <string>

#include "growth/PlayerParamsCommon.h"

namespace solvane {

class PlayerParamMaster;

class PlayerParams : public PlayerParamsCommon {
public:
    PlayerParams() = default;
    PlayerParams(const PlayerParams& copied) = default;
    PlayerParams& operator=(const PlayerParams& copied) = default;
    void CopyFrom(const PlayerParams& copied) { *this = copied; }

    // Recomputes the record for the kind at `index` and the level.
    void Update(int32_t index, int32_t newLevel, const IGameMode& gameMode,
                AbilityManager& ability);

    // IPlayerParams
    void ApplyParamAfterMaster(int32_t, const PlayerParamMasterBase&, const IGameMode&,
                               AbilityManager&) override {}

    // The kind's row; none until the first Update.
    const PlayerParamMaster* master = nullptr;

    // The row's own: auto creation, the template view and the name.
    bool isAutoCreation() const override;
    // The hero's row.
    bool isYouPlayer() const override;
    bool hasTemplateView() const override;
    std::string name() const override;

protected:
    const PlayerParamMasterBase& FilledRow() const override;

private:
    // Reading a row-derived member before the first Update is a programming fault.
    const PlayerParamMaster& Row() const;
};

}  // namespace solvane
