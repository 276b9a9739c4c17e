/*
 * Fills a soldier's icon from its master row and sends the world camera to a soldier's view on a
 * tap. The icon stores the row's address, both in its field and in the click listener, so the row
 * must outlive them.
 */
#include "ui/UniqueSoldierIcons.h"

#include <utility>

#include "app/ResourceManager.h"
#include "app/usecases/UseCase_TapPlayer.h"
#include "battle/CharaViews.h"
#include "battle/Fighter.h"
#include "foundation/Mgr.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "ui/ItemIcons.h"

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
    ShowRarityStars(starImages, row.rarity, isHideStar);
    if (isClick && myButton) {
        // Without this, an icon set up again for another row would also run the previous row's
        // action on a tap.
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
    // The cast gives null for a missing view or one that is not a PlayerView, and the tap then
    // does nothing.
    if (auto* view = dynamic_cast<PlayerView*>(targetFighter->view))
        useCase_tapPlayer->FocusFighter(*view);
}

}  // namespace solvane
