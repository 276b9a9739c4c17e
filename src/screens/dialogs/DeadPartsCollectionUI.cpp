/*
 * Shows which of a fixed run of parts the current play holds, as a grid of icons, as drawings laid
 * over one figure and as a percentage. The build makes the figure with its hidden part drawings
 * but no icons; UpdateUI, run before each showing, creates the missing icons and then refreshes
 * what changed. Icons, drawings and the remembered icon states share one index, the part's offset
 * from the first reward id, and must stay in step.
 */
#include "screens/dialogs/DeadPartsCollectionUI.h"

#include <string>

#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SortingGroup.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/TextTemplate.h"
#include "foundation/scene/LocalizationManager.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

constexpr int kCollectionSortingOrder = 84;
constexpr float kPartIconSize = 72;
// Icons of 72 at a pitch of 80 leave gaps of 8. Seven across take 7 * 80 - 8 = 552 of the content
// area's 560, and 31 parts need five rows, 392 of its 400. A change to the part count or the sizes
// has to be checked against that row.
constexpr float kPartIconPitch = 80;
constexpr int kPartIconsPerRow = 7;
// The figure's drawings: 48x80 pixels shown at this scale.
constexpr float kFigureScale = 5;

// clang-format off
const std::vector<SoldierScreenRow> kCollectionRows = {
    // name                    parent                 part      anchor        position    size         colour
    {"DeadPartsCollectionUI",  "",                    P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"DeadPartsArea",          "DeadPartsCollectionUI", P::Panel, {0.5f, 0.5f}, {0, 0},   {660, 1160}, rp::kBody},
    {"DeadPartsRate",          "DeadPartsArea",       P::Text,  {0.5f, 1},    {0, -30},   {600, 60},   rp::kWhite},
    {"DeadPartsFigure",        "DeadPartsArea",       P::Panel, {0.5f, 1},    {0, -110},  {240, 400},  rp::kWhite},
    {"DeadPartsContent",       "DeadPartsArea",       P::Group, {0.5f, 1},    {0, -540},  {560, 400},  rp::kClear},
    {"DeadPartsClose",         "DeadPartsArea",       P::Panel, {0.5f, 0},    {0, 30},    {240, 80},   rp::kGrey},
    {"DeadPartsCloseText",     "DeadPartsClose",      P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 70},   rp::kWhite},
};
// clang-format on

engine::SpritePtr LoadCollectionSprite(const std::string& key) {
    // Without a resource manager the sprite is null and the build carries on with it.
    ResourceManager* res = Mgr::ResOrNull();
    return res ? res->Loader().Load<engine::Sprite>(key, ResType::Persistent) : nullptr;
}

}  // namespace

void DeadPartsCollectionUI::UpdateUI() {
    // Read again on each showing, so the figure follows the order the overlay has at that time.
    if (deadPartsSorting) deadPartsSorting->SetSortingOrder(SortingOrder());
    // Without a current play no part counts as held, and the screen shows 0 of 31.
    const PlayData* play = hud::CurrentPlay();
    ownedCount = 0;
    for (int i = 0; i < kParts; ++i) {
        // Reward ids are consecutive in part order, so index 4 is the fifth part, id 301501004.
        const int32_t rewardId = SolvaneConst::DeadPartStartId + i;
        const bool owned = play && play->GetSize(rewardId) > 0;
        if (owned) ++ownedCount;
        if (static_cast<size_t>(i) >= icons.size()) {
            auto* made = engine::Object::Instantiate<ItemIconUI>(itemIcon, contentArea);
            // Stopping on a failed icon keeps icons[i] matched to part i; going on would append
            // the next part's icon one place too early.
            if (!made) break;
            made->gameObject()->SetName("DeadPartIcon" + std::to_string(i + 1));
            if (auto* rect = made->gameObject()->GetComponent<engine::RectTransform>()) {
                rect->SetAnchorMin({0, 1});
                rect->SetAnchorMax({0, 1});
                rect->SetPivot({0, 1});
                // Anchored to the top left, with y running downwards as negative values. Index 9
                // is column 2, row 1, which gives (160, -80).
                rect->SetAnchoredPosition(
                    {static_cast<float>(i % kPartIconsPerRow) * kPartIconPitch,
                     -static_cast<float>(i / kPartIconsPerRow) * kPartIconPitch});
            }
            icons.push_back(made);
            // The array starts out as zeros, which would read as "not held". Without this mark a
            // new icon for a missing part would be skipped below and stay without a Setup.
            iconShows_[static_cast<size_t>(i)] = -1;
        }
        signed char& shows = iconShows_[static_cast<size_t>(i)];
        if (ItemIconUI* icon = icons[static_cast<size_t>(i)]; icon && shows != (owned ? 1 : 0)) {
            icon->Setup(rewardId, true, !owned);
            shows = owned ? 1 : 0;
        }
        if (engine::Image* part = deadParts[static_cast<size_t>(i)])
            hud::SetActiveIfDiffers(part->gameObject(), owned);
    }
    // The cast comes first to avoid integer division. 18 of 31 is about 58.1 and leaves the figure
    // still; 19 is about 61.3 and sets it moving.
    rate = static_cast<double>(ownedCount) / kParts * 100.0;
    const LocalizationManager* local = Mgr::LocalOrNull();
    // Without a localization manager the last language stands in, so the count alone decides
    // whether the text is rewritten. The first pass writes in any case, as textCount_ starts at
    // -1.
    const std::string& language = local ? local->usingLangCode() : textLanguage_;
    if (ownedCount != textCount_ || language != textLanguage_) {
        hud::SetText(completeRateTextUI,
                     hud::LocalizedFormat("artifact-size-and-rate", {ownedCount, kParts, rate}));
        textCount_ = ownedCount;
        textLanguage_ = language;
    }
    // Decided anew on each showing, so the movement also stops if the rate has dropped, for
    // instance with another play.
    if (animator) {
        const bool moving = rate > kAnimatedAbove;
        animator->SetEnabled(moving);
        if (moving)
            animator->Play();
        else
            animator->Pause();
    }
}

DeadPartsCollectionUI* BuildDeadPartsCollectionUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kCollectionRows, parent);
    engine::GameObject* root = rp::Object(objects, "DeadPartsCollectionUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kCollectionSortingOrder);
    auto* ui = root->AddComponent<DeadPartsCollectionUI>();
    ui->showAnimationSecs = 0.2f;
    ui->hideAnimationSecs = 0.2f;
    ui->completeRateTextUI = rp::CentredText(objects, "DeadPartsRate");
    ui->contentArea = rp::Object(objects, "DeadPartsContent")->transform();
    // Just the template is stored; UpdateUI makes the icons from it at the first showing.
    ui->itemIcon = ItemIconTemplate(kPartIconSize);
    engine::GameObject* figure = rp::Object(objects, "DeadPartsFigure");
    auto* outline = figure->GetComponent<engine::Image>();
    outline->SetSprite(LoadCollectionSprite("ui/dead-parts/figure"));
    ui->deadPartsSorting = figure->AddComponent<engine::SortingGroup>();
    for (int i = 0; i < DeadPartsCollectionUI::kParts; ++i) {
        char key[32];
        // Sprite keys count from 00 and object names from 1: index 0 loads "remains-00" into
        // "DeadPart1". The longest key has 24 characters, so it fits the buffer.
        std::snprintf(key, sizeof key, "ui/dead-parts/remains-%02d", i);
        auto* go =
            engine::GameObject::Create("DeadPart" + std::to_string(i + 1), figure->transform());
        // Each drawing gets the figure's full frame, 240 by 400, centred. The parts therefore line
        // up by where they are drawn within the frame, not by any offset here.
        hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {48 * kFigureScale, 80 * kFigureScale});
        auto* image = go->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        image->SetSprite(LoadCollectionSprite(key));
        // Hidden until UpdateUI finds the part held.
        go->SetActive(false);
        ui->deadParts[static_cast<size_t>(i)] = image;
    }
    // The tween sits on the figure, so the part drawings, its children, swell by 4 % and back
    // together with it. It is left disabled and without autoplay; UpdateUI alone starts it.
    ui->animator = figure->AddComponent<engine::TweenAnimation>();
    ui->animator->kind = engine::TweenAnimation::Kind::LocalScale;
    ui->animator->endValue = {1.04f, 1.04f, 1};
    ui->animator->duration = 1.2f;
    ui->animator->loops = -1;
    ui->animator->loopType = engine::LoopType::Yoyo;
    ui->animator->autoPlay = false;
    ui->animator->SetEnabled(false);
    MyButton* close = rp::Button(objects, "DeadPartsClose");
    // Captures the screen bare, relying on the button being a descendant of the screen's own root.
    close->onClick.AddListener([ui] { ui->Hide(); });
    rp::FixedLabel(objects, "DeadPartsCloseText", "cancel");
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    return ui;
}

}  // namespace solvane
