/*
 * Shows, hides and sizes the small markers on buttons, shop rows and campaign banners. Visibility
 * goes through SetActiveIfDiffers, which writes the active flag only on a change, and the label
 * badges fit their area to the text's preferred width after setting it. CampaignBadge alone works
 * per frame: Setup stores the end time, UpdateUI writes the label, and Update refreshes the
 * countdown and hides the badge once that time has passed.
 */
#include "ui/Badges.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/types/CampaignType.h"
#include "server/CampaignTitleData.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// A null object is skipped, so a widget whose badge object is not assigned does nothing.
void SetActiveIfDiffers(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// Falls back to the key itself when there is no localization manager.
std::string Localized(const std::string& key) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : key;
}

void SetWidth(engine::RectTransform* rect, float width) {
    if (!rect) return;
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

// Indexed by the DayOfWeek value and used as the end of a localization key: 1 gives
// "day-of-week-Monday". Order and spelling are therefore part of the lookup.
const char* const kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

}  // namespace

void BadgeSwitcher::ShowBadge(BadgeType badgeType) {
    const auto i = static_cast<std::size_t>(badgeType);
    // A type without a sprite keeps the previous image, yet the badge is still shown.
    if (icon && i < badgeSprs.size()) icon->SetSprite(badgeSprs[i]);
    SetActiveIfDiffers(gameObject(), true);
}
void BadgeSwitcher::HideBadge() {
    SetActiveIfDiffers(gameObject(), false);
}

void BadgedButton::UpdateBadge(std::int32_t number) {
    if (badgeText) badgeText->SetText(std::to_string(number));
}
void BadgedButton::ShowBadge() {
    SetActiveIfDiffers(badgeObj, true);
}
void BadgedButton::HideBadge() {
    SetActiveIfDiffers(badgeObj, false);
}

void SimpleBadgedButton::ShowBadge() {
    SetActiveIfDiffers(badge, true);
}
void SimpleBadgedButton::HideBadge() {
    SetActiveIfDiffers(badge, false);
}

void TalkBtn::ShowBadge() {
    SetActiveIfDiffers(badgeObj, true);
}
void TalkBtn::HideBadge() {
    SetActiveIfDiffers(badgeObj, false);
}
void TalkBtn::Show() {
    // Acts on the button's own object when btn is set, otherwise on this widget's; Hide must pick
    // the same target.
    SetActiveIfDiffers(btn ? btn->gameObject() : gameObject(), true);
}
void TalkBtn::Hide() {
    SetActiveIfDiffers(btn ? btn->gameObject() : gameObject(), false);
}

void RecommendBadge::UpdateUI(RecommendBadgeType type) {
    if (type == RecommendBadgeType::None) {
        HideBadge();
        return;
    }
    // Stays -1 for a type outside the cases below, which keeps the current background while the
    // text is still updated.
    int sprite = -1;
    switch (type) {
        case RecommendBadgeType::New:
            sprite = 0;
            break;
        case RecommendBadgeType::Popular:
        case RecommendBadgeType::RecommendedYou:
            sprite = 1;
            break;
        case RecommendBadgeType::Resale:
        case RecommendBadgeType::Sale:
            sprite = 2;
            break;
        default:
            break;
    }
    if (badgeBg && sprite >= 0 && static_cast<std::size_t>(sprite) < badgeSprs.size())
        badgeBg->SetSprite(badgeSprs[static_cast<std::size_t>(sprite)]);
    SetActiveIfDiffers(gameObject(), true);
    if (textUI) textUI->SetText(Localized(RecommendBadgeTypeExtensions::ToLocalKey(type)));
    // Has to follow SetText, as the width is taken from the new text.
    AdjustWidthSize();
}

void RecommendBadge::AdjustWidthSize() {
    if (textUI) SetWidth(areaRect, textUI->preferredWidth() + marginX);
}

void RecommendBadge::HideBadge() {
    SetActiveIfDiffers(gameObject(), false);
}

void CampaignBadge::Setup(DateTime end) {
    tomorrow = end;
    // Counting from zero, Update writes the first countdown text after a full CampaignUpdateSecs.
    campaignUpdateCounter = 0;
}

void CampaignBadge::UpdateUI(const OneCampaignTitleData& data) {
    SetActiveIfDiffers(gameObject(), true);
    std::string days;
    for (DayOfWeek day : data.repeatDays) {
        if (!days.empty()) days += "・";
        days += Localized(std::string("day-of-week-") + kWeekdayNames[static_cast<int>(day) % 7]);
    }
    // The bare day list is the fallback when there is no localization manager to format the
    // phrase.
    std::string text = days;
    if (auto* local = Mgr::LocalOrNull())
        text = local->Format("campaign-day-of-week", {TemplateArg(days)});
    text += Localized(CampaignTypeExtensions::ToLocalKey(data.type));
    if (textUI) textUI->SetText(text);
    AdjustWidthSize();
}

void CampaignBadge::AdjustWidthSize() {
    if (!textUI) return;
    auto* textRect = textUI->GetComponent<engine::RectTransform>();
    const float width = textUI->preferredWidth();
    // The text's own rect is sized first, then the area around it. A text of 120, a countdown rect
    // of 60 and a margin of 10 give an area of 190. The countdown counts with its set rect width,
    // so changing digits do not move the edge.
    SetWidth(textRect, width);
    float left = 0;
    if (leftTimeTextUI) {
        if (auto* r = leftTimeTextUI->GetComponent<engine::RectTransform>())
            left = r->sizeDelta().x;
    }
    SetWidth(areaRect, width + left + marginX);
}

void CampaignBadge::Update() {
    auto* server = Mgr::ServerOrNull();
    // Until the server time is known the badge is neither hidden nor counted down.
    if (!server || !server->hasServerTimeFetched()) return;
    const DateTime now = server->serverTimeNow();
    // Tested on every call, ahead of the one-second throttle, so expiry does not wait for the next
    // text refresh. At exactly the end time the badge still shows.
    if (now > tomorrow) {
        SetActiveIfDiffers(gameObject(), false);
        return;
    }
    campaignUpdateCounter += engine::Time::deltaTime();
    if (campaignUpdateCounter < CampaignUpdateSecs) return;
    // Dropping the remainder makes each interval slightly longer than a second, but no error
    // builds up in the text because it is computed from the server clock.
    campaignUpdateCounter = 0;
    const TimeSpan left = tomorrow - now;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "(%02d:%02d:%02d)", left.Hours(), left.Minutes(),
                  left.Seconds());
    if (leftTimeTextUI) leftTimeTextUI->SetText(buffer);
}

}  // namespace solvane
