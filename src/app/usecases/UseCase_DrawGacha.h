#pragma once
// The soldier gacha of the run: a draw by weighted chance shown on the gacha screen, then a
// decision (pay and hire one soldier of the type, or decide and draw again) or a redraw paid by
// an ad or a magic key (a different type of at least a rolled minimum rarity, two per hire
// unless magic keys pay). In modes with hire buttons the list asks for one given type instead.
// The rules live with the items (src/items).
#include <cstdint>
#include <vector>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/WAM.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

class Main;
class World;
class IGameMode;
class IGachaUI;
class IGachaRateUI;
struct GachaRateRow;
class IPlayerListUI;
class CharaData;

class UseCase_DrawGacha {
public:
    static constexpr int32_t GachaRedrawNum = 2;

    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    void Reload();
    void OnCurrencyChanged();
    void OnUpdate();

    BigInteger GetCost(int32_t drawIndex) const;
    bool IsEnough(int32_t drawIndex) const;
    bool IsEnoughMore(int32_t drawIndex) const;
    void UpdateCost();

    // One weight per soldier type (0 for the excluded type, the undrawable ones and those below
    // the minimum rarity); the base weights leave the abilities' factor out.
    std::vector<float> CreateWeights(int32_t excluded, RarityType minimumRarity) const;
    WAM CreateWAM(int32_t excluded, RarityType minimumRarity) const;
    std::vector<float> CreateBaseWeights(const IGameMode& mode, int32_t excluded,
                                         RarityType minimumRarity) const;

    // The draw-rate screen's table: per rarity the summed base weight of the mode's drawable
    // types, the abilities' weight-up, the weight with it and its share of the total.
    std::vector<GachaRateRow> CreateRateRows() const;
    // The gacha button's rate icon: shows the draw-rate screen.
    void OnIconClick();

    // drawIndex -1 draws at random (excluding previous, at least minimumRarity); from 0 it shows
    // that type without a redraw.
    void OnDrawGacha(int32_t drawIndex, int32_t previous, RarityType minimumRarity);
    void OnClickDecide(int32_t playerIndex);
    void OnClickDecideAndFinish(int32_t playerIndex);
    void OnDrawMore(int32_t playerIndex);
    void PlayAds(int32_t playerIndex, RarityType minimumRarity);
    engine::Task<> PlayAdsAsync(int32_t previous, RarityType minimumRarity);
    void OnSoldierAbilityReflected();
    // The type on the gacha screen as a plain view (the list's icon tap without training).
    void ShowPlain(int32_t playerIndex, int32_t number);

    IGameMode* mode() const;
    CharaData* chara() const;

    Main* main = nullptr;
    IGachaUI* gachaUI = nullptr;
    IGachaRateUI* gachaRateUI = nullptr;
    IPlayerListUI* playerListUI = nullptr;
    int32_t redrawNum = GachaRedrawNum;
    IGameMode* currentMode = nullptr;
    bool isLongTapEmployEnabled = false;
    // The last draw's type and the minimum rarity a redraw of it uses (for scripts and tests).
    int32_t drawnPlayerIndex = -1;
    RarityType nextRedrawRarity = RarityType::Useful;

private:
    void RefreshButton();
    RarityType DrawRedrawRarity() const;
};

}  // namespace solvane
