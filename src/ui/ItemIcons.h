#pragma once
// The icon of anything the player can receive or own, and the strips and buttons built on it. An
// icon shows the reward row's sprite, a frame and outline by the rarity it is viewed at, stars
// by the row's own rarity, an amount, the meta marker and a disabled cover; with clicks on it
// opens the detail screen of the row's kind.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RewardType.h"
#include "ui/MyButton.h"

namespace solvane {

class RewardBase;
class CurrencyUI;
class SimpleCenterLayout;

// What a tap on an icon of that row opens.
enum class ItemIconClickTarget {
    Nothing,
    ItemDetail,
    ArtifactDetail,
    EliteDetail,
    ChestDetail,
    AbilityRate,
    CharaInfo,
};
ItemIconClickTarget ItemIconClickTargetOf(const RewardBase& row);

// Star i shown (with the rarity's star sprite) while i < rarity + 1, unless hidden.
void ShowRarityStars(const std::vector<engine::Image*>& stars, RarityType rarity, bool hidden);

class ItemIconUI : public engine::Behaviour {
public:
    // The inset of an icon in its anchor box, and how far a chest's icon reaches beyond it.
    static constexpr float kIconInset = 15;
    static constexpr float kChestIconOutset = 20;

    engine::Image* frameImage = nullptr;
    std::vector<engine::Image*> starImages;
    engine::GameObject* outlineIllusion = nullptr;
    engine::GameObject* outlineGod = nullptr;
    engine::Image* iconImage = nullptr;
    engine::GameObject* disableUI = nullptr;
    engine::GameObject* valueObj = nullptr;
    engine::Text* valueText = nullptr;
    engine::Image* metaIconImage = nullptr;
    MyButton* myButton = nullptr;
    const RewardBase* reward = nullptr;

    void Setup(const RewardBase* row, const std::string& value = "", bool isClick = false,
               bool disable = false, bool isHideStar = false,
               std::optional<RarityType> overrideViewRarity = std::nullopt,
               int32_t generalValue1 = -1);
    void Setup(int32_t rewardId, int32_t value, bool isClick = false, bool disable = false,
               bool isHideStar = false,
               std::optional<RarityType> overrideViewRarity = std::nullopt);
    void Setup(int32_t rewardId, bool isClick = false, bool disable = false,
               bool isHideStar = false);
    void Setup(const RewardBase* row, const BigInteger& value, bool isClick = false,
               bool disable = false, bool isHideStar = false);
    // A non-empty text is shown as it is; an empty one hides the plate.
    void SetValueText(const std::string& newText);
    void SetDisableUI(bool visible);
    // The soldier type's ability screen once soldier training is open and the type is held,
    // else the draw screen presenting that type.
    static void OpenCharaInfo(int32_t index);
    // What the icon's button runs.
    static void OnClickIcon(const RewardBase& row, int32_t generalValue1);
};

// An icon of `size` units square with six star slots and its parts wired; the strips clone it.
engine::Template ItemIconTemplate(float size = 100);

class HorizontalRewardsUI : public engine::Behaviour {
public:
    SimpleCenterLayout* layout = nullptr;
    std::vector<ItemIconUI*> rewardIcons;

    void UpdateUI(const std::vector<std::pair<int32_t, int32_t>>& rewards);
    // Slots past the ids, or with id -1, are hidden; ids past the slots are not shown.
    void UpdateUI(const std::vector<int32_t>& rewardIds, const std::vector<int32_t>& values);
    // The big-number form: amounts shown in readable form, however large.
    void UpdateUI(const std::vector<std::pair<int32_t, BigInteger>>& rewards);
};

class ScrollableHorizontalRewardsUI : public engine::Behaviour {
public:
    SimpleCenterLayout* layout = nullptr;
    engine::ScrollRect* rewardsScrollRect = nullptr;
    // The first one is the pattern new icons are cloned from.
    std::vector<ItemIconUI*> rewardIcons;

    void UpdateUI(const std::map<int32_t, int32_t>& rewards);
    void UpdateUI(const std::vector<std::pair<int32_t, int32_t>>& rewards);
    // Grows by cloning icon 0 into the content; the view is elastic only when its content is
    // wider than the viewport.
    void UpdateUI(const std::vector<int32_t>& rewardIds, const std::vector<int32_t>& values);
};

class SmallRewardUI : public engine::Behaviour {
public:
    engine::Image* frameImage = nullptr;
    engine::Image* iconImage = nullptr;

    void UpdateUI(const RewardBase& row);
};

class RewardButton : public engine::Behaviour {
public:
    static constexpr engine::Color NormalColor{1, 1, 1, 1};
    static constexpr engine::Color DisableColor{0.3f, 0.3f, 0.3f, 1};

    MyButton* btn = nullptr;
    engine::GameObject* canReceiveImage = nullptr;
    engine::GameObject* received = nullptr;
    engine::GameObject* notReceived = nullptr;
    engine::Image* btnImage = nullptr;
    engine::Text* headerText = nullptr;
    engine::Text* chestText = nullptr;
    CurrencyUI* currencyUI = nullptr;
    engine::Image* chestImage = nullptr;

    // A currency's amount; any other kind is logged and changes nothing.
    void UpdateUI(int32_t rewardId, const BigInteger& value);
    void UpdateCurrencyUI(CurrencyType type, const BigInteger& val);
    void UpdateChestUI();
    void UpdateNotReceivedUI();
    void UpdateReceivedUI();
    void UpdateCanReceive(bool canReceive);
};

}  // namespace solvane
