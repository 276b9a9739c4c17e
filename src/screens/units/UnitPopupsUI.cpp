/*
 * Holds three separate pieces of the unit screens: the grid of status values, the level-up popup
 * and the presentation of a drawn ability. The status grid turns values from any of three sources
 * into texts and closes up around hidden panels. The popup restarts on each call, is animated by
 * Update and hides itself after its time. The draw is one coroutine that goes through numbered
 * steps and waits for two taps. Each has a builder that creates its objects; the popup and the
 * draw start hidden, and each shows itself when it is started.
 */
#include "screens/units/UnitPopupsUI.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GeneralUtils.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/IPlayerParams.h"
#include "growth/LevelLogic.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/ParamMasterBase.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "save/UniqueStatusData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/units/UnitScreenParts.h"
#include "soldiers/UniqueLevelLogic.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetText;

namespace {

using namespace unit_parts;
constexpr engine::Color kPopupFrame{0.16f, 0.13f, 0.22f, 0.96f};
constexpr engine::Color kCell{0.22f, 0.2f, 0.3f, 1};
constexpr engine::Color kDark{0, 0, 0, 0.7f};
constexpr engine::Color kNormalVfx{0.55f, 0.8f, 1, 0.55f};
constexpr engine::Color kEpicVfx{1, 0.55f, 0.95f, 0.7f};

// The level-up popup: a frame that grows, the item, the level and value before and after.
const std::vector<SoldierScreenRow> kLvUpRows = {
    {"LvUpOverlay", "", P::Group, Centre, {0, 120}, {560, 180}, kNone},
    {"LvUpFrame", "LvUpOverlay", P::Panel, Centre, {0, 0}, {560, 180}, kPopupFrame},
    {"LvUpIcon", "LvUpOverlay", P::Panel, Left, {24, 0}, {96, 96}, kWhite},
    {"LvUpPrevLevel", "LvUpOverlay", P::Text, Left, {140, 30}, {150, 44}, kWhite},
    {"LvUpArrow", "LvUpOverlay", P::Text, Left, {300, 30}, {40, 44}, kGold},
    {"LvUpNextLevel", "LvUpOverlay", P::Text, Left, {350, 30}, {150, 44}, kGold},
    {"LvUpPrevValue", "LvUpOverlay", P::Text, Left, {140, -30}, {150, 44}, kWhite},
    {"LvUpValueArrow", "LvUpOverlay", P::Text, Left, {300, -30}, {40, 44}, kGold},
    {"LvUpNextValue", "LvUpOverlay", P::Text, Left, {350, -30}, {150, 44}, kGold},
};

// The draw presentation: the unit, the prompt, both effects and the result panel.
const std::vector<SoldierScreenRow> kDrawRows = {
    {"RandomAbilityGetDark", "", P::Panel, Centre, {0, 0}, {720, 1280}, kDark},
    {"RandomAbilityGetFigure", "", P::Panel, Centre, {0, 120}, {300, 300}, kWhite},
    {"RandomAbilityGetVfxNormal", "", P::Panel, Centre, {0, 120}, {460, 460}, kNormalVfx},
    {"RandomAbilityGetVfxEpic", "", P::Panel, Centre, {0, 120}, {620, 620}, kEpicVfx},
    {"RandomAbilityGetPrompt", "", P::Text, Centre, {0, -200}, {600, 60}, kWhite},
    {"RandomAbilityGetResult", "", P::Panel, Centre, {0, 40}, {620, 420}, kPopupFrame},
    {"RandomAbilityGetIcon", "RandomAbilityGetResult", P::Panel, Top, {0, -40}, {120, 120}, kWhite},
    {"RandomAbilityGetRarity", "RandomAbilityGetResult", P::Text, Top, {0, -180}, {580, 44}, kGold},
    {"RandomAbilityGetName", "RandomAbilityGetResult", P::Text, Top, {0, -230}, {580, 48}, kWhite},
    {"RandomAbilityGetDesc", "RandomAbilityGetResult", P::Text, Top, {0, -300}, {580, 90}, kWhite},
};

// Without an audio manager the sound is left out and the presentation goes on.
void PlaySe(std::string_view key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

// A canvas of its own above the screens below, so the list's cells never draw over it.
void OverEverything(engine::GameObject* root) {
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(50);
}

// Changes the alpha alone and keeps the image's colour; a missing image is accepted, since the
// screens' parts are optional.
void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// Compares the object's own flag, not whether its parents are active, and skips calls that would
// change nothing. A null object is accepted.
void ActivateIfDiffers(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

}  // namespace

// --- the status area ----------------------------------------------------------------------

StatusAreaValues StatusAreaValues::Of(const IPlayerParams& params) {
    const PlayerParamValues& v = params.values();
    StatusAreaValues s;
    s.atk = v.atk1;
    s.maxHp = v.maxHp1;
    s.walkSpd = v.walkSpd1;
    s.knockBack = v.knockBack;
    s.weight = v.weight;
    s.atkRange = v.atkRange;
    s.multipleRange = v.multipleRange;
    s.attackTargetType = v.attackTargetType;
    // Any summon timing other than zero means that the unit summons; this decides whether the
    // summon panel shows at all.
    s.summons = static_cast<int>(v.summonTiming) != 0;
    s.maxSummon = v.maxSummon;
    return s;
}

StatusAreaValues StatusAreaValues::Of(const ParamMasterBase& master) {
    StatusAreaValues s;
    // The master's plain values, with no level counted in. Attack and health are widened to
    // BigInteger to match what a levelled unit can reach.
    s.atk = BigInteger(master.atk);
    s.maxHp = BigInteger(master.hp);
    s.walkSpd = master.walkSpd;
    s.knockBack = master.knockBack;
    s.weight = master.weight;
    s.atkRange = master.atkRange;
    s.multipleRange = master.multipleRange;
    s.attackTargetType = master.attackTargetType;
    s.summons = static_cast<int>(master.summonTiming) != 0;
    s.maxSummon = master.maxSummon;
    return s;
}

// For a unique soldier: seven values are worked out from its status levels, while the attack
// target, the summon flag and the summon limit stay those of the master.
StatusAreaValues StatusAreaValues::Of(const ParamMasterBase& master,
                                      const UniqueStatusData& status) {
    // The value follows from the total level of that one status; the master's number for it is not
    // used.
    const auto value = [&status](BattleStatusType type) {
        return UniqueLevelLogic::CalcBasicStatusValue(type, status.GetTotalLevel(type));
    };
    // The master's values must come first, as the lines below overwrite part of them.
    StatusAreaValues s = Of(master);
    s.atk = BigInteger(value(BattleStatusType::Atk));
    s.maxHp = BigInteger(value(BattleStatusType::Hp));
    s.walkSpd = value(BattleStatusType::WalkSpd);
    s.knockBack = value(BattleStatusType::KnockBack);
    s.weight = value(BattleStatusType::Weight);
    s.atkRange = value(BattleStatusType::AttackRange);
    s.multipleRange = value(BattleStatusType::MultipleRange);
    return s;
}

std::string ShortDecimal(float value, int decimals) {
    // Room for the widest float with up to six decimals: sign, 39 digits, point, 6 decimals and
    // the end mark make 48. Anything longer would be cut by snprintf, not written past the end.
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string s = text;
    // Zeros are dropped only behind a point: 1.50 becomes "1.5" and 2.00 becomes "2", but 100
    // printed with no decimals must not shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A small negative value can round to nothing: -0.001 with two decimals prints "-0.00", is cut
    // to "-0" and ends as "0".
    if (s == "-0") s = "0";
    return s;
}

// Writes every text first, then shows or hides the two optional panels, and lays out last, because
// the layout counts the active panels.
void StatusAreaUI::UpdateUI(const StatusAreaValues& v) {
    shown_[Atk] = v.atk.ToReadableString();
    shown_[Hp] = v.maxHp.ToReadableString();
    shown_[Walk] = hud::LocalizedFormat("solder-spd-text", {ShortDecimal(v.walkSpd, 2)});
    // Knock-back and both ranges share one text format and keep three decimals; walking speed and
    // weight keep two.
    shown_[KnockBack] = hud::LocalizedFormat("solder-range-text", {ShortDecimal(v.knockBack, 3)});
    shown_[Weight] = hud::LocalizedFormat("solder-weight-text", {ShortDecimal(v.weight, 2)});
    shown_[Range] = hud::LocalizedFormat("solder-range-text", {ShortDecimal(v.atkRange, 3)});
    shown_[Target] = AttackTargetTypeExtensions::LocalizedName(v.attackTargetType);
    // A second range has a meaning only when more than a single target is hit, so its panel is
    // hidden for Single.
    const bool multiple = v.attackTargetType != AttackTargetType::Single;
    shown_[MultipleRange] =
        multiple ? hud::LocalizedFormat("solder-range-text", {ShortDecimal(v.multipleRange, 3)})
                 : std::string();
    shown_[Summon] =
        v.summons ? hud::LocalizedFormat("solder-summon-text", {v.maxSummon}) : std::string();
    // Hidden panels are written too, with an empty text, so that nothing of the unit shown before
    // stays in them.
    for (int i = 0; i < Count; ++i) SetText(texts[i], shown_[i]);
    ActivateIfDiffers(panels[MultipleRange], multiple);
    ActivateIfDiffers(panels[Summon], v.summons);
    UpdateLayout();
}

// Tells the panel's own state, even while the whole area is hidden; a panel that was never set
// counts as not shown.
bool StatusAreaUI::shown(Panel panel) const {
    return panels[panel] && panels[panel]->activeSelf();
}

// Places the active panels row by row with no gap for hidden ones. With three columns, slot 4 goes
// to column 4 % 3 = 1 of row 4 / 3 = 1; y is negative because rows run downwards. columns must not
// be zero.
void StatusAreaUI::UpdateLayout() {
    int slot = 0;
    for (engine::GameObject* panel : panels) {
        if (!panel || !panel->activeSelf()) continue;
        auto* rect = panel->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const float x = static_cast<float>(slot % columns) * cellWidth;
        const float y = -static_cast<float>(slot / columns) * cellHeight;
        rect->SetAnchoredPosition({x, y});
        ++slot;
    }
}

StatusAreaUI* BuildStatusArea(engine::Transform* parent, const std::string& name, float width) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, {0, 1}, {0, 0}, {width, 140});
    auto* area = go->AddComponent<StatusAreaUI>();
    // The width is shared out evenly: 600 over three columns would give cells of 200, panels of
    // 192 and texts of 180.
    area->cellWidth = width / static_cast<float>(area->columns);
    // The order must match the Panel enum, since the same index picks the name here and the slot
    // in panels and texts.
    static const char* const kNames[StatusAreaUI::Count] = {
        "Atk", "Hp", "Walk", "KnockBack", "Weight", "Range", "Target", "MultipleRange", "Summon"};
    for (int i = 0; i < StatusAreaUI::Count; ++i) {
        auto* panel = engine::GameObject::Create(name + kNames[i], go->transform());
        // All panels start in the same corner; they get their places in UpdateLayout, at the first
        // UpdateUI.
        hud::AnchoredRect(panel, {0, 1}, {0, 0}, {area->cellWidth - 8, area->cellHeight - 6});
        auto* image = panel->AddComponent<engine::Image>();
        image->SetColor(kCell);
        image->SetRaycastTarget(false);
        auto* textGo = engine::GameObject::Create(name + kNames[i] + "Text", panel->transform());
        hud::AnchoredRect(textGo, Centre, {0, 0}, {area->cellWidth - 20, area->cellHeight - 8});
        auto* text = textGo->AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetColor(kWhite);
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        text->SetRaycastTarget(false);
        area->panels[i] = panel;
        area->texts[i] = text;
    }
    return area;
}

// --- the level-up popup -------------------------------------------------------------------

void GeneralLvUpUI::ShowAndPlay(const RewardBase& master, int32_t oldLevel, int32_t newLevel) {
    // Can be called while the popup is still open: texts, clock and animation then start over for
    // the new item.
    PlaySe("se/lvup-ability");
    // Only equipment has a value worked out here; for other rewards both numbers are 0.
    const auto* equip = dynamic_cast<const EquipMaster*>(&master);
    const int32_t before = equip ? LevelLogic::CalcEquipValue(*equip, oldLevel) : 0;
    const int32_t after = equip ? LevelLogic::CalcEquipValue(*equip, newLevel) : 0;
    SetText(prevLevelText, "LV " + std::to_string(oldLevel));
    SetText(nextLevelText, std::to_string(newLevel));
    SetText(prevValueText, hud::Localized("ability-value-up-prev") + " " + std::to_string(before));
    SetText(nextValueText, std::to_string(after));
    if (itemIcon) itemIcon->SetSprite(SpriteLoader::Load(master.iconKey()));
    engine::Log::Info("GeneralLvUpUI: " + master.key + " " + std::to_string(oldLevel) + " -> " +
                      std::to_string(newLevel));
    // Without this reset, a second level-up shortly after the first would vanish when the first
    // one's time ran out.
    showingTime = 0;
    ActivateIfDiffers(gameObject(), true);
    PlayShow();
}

bool GeneralLvUpUI::isShown() const {
    return gameObject()->activeSelf();
}

float GeneralLvUpUI::frameHeight() const {
    return frameImage ? frameImage->sizeDelta().y : 0;
}

void GeneralLvUpUI::PlayShow() {
    // Applies the first step at once, so that the popup does not appear for a frame in the full
    // size its last showing ended with.
    animTime_ = 0;
    ApplyShowStep(0);
}

// Grows the frame from 120 to 180, fades the content in and scales the overlay from 1.2 to 1,
// all over the show time.
void GeneralLvUpUI::ApplyShowStep(float t) {
    // The frame that ends the animation usually overshoots, so t is held at 1 and the end sizes
    // are exact. Halfway, at 0.5, the frame is 150 high, the scale is 1.1 and the alpha 0.5.
    t = std::clamp(t, 0.0f, 1.0f);
    if (frameImage) {
        const engine::Vector2 size = frameImage->sizeDelta();
        // The width is read back and kept; only the height grows.
        frameImage->SetSizeDelta(
            {size.x, FrameStartHeight + (FrameEndHeight - FrameStartHeight) * t});
    }
    if (overlay) {
        const float scale = 1.2f - 0.2f * t;
        overlay->transform()->SetLocalScale({scale, scale, 1});
    }
    contentAlpha_ = t;
    for (engine::Text* text : {prevLevelText, nextLevelText, prevValueText, nextValueText}) {
        if (!text) continue;
        engine::Color c = text->color();
        c.a = t;
        text->SetColor(c);
    }
    SetAlpha(itemIcon, t);
}

// Runs two clocks from the same frame time: animTime_ drives the entrance and stops counting at
// its end, while showingTime goes on until it passes ShowingSecs.
void GeneralLvUpUI::Update() {
    const float dt = engine::Time::deltaTime();
    if (animTime_ < showAnimationSecs) {
        animTime_ += dt;
        ApplyShowStep(showAnimationSecs > 0 ? animTime_ / showAnimationSecs : 1.0f);
    }
    showingTime += dt;
    // Hiding leaves showingTime as it is; the next ShowAndPlay sets it back before it activates
    // the popup.
    if (showingTime > ShowingSecs) ActivateIfDiffers(gameObject(), false);
}

// Unregisters here as well as in OnDestroy, so the registry lets go of the popup whichever way it
// ends.
GeneralLvUpUI::~GeneralLvUpUI() {
    Screens::Clear<IGeneralLvUpUI>(this);
}

void GeneralLvUpUI::OnDestroy() {
    Screens::Clear<IGeneralLvUpUI>(this);
}

// Returns the popup hidden and wired but does not register it; that is left to the caller. The
// canvas goes on the root, so all parts are sorted together above the screens below.
GeneralLvUpUI* BuildGeneralLvUpUI(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("GeneralLvUpUI", parent);
    hud::AnchoredRect(root, Centre, {0, 0}, {720, 1280});
    OverEverything(root);
    const SoldierScreenObjects built = BuildSoldierScreenRows(kLvUpRows, root->transform());
    if (engine::Image* frame = ImageOf(built, "LvUpFrame"))
        frame->SetSprite(SpriteLoader::Load("ui/unit/lvup-frame"));
    auto* popup = root->AddComponent<GeneralLvUpUI>();
    popup->itemIcon = ImageOf(built, "LvUpIcon");
    popup->prevLevelText = TextOf(built, "LvUpPrevLevel");
    popup->nextLevelText = TextOf(built, "LvUpNextLevel");
    popup->prevValueText = TextOf(built, "LvUpPrevValue");
    popup->nextValueText = TextOf(built, "LvUpNextValue");
    SetText(TextOf(built, "LvUpArrow"), ">");
    SetText(TextOf(built, "LvUpValueArrow"), ">");
    // The frame is kept as a rectangle because the animation changes its height, and the overlay
    // because the animation scales it with everything inside.
    popup->frameImage = built.at("LvUpFrame")->GetComponent<engine::RectTransform>();
    popup->overlay = built.at("LvUpOverlay")->GetComponent<engine::RectTransform>();
    root->SetActive(false);
    return popup;
}

// --- the draw presentation ----------------------------------------------------------------

bool PlayerRandomAbilityGetUI::RollEpic(RarityType rarity) {
    // Rarities below Illusion return before the random call, so they draw no number from the
    // generator.
    return rarity >= RarityType::Illusion && engine::Random::Range(0.0f, 100.0f) < EpicPercent;
}

engine::Task<> PlayerRandomAbilityGetUI::WaitForDrawAndPlayEffect(
    const SoldierAbilityMaster& chosen, const PlayerParamMaster& player, int32_t oldLevel,
    int32_t newLevel) {
    // Two guards against the screen being destroyed midway: the token is handed to every wait, and
    // self is checked after each one before any member is touched. The field step tells how far
    // the draw has come and is 0 again at the end.
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::WeakRef<PlayerRandomAbilityGetUI> self = this;
    // 1. The unit, full opacity; effects and result hidden; the prompt; the screen.
    step = 1;
    if (playerView) {
        playerView->SetSprite(SpriteLoader::Load(player.iconKey()));
        // The fade of the previous draw left the figure part transparent, and step 7 hid it, so
        // both have to be undone here.
        SetAlpha(playerView, 1);
        ActivateIfDiffers(playerView->gameObject(), true);
    }
    ActivateIfDiffers(vfxNormal, false);
    ActivateIfDiffers(vfxEpic, false);
    ActivateIfDiffers(infoPanel, false);
    if (tapToDrawText) ActivateIfDiffers(tapToDrawText->gameObject(), true);
    SetText(tapToDrawText, hud::Localized("random-ability-tap-to-draw"));
    // Shown only after the parts are reset, so that the result panel of the last draw cannot
    // appear for a moment.
    ActivateIfDiffers(gameObject(), true);
    // 2. The epic effect for Illusion and God, seven times in ten.
    isIllusionAbove = chosen.rarityType > RarityType::Legend;
    // Rolled before the tap, so the moment of tapping has no influence on the effect. It is kept
    // apart from isIllusionAbove, which depends on the rarity alone.
    epicVfx = RollEpic(chosen.rarityType);
    // 3. A tap.
    step = 3;
    auto firstTap = GeneralUtils::WaitForTap(token);
    co_await firstTap;
    if (!self) co_return;
    // 4. The effect; taps do not skip it.
    step = 4;
    if (tapToDrawText) ActivateIfDiffers(tapToDrawText->gameObject(), false);
    engine::Log::Info(std::string("PlayerRandomAbilityGetUI: ") + (epicVfx ? "epic" : "normal") +
                      " effect for " + chosen.key);
    if (epicVfx) {
        ActivateIfDiffers(vfxEpic, true);
        PlaySe("se/lvup-10");
        // The epic effect plays the same sound twice, 10 ms apart; the normal one plays it once.
        auto gap = engine::Tasks::Delay(10, token);
        co_await gap;
        if (!self) co_return;
        PlaySe("se/lvup-10");
    } else {
        ActivateIfDiffers(vfxNormal, true);
        PlaySe("se/lvup-10");
    }
    // 5. The figure falls.
    step = 5;
    // Counted from the start of the effect this makes 700 ms for the normal one and about 710 ms
    // for the epic one.
    auto fall = engine::Tasks::Delay(700, token);
    co_await fall;
    if (!self) co_return;
    // 6. It fades out over 0.6 s; the reveal comes after 0.4 s of it.
    step = 6;
    float faded = 0;
    // The loop ends before the fade does: at 0.4 s the alpha is 1 - 0.4 / 0.6, about 0.33, and
    // step 7 then hides the figure at once. After a very long frame the lower bound keeps the
    // alpha at 0.
    while (faded < 0.4f) {
        // Yields first, so each pass adds the time of a new frame and not again that of the frame
        // in which the fade began.
        auto frame = engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
        co_await frame;
        if (!self) co_return;
        faded += engine::Time::deltaTime();
        SetAlpha(playerView, std::max(0.0f, 1.0f - faded / 0.6f));
    }
    // 7. The result.
    step = 7;
    ActivateIfDiffers(infoPanel, true);
    if (playerView) ActivateIfDiffers(playerView->gameObject(), false);
    // Chosen by rarity and not by the effect: an Illusion ability whose roll gave the normal
    // effect still gets its own sound.
    PlaySe(isIllusionAbove ? "se/get-illusion-ability" : "se/crafting-completed");
    SetText(nameTextUI, chosen.name());
    SetText(descTextUI, chosen.GetLevelUpDesc(oldLevel, newLevel));
    // Translated in two stages: the rarity's coloured name first, which is then put into the
    // sentence around it.
    const std::string rarityName =
        hud::Localized(RarityTypeExtensions::ColoredLocalizeKey(chosen.rarityType));
    SetText(rarityTextUI, hud::LocalizedFormat("chest-rarity", {rarityName}));
    if (itemIcon) itemIcon->SetSprite(SpriteLoader::Load(chosen.iconKey()));
    // 8. A tap.
    step = 8;
    // A second wait of its own, started only after the result is filled in, so the tap that began
    // the draw cannot also close it.
    auto secondTap = GeneralUtils::WaitForTap(token);
    co_await secondTap;
    if (!self) co_return;
    // 9. Effects cleared, the screen hidden.
    ActivateIfDiffers(vfxNormal, false);
    ActivateIfDiffers(vfxEpic, false);
    // Hidden before the coroutine completes, so a caller awaiting the draw goes on with the screen
    // already gone from view. The result panel stays active inside it until the next draw resets
    // it.
    ActivateIfDiffers(gameObject(), false);
    step = 0;
}

// Like the popup, unregisters both here and in OnDestroy.
PlayerRandomAbilityGetUI::~PlayerRandomAbilityGetUI() {
    Screens::Clear<IPlayerRandomAbilityGetUI>(this);
}

void PlayerRandomAbilityGetUI::OnDestroy() {
    Screens::Clear<IPlayerRandomAbilityGetUI>(this);
}

// Wires the parts by the names in the layout table, so a row renamed there has to be renamed here
// too. Registering the screen is left to the caller.
PlayerRandomAbilityGetUI* BuildPlayerRandomAbilityGetUI(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("RandomAbilityGetScreen", parent);
    hud::AnchoredRect(root, Centre, {0, 0}, {720, 1280});
    OverEverything(root);
    const SoldierScreenObjects built = BuildSoldierScreenRows(kDrawRows, root->transform());
    // The dark back takes every touch, so nothing below is pressed while the draw shows.
    if (engine::Image* dark = ImageOf(built, "RandomAbilityGetDark")) dark->SetRaycastTarget(true);
    // The effect pictures are the same for every draw and are loaded once here; the figure and the
    // ability's icon change and are loaded during the draw.
    if (engine::Image* normal = ImageOf(built, "RandomAbilityGetVfxNormal"))
        normal->SetSprite(SpriteLoader::Load("effect/unit/draw-normal"));
    if (engine::Image* epic = ImageOf(built, "RandomAbilityGetVfxEpic"))
        epic->SetSprite(SpriteLoader::Load("effect/unit/draw-epic"));
    auto* screen = root->AddComponent<PlayerRandomAbilityGetUI>();
    screen->playerView = ImageOf(built, "RandomAbilityGetFigure");
    screen->tapToDrawText = TextOf(built, "RandomAbilityGetPrompt");
    screen->infoPanel = built.at("RandomAbilityGetResult");
    screen->nameTextUI = TextOf(built, "RandomAbilityGetName");
    screen->descTextUI = TextOf(built, "RandomAbilityGetDesc");
    screen->itemIcon = ImageOf(built, "RandomAbilityGetIcon");
    screen->vfxNormal = built.at("RandomAbilityGetVfxNormal");
    screen->vfxEpic = built.at("RandomAbilityGetVfxEpic");
    screen->rarityTextUI = TextOf(built, "RandomAbilityGetRarity");
    for (engine::Text* text :
         {screen->tapToDrawText, screen->nameTextUI, screen->descTextUI, screen->rarityTextUI})
        if (text) text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // These three stay hidden until their step comes; together with the inactive root, nothing
    // shows before the first draw.
    screen->infoPanel->SetActive(false);
    screen->vfxNormal->SetActive(false);
    screen->vfxEpic->SetActive(false);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane
