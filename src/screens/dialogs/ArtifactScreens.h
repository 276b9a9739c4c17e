#pragma once
// The artifact collection: the list of every chest artifact (owned ones first, then the visible
// unowned ones) with its completion line, the filter panel of five toggle groups that narrows
// it, one artifact's row, and the detail popup an artifact or ability icon opens. The filter's
// rules stay with its use case; the panel only shows and reports its toggles.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/ArtifactScreen.h"
#include "app/screens/ItemDetailScreens.h"
#include "app/usecases/UseCase_ArtifactFilter.h"
#include "engine/Task.h"
#include "foundation/scene/PoolElement.h"
#include "ui/OverlayUI.h"

namespace engine {
class Graphic;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ArtifactMaster;
class DeadPartsCollectionUI;
class ItemIconUI;
class LoopScrollUI;
class MyButton;

// One toggle: a button that flips it (each way only when allowed), the graphics it tints, and
// the listeners told of every change.
class ArtifactFilterUIToggle : public engine::Behaviour, public IArtifactFilterUIToggle {
public:
    static constexpr engine::Color kOnTint{1, 1, 1, 1};
    static constexpr engine::Color kOffTint{0.5f, 0.5f, 0.5f, 1};

    MyButton* _button = nullptr;
    bool _canToOnByClick = true;
    bool _canToOffByClick = true;
    std::vector<engine::Graphic*> _graphics;
    bool _isOn = true;

    bool isOn() const { return _isOn; }
    std::size_t listenerCount() const { return _onToggleChangedEvent.size(); }
    // Binds the button and shows the starting state; the builder calls it once the parts are set.
    void Init();
    void OnClick();
    // Tints the graphics by the state and, with `useCallBack`, tells the listeners. A listener
    // that throws is logged and every listener is dropped, so a broken one cannot fire again.
    void OnToggleChanged(bool useCallBack);
    void Subscribe(std::function<void(bool)> callBack) override;
    void ForceSetIsOn(bool isOn, bool useCallBack) override;

private:
    std::vector<std::function<void(bool)>> _onToggleChangedEvent;
};

// The filter panel: 28 toggles in five groups, each group with an "off" toggle that stands for
// no restriction. Closing it hands the choice back to the list.
class ArtifactFilterUI : public OverlayUI, public IArtifactFilterUI {
public:
    ArtifactFilterUIToggle *countOffToggle = nullptr, *count0Toggle = nullptr,
                           *countAnyToggle = nullptr, *countCompletedToggle = nullptr;
    ArtifactFilterUIToggle *rairOffToggle = nullptr, *rair3Toggle = nullptr, *rair4Toggle = nullptr,
                           *rair5Toggle = nullptr, *rair6Toggle = nullptr;
    ArtifactFilterUIToggle *categoryOffToggle = nullptr, *categoryStatusToggle = nullptr,
                           *categoryTapToggle = nullptr, *categoryCurrencyToggle = nullptr,
                           *categoryTreasureToggle = nullptr, *categorySkillToggle = nullptr,
                           *categoryOthersToggle = nullptr;
    ArtifactFilterUIToggle *targetOffToggle = nullptr, *targetAllToggle = nullptr,
                           *targetSoldierToggle = nullptr, *targetArcherToggle = nullptr,
                           *targetSorcererToggle = nullptr, *targetNoneToggle = nullptr;
    ArtifactFilterUIToggle *modeOffToggle = nullptr, *modeNormalToggle = nullptr,
                           *modeHardToggle = nullptr, *modeEventToggle = nullptr,
                           *modeSecretToggle = nullptr, *modeNoneToggle = nullptr;
    MyButton* closeButton = nullptr;

    // Every toggle by its field name, group by group, the off toggle first in each.
    struct Slot {
        const char* name;
        ArtifactFilterUIToggle* ArtifactFilterUI::*member;
        int group;
        bool off;
    };
    static const std::array<Slot, 28>& Slots();

    std::string ScreenName() const override { return "ArtifactFilterUI"; }
    IArtifactFilterUIToggle* toggle(const char* name) override;
    // Every off toggle on and every other off, without telling anyone.
    void ResetToggle() override;
};

// One artifact: its icon, name, level and description.
class ArtifactRowUI : public PoolElement {
public:
    ItemIconUI* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* lvText = nullptr;
    engine::Text* descText = nullptr;
    // A row placed directly in a layout shows `artifactKey` at the player's next level.
    bool startSetup = false;
    std::string artifactKey;
    const ArtifactMaster* master = nullptr;

    // List mode shows the owned level (0: unknown and greyed); level-up mode shows what the
    // next level brings.
    void UpdateUI(const ArtifactMaster& artifact, int32_t currentLv, bool forLevelUp);

protected:
    void Start() override;

private:
    // What the row shows now (-1: nothing yet) and in which language.
    int32_t shownLevel_ = -1;
    bool shownForLevelUp_ = false;
    std::string shownLanguage_;
};

// Builds one row under `parent` (also the pool's row template).
ArtifactRowUI* BuildArtifactRow(engine::Transform* parent);

class ArtifactUI : public OverlayUI, public IArtifactUI {
public:
    // The screens are built hidden and may never wake: the destructor clears their slots.
    ~ArtifactUI() override;
    engine::Text* completeRateTextUI = nullptr;
    LoopScrollUI* loopScrollUI = nullptr;
    MyButton* _filterButton = nullptr;
    // Opens the body-part collection.
    MyButton* _partsButton = nullptr;
    MyButton* closeButton = nullptr;
    ArtifactFilterUI* artifactFilterUI = nullptr;
    DeadPartsCollectionUI* partsCollectionUI = nullptr;
    UseCase_ArtifactFilter* artifactFilter = nullptr;
    // List position -> the artifact and its owned count, rebuilt by every SetUpContents.
    std::vector<std::pair<const ArtifactMaster*, int32_t>> rowIdxToArtifactDictionary;
    bool isFirstView = false;
    // What the last SetUpContents counted, for the completion line and scripted checks.
    int32_t ownedCount = 0;
    int32_t totalCount = 0;
    float completeRate = 0;

    std::string ScreenName() const override { return "ArtifactUI"; }
    void Show() override { OverlayUI::Show(); }
    void Setup(UseCase_ArtifactFilter* filter);
    // Shows the filter panel and, once it has been closed, lists again from the top.
    engine::Task<> OpenFilterAsync();
    // Shows the body-part collection above the list.
    void OpenPartsCollection();
    void SetUpContents(bool isFilter);
    void ProvideData(engine::Transform* contentTransform, int32_t idx);
    // The completion rate in percent; 0 when no artifact counts.
    static float CompleteRate(int32_t owned, int32_t total);

protected:
    void OnAfterShown() override;
    void OnBeforeDeactivated() override;

private:
    // The owned count of each chest artifact, kept from the first pass for the second.
    std::vector<int32_t> counts_;
};

class ArtifactDetailUI : public OverlayUI, public IArtifactDetailUI {
public:
    ~ArtifactDetailUI() override;
    ItemIconUI* itemIcon = nullptr;
    engine::Text* nameTextUI = nullptr;
    engine::Text* rarityTextUI = nullptr;
    engine::Text* descTextUI = nullptr;
    engine::Text* annotationTextUI = nullptr;
    MyButton* okBtn = nullptr;

    std::string ScreenName() const override { return "ArtifactDetailUI"; }
    void UpdateUI(int32_t rewardId, std::optional<int32_t> inNewLevel) override;
    void Show() override { OverlayUI::Show(); }
};

// The three screens hidden under `parent` (the root UI; scene row "ArtifactUI"). The list takes
// the filter use case and is registered for the HUD's artifact button; the detail is registered
// for the item icons.
struct ArtifactScreens {
    ArtifactUI* list = nullptr;
    ArtifactFilterUI* filter = nullptr;
    ArtifactDetailUI* detail = nullptr;
};
ArtifactScreens BuildArtifactScreens(engine::Transform* parent, UseCase_ArtifactFilter* filter);

}  // namespace solvane
