#include "ui/UniqueSoldierIcons.h"

#include <utility>

#include "app/DefineManager.h"
#include "app/ResourceManager.h"
#include "app/usecases/UseCase_TapPlayer.h"
#include "battle/CharaViews.h"
#include "battle/Fighter.h"
#include "foundation/Mgr.h"
#include "masterdata/UniquePlayerParamTable.h"

namespace solvane {

void UniqueSoldierIconUI::Setup(const UniquePlayerParamMaster& row,
                                std::function<void(const UniquePlayerParamMaster&)> onClick,
                                bool isClick, bool disable, bool isHideStar) {
    master = &row;
    if (iconImage) {
        ResourceManager* res = Mgr::ResOrNull();
        iconImage->SetSprite(res ? res->Load<engine::Sprite>(row.iconKey()) : nullptr);
    }
    if (outlineGod) outlineGod->SetActive(row.rarity == RarityType::God);
    if (outlineIllusion) outlineIllusion->SetActive(row.rarity == RarityType::Illusion);
    const DefineManager* define = Mgr::DefineOrNull();
    const int32_t rarity = ToInt(row.rarity);
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        engine::Image* star = starImages[i];
        if (!star) continue;
        const bool shown = !isHideStar && static_cast<int32_t>(i) < rarity + 1;
        star->gameObject()->SetActive(shown);
        if (shown && define && rarity >= 0 &&
            static_cast<std::size_t>(rarity) < define->starSprites.size())
            star->SetSprite(define->starSprites[static_cast<std::size_t>(rarity)]);
    }
    if (isClick && myButton) {
        myButton->onClick.RemoveAllListeners();
        const UniquePlayerParamMaster* shownRow = &row;
        myButton->onClick.AddListener([onClick = std::move(onClick), shownRow] {
            if (onClick) onClick(*shownRow);
        });
    }
    if (disableUI) disableUI->SetActive(disable);
}

void UniqueSoldierCameraFocusUI::Setup(Fighter* target, UseCase_TapPlayer* useCase) {
    targetFighter = target;
    useCase_tapPlayer = useCase;
}

void UniqueSoldierCameraFocusUI::OnClicked() {
    if (!targetFighter || !useCase_tapPlayer) return;
    if (auto* view = dynamic_cast<PlayerView*>(targetFighter->view))
        useCase_tapPlayer->FocusFighter(*view);
}

}  // namespace solvane
