#pragma once
// Markers that draw the player's eye: a switchable badge sprite, numbered and plain badges on
// buttons, the shop row label and the campaign banner with its countdown. The widgets only show
// and hide them; screens decide when a badge applies.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "masterdata/types/RecommendBadgeType.h"
#include "ui/MyButton.h"

namespace solvane {

struct OneCampaignTitleData;

class BadgeSwitcher : public engine::Behaviour {
public:
    enum class BadgeType : std::int32_t { Normal = 0, Ad = 1, Check = 2 };

    engine::Image* icon = nullptr;
    std::vector<engine::SpritePtr> badgeSprs;  // by badge type

    void ShowBadge(BadgeType badgeType);
    void HideBadge();
};

class BadgedButton : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::Text* badgeText = nullptr;
    engine::GameObject* badgeObj = nullptr;

    void UpdateBadge(std::int32_t number);
    void ShowBadge();
    void HideBadge();
};

class SimpleBadgedButton : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::GameObject* badge = nullptr;

    void ShowBadge();
    void HideBadge();
};

class TalkBtn : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::GameObject* badgeObj = nullptr;

    void ShowBadge();
    void HideBadge();
    void Show();
    void Hide();
};

class RecommendBadge : public engine::Behaviour {
public:
    engine::Text* textUI = nullptr;
    float marginX = 0;
    engine::RectTransform* areaRect = nullptr;
    engine::Image* badgeBg = nullptr;
    std::vector<engine::SpritePtr> badgeSprs;  // new; popular and for you; resale and sale

    void UpdateUI(RecommendBadgeType type);
    void AdjustWidthSize();
    void HideBadge();
};

class CampaignBadge : public engine::Behaviour {
public:
    static constexpr float CampaignUpdateSecs = 1.0f;

    engine::Text* textUI = nullptr;
    engine::Text* leftTimeTextUI = nullptr;
    float marginX = 0;
    engine::RectTransform* areaRect = nullptr;
    DateTime tomorrow;
    float campaignUpdateCounter = 0;

    // The end of the campaign's current period.
    void Setup(DateTime end);
    void UpdateUI(const OneCampaignTitleData& data);
    void AdjustWidthSize();

protected:
    void Update() override;
};

}  // namespace solvane
