/*
 * Builds the developer panel's rows in code and connects their buttons to the functions in
 * `services`. BuildDebugPanelUI makes the objects once and leaves them inactive; OnBeforeShown
 * then reloads the option lists and binds the buttons, and OnHidden and OnDestroy unbind them.
 * Filters and arrows are bound a single time, on the first show. Commands, flags and clock changes
 * ask for a new DebugCommandContext on each press, so they work on the records of that moment. A
 * service that is not set is skipped.
 */
#include "debug/DebugPanelUI.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/TimeSpan.h"
#include "save/FlagType.h"
#include "save/LastUnforcusData.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Over every other screen and dialog: a developer opens it on top of whatever shows.
constexpr int kPanelSortingOrder = 140;

// Every progress flag by name, in declaration order.
std::vector<std::string> FlagNames() {
// Turns an entry of the flag list into its quoted name and a comma, so the braces below hold plain
// strings and a flag added to the list appears in the panel by itself.
#define SOLVANE_FLAG_NAME_(name, value) #name,
    return {SOLVANE_FLAG_TYPE(SOLVANE_FLAG_NAME_)};
#undef SOLVANE_FLAG_NAME_
}

// A scale as "x2", "x1.5".
std::string ScaleText(float scale) {
    // 2.0 takes this path and gives "x2"; 1.5 prints as "1.500000" below and loses its zeros to
    // give "x1.5".
    if (scale == std::floor(scale)) return "x" + std::to_string(static_cast<int>(scale));
    std::string text = std::to_string(scale);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return "x" + text;
}

}  // namespace

// A missing field counts as 0, just like text that is no number, so callers can't tell these from
// a typed 0.
std::int32_t DebugPanel2Input::GetInput1AsInt() const {
    return inputField1 ? DebugParseIntOrZero(inputField1->text()) : 0;
}

std::int32_t DebugPanel2Input::GetInput2AsInt() const {
    return inputField2 ? DebugParseIntOrZero(inputField2->text()) : 0;
}

void DebugPanelOptionRowWithInput::SetOptions(std::vector<std::string> list) {
    // The text standing in the field is taken over before the list is replaced; a row without a
    // field keeps its own last filter.
    options.inputText = inputField ? inputField->text() : options.inputText;
    options.SetOptions(std::move(list));
    Refresh();
}

void DebugPanelOptionRowWithInput::OnValueChanged(const std::string& newValue) {
    options.OnValueChanged(newValue);
    Refresh();
}

void DebugPanelOptionRowWithInput::Step(std::int32_t by) {
    const auto count = static_cast<std::int32_t>(options.filteredOption().size());
    // An empty list would make the modulo below divide by zero.
    if (count == 0) return;
    // Wraps at both ends. In C++ the remainder keeps the sign of the dividend, hence the added
    // count: from 0 of 5 entries, a step of -1 gives (-1 + 5) % 5 = 4, and from 4 a step of 1
    // gives 0.
    options.Select(((options.selected() + by) % count + count) % count);
    Refresh();
}

void DebugPanelOptionRowWithInput::Refresh() {
    if (!dropDown) return;
    const auto& shown = options.shown();
    const auto index = static_cast<std::size_t>(options.selected());
    // When the filter keeps nothing the selection is still 0, which lies outside the empty list,
    // so the text is blanked.
    dropDown->SetText(index < shown.size() ? shown[index] : std::string());
}

// Binds a button until the next Unhook, which finds it through the token kept in hooked_. The
// listener holds the panel weakly, so a click after the panel is gone does nothing. Rows without a
// button are skipped.
void DebugPanelUI::Hook(MyButton* button, void (DebugPanelUI::*operation)()) {
    if (!button) return;
    engine::WeakRef<DebugPanelUI> self = this;
    hooked_.push_back({button, button->onClick.AddListener([self, operation] {
                           if (DebugPanelUI* panel = self.get()) (panel->*operation)();
                       })});
}

// Can be called at any time and repeatedly: the list is emptied and the toggle's mark reset, so a
// second call removes nothing. The listeners bound by HookFilter are not recorded here and stay.
void DebugPanelUI::Unhook() {
    for (const Hooked& h : hooked_) h.button->onClick.RemoveListener(h.token);
    hooked_.clear();
    if (toggleHooked_ && stopRanking.toggle)
        stopRanking.toggle->onValueChanged().RemoveListener(toggleToken_);
    toggleHooked_ = false;
}

// The listeners keep the row's address, so the row must not move once it is bound. The rows passed
// in are members of the panel.
void DebugPanelUI::HookFilter(DebugPanelOptionRowWithInput& row) {
    DebugPanelOptionRowWithInput* target = &row;
    if (row.inputField)
        row.inputField->onValueChanged().AddListener(
            [target](const std::string& text) { target->OnValueChanged(text); });
    if (row.previous) row.previous->onClick.AddListener([target] { target->Step(-1); });
    if (row.next) row.next->onClick.AddListener([target] { target->Step(1); });
}

void DebugPanelUI::OnBeforeShown() {
    // The filters and arrows belong to the layout: bound once, for the panel's life.
    if (!filtersHooked_) {
        filtersHooked_ = true;
        for (auto* row : {&storyPlayRow, &artifactGetRow, &methodRow, &flagOn, &flagOff})
            HookFilter(*row);
    }
    // A show while shown must not bind the frame twice.
    Unhook();
    // Both ids are read again on each show, so a change of account since the last one is picked
    // up.
    hud::SetText(userId.valueTextUI, services.userId ? DebugMaskedId(services.userId()) : "");
    hud::SetText(titleId.valueTextUI, services.titleId ? services.titleId() : "");

    storyPlayRow.SetOptions(services.storyKeys ? services.storyKeys() : std::vector<std::string>());
    Hook(storyPlayRow.button, &DebugPanelUI::PlayStory);

    std::vector<std::string> rewards;
    // The ids travel through the row as decimal text; GetArtifact turns the chosen one back into a
    // number.
    if (services.rewardIds)
        for (std::int32_t id : services.rewardIds()) rewards.push_back(std::to_string(id));
    artifactGetRow.SetOptions(std::move(rewards));
    Hook(artifactGetRow.button, &DebugPanelUI::GetArtifact);

    Hook(rewardSetRow.button, &DebugPanelUI::SetReward);

    Hook(exit.button, &DebugPanelUI::Hide);
    Hook(fast.button, &DebugPanelUI::Fast);
    Hook(elapse1Hour.button, &DebugPanelUI::Elapse1Hour);
    Hook(elapse30days.button, &DebugPanelUI::Elapse30days);
    Hook(showDebugConsole.button, &DebugPanelUI::InitDebugConsole);
    Hook(onYouDead.button, &DebugPanelUI::OnYouDead);
    Hook(resetAllData.button, &DebugPanelUI::ResetAllData);

    methodRow.SetOptions(DebugCommandNames());
    Hook(methodRow.button, &DebugPanelUI::ExecuteCommand);

    flagOn.SetOptions(FlagNames());
    Hook(flagOn.button, &DebugPanelUI::SetFlagOn);
    flagOff.SetOptions(FlagNames());
    Hook(flagOff.button, &DebugPanelUI::SetFlagOff);
    // The switch's start state is left as it is: the session's setting starts off each launch.
    if (stopRanking.toggle) {
        engine::WeakRef<DebugPanelUI> self = this;
        engine::Toggle* toggle = stopRanking.toggle;
        // The event's own value is ignored; StopRanking reads the state from the toggle. The token
        // is kept apart from hooked_, which holds button listeners.
        toggleToken_ = toggle->onValueChanged().AddListener([self, toggle](bool) {
            if (DebugPanelUI* panel = self.get()) panel->StopRanking(*toggle);
        });
        toggleHooked_ = true;
    }
}

// Without a provider the context is a default one, with null records and empty functions.
DebugCommandContext DebugPanelUI::CommandContext() const {
    return services.commandContext ? services.commandContext() : DebugCommandContext();
}

void DebugPanelUI::SetFlag(bool isOn) {
    // The two directions have separate rows, each with its own filter and selection, so the entry
    // must come from the row whose button was pressed.
    const DebugPanelOptionRowWithInput& row = isOn ? flagOn : flagOff;
    DebugCommandContext context = CommandContext();
    DebugSetFlag(context, row.GetOption(row.options.selected()), isOn);
}

void DebugPanelUI::SetFlagOn() {
    SetFlag(true);
}

void DebugPanelUI::SetFlagOff() {
    SetFlag(false);
}

void DebugPanelUI::StopRanking(const engine::Toggle& change) {
    DebugCommandContext context = CommandContext();
    DebugStopRanking(context, change.isOn());
}

void DebugPanelUI::MoveForwardTime(float seconds) {
    DebugCommandContext context = CommandContext();
    DebugMoveForwardTime(context, seconds);
}

void DebugPanelUI::OnHidden() {
    Unhook();
}

void DebugPanelUI::ExecuteCommand() {
    DebugCommandContext context = CommandContext();
    // The lookup needs the exact raw name, SetMaxCoin, and not the "Set Max Coin" that the
    // dropdown shows.
    ExecuteDebugCommand(methodRow.GetCurrentOption(), context);
}

void DebugPanelUI::Fast() {
    // Counts on from the engine's current scale and not from a counter of its own, so a scale set
    // elsewhere is continued. Presses go 1, 2, 3 up to 10; the next would be 11 and returns to 1.
    float scale = engine::Time::timeScale() + 1;
    if (scale > 10) scale = 1;
    engine::Time::SetTimeScale(scale);
    hud::SetText(fast.valueTextUI, ScaleText(scale));
}

void DebugPanelUI::InitDebugConsole() {
    if (services.initDebugConsole) services.initDebugConsole();
}

void DebugPanelUI::OnYouDead() {
    if (services.youDead) services.youDead();
}

void DebugPanelUI::ResetAllData() {
    if (services.resetAllData) services.resetAllData();
}

void DebugPanelUI::PlayStory() {
    // The panel sorts above the other screens and would cover the story. The row keeps its options
    // and selection while hidden, so the key can still be read afterwards.
    Hide();
    const std::string key = storyPlayRow.GetCurrentOption();
    if (!key.empty() && services.playStory) services.playStory(key);
}

void DebugPanelUI::GetArtifact() {
    const std::string option = artifactGetRow.GetCurrentOption();
    // Empty when the filter keeps nothing; parsing it would give 0 and ask for a reward with that
    // id.
    if (option.empty()) return;
    if (services.receiveReward) services.receiveReward(DebugParseIntOrZero(option), 1);
}

void DebugPanelUI::SetReward() {
    const std::int32_t id = rewardSetRow.GetInput1AsInt();
    const std::int32_t amount = rewardSetRow.GetInput2AsInt();
    // Also the result of an empty or unreadable amount, which therefore ends here without a toast.
    // A negative amount passes.
    if (amount == 0) return;
    // Without the hasReward service each id counts as unknown, so nothing is granted.
    if (!services.hasReward || !services.hasReward(id)) {
        if (services.toast) services.toast("No reward found: " + std::to_string(id));
        return;
    }
    if (services.receiveReward) services.receiveReward(id, amount);
}

// Imitates an absence and leaves the clock alone: at 12:00 server time the last unfocus date
// becomes 11:00. The login is started after that, so that it finds the changed date.
void DebugPanelUI::Elapse1Hour() {
    DebugCommandContext c =
        services.commandContext ? services.commandContext() : DebugCommandContext();
    const auto now = c.serverTimeNow ? c.serverTimeNow() : std::nullopt;
    // Until the server time has been fetched there is no base for the date, and neither the record
    // nor the login is touched.
    if (!now || !c.last) return;
    c.last->Debug_UpdateLastUnfocusDateForce(*now - TimeSpan::FromHours(1));
    if (c.startLogin) c.startLogin();
}

void DebugPanelUI::Elapse30days() {
    DebugCommandContext c =
        services.commandContext ? services.commandContext() : DebugCommandContext();
    const auto now = c.serverTimeNow ? c.serverTimeNow() : std::nullopt;
    if (!now || !c.play) return;
    // Counted from now and not from the stored end, so however much time was left, the end falls
    // 30 days in the past: on 31 March it becomes 1 March.
    c.play->endRemoveAdsDate = *now - TimeSpan::FromDays(30);
    if (c.startLogin) c.startLogin();
}

// Screens may still hold this panel from BuildDebugPanelUI; without the clearing a later lookup
// could reach a destroyed object.
DebugPanelUI::~DebugPanelUI() {
    Screens::Clear<DebugPanelUI>(this);
}

void DebugPanelUI::OnDestroy() {
    Unhook();
    Screens::Clear<DebugPanelUI>(this);
}

namespace {

using P = SoldierScreenPart;

constexpr engine::Color kRowColour{0.2f, 0.22f, 0.3f, 1};
constexpr engine::Color kFieldColour{0.95f, 0.95f, 0.95f, 1};
constexpr engine::Color kFieldText{0.1f, 0.1f, 0.1f, 1};
constexpr engine::Color kHint{0.5f, 0.5f, 0.5f, 1};
constexpr float kRowHeight = 56;
// The first strip starts this far below the body's top edge, leaving room for the header. With a
// pitch of 56 the body's height of 1200 holds 20 strips; the panel uses 16.
constexpr float kTop = -70;

// The panel's frame, top to bottom; every row is a strip of the body.
// clang-format off
const std::vector<SoldierScreenRow> kPanelRows = {
    // name        parent   part      anchor        position     size         colour
    {"Panel",      "",      P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, result_parts::kShade},
    {"Body",       "Panel", P::Panel, {0.5f, 0.5f}, {0, 0},      {680, 1200}, result_parts::kBody},
    {"Header",     "Body",  P::Text,  {0.5f, 1},    {0, -16},    {640, 44},   result_parts::kWhite},
};
// clang-format on

struct PanelBuild {
    engine::Transform* body = nullptr;
    int rowCount = 0;

    // The next strip of the body.
    engine::GameObject* Strip(const std::string& name) {
        auto* go = engine::GameObject::Create(name, body);
        // The count advances with each call, so strips appear in the order they are built: at -70,
        // -126, -182 and so on. They are 50 high, which leaves a gap of 6 in the pitch of 56.
        hud::AnchoredRect(go, {0.5f, 1}, {0, kTop - kRowHeight * static_cast<float>(rowCount++)},
                          {640, kRowHeight - 6});
        go->AddComponent<engine::Image>()->SetColor(kRowColour);
        return go;
    }
    static engine::GameObject* Part(engine::GameObject* strip, const std::string& name, float x,
                                    float width, const engine::Color& colour, bool image) {
        auto* go = engine::GameObject::Create(name, strip->transform());
        // `x` counts from the parent's left edge. The height is 42 for nested parts too, so a
        // label covers the full height of its button.
        hud::AnchoredRect(go, {0, 0.5f}, {x, 0}, {width, kRowHeight - 14});
        if (image) {
            go->AddComponent<engine::Image>()->SetColor(colour);
        } else {
            auto* text = go->AddComponent<engine::Text>();
            text->SetFontSize(20);
            text->SetColor(colour);
            text->SetAlignment(engine::TextAnchor::MiddleLeft);
            // Labels lie over buttons and fields, and a click has to go through them.
            text->SetRaycastTarget(false);
        }
        return go;
    }
    // Only for a part made with `image` false; the others carry an Image and have no Text to find.
    static engine::Text* TextOf(engine::GameObject* go) { return go->GetComponent<engine::Text>(); }
    static MyButton* ButtonIn(engine::GameObject* strip, const std::string& name, float x,
                              float width, const std::string& label) {
        auto* go = Part(strip, name, x, width, result_parts::kOk, true);
        auto* text = TextOf(Part(go, name + "Text", 4, width - 8, result_parts::kWhite, false));
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText(label);
        return MakeImageButton(go);
    }
    static engine::InputField* Field(engine::GameObject* strip, const std::string& name, float x,
                                     float width, const std::string& placeholder) {
        auto* go = Part(strip, name, x, width, kFieldColour, true);
        // The field's background is what a click must hit to start typing, since both texts above
        // it let clicks through.
        go->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* shown = TextOf(Part(go, name + "Text", 6, width - 12, kFieldText, false));
        auto* hint = TextOf(Part(go, name + "Placeholder", 6, width - 12, kHint, false));
        hint->SetText(placeholder);
        auto* field = go->AddComponent<engine::InputField>();
        field->SetTextComponent(shown);
        field->SetPlaceholder(hint);
        return field;
    }

    DebugPanelRow Row(const std::string& name, const std::string& label,
                      const std::string& buttonLabel) {
        auto* strip = Strip(name);
        DebugPanelRow row;
        row.nameTextUI = TextOf(Part(strip, name + "Name", 10, 200, result_parts::kWhite, false));
        row.nameTextUI->SetText(label);
        row.valueTextUI =
            TextOf(Part(strip, name + "Value", 220, 270, result_parts::kWhite, false));
        // The rows for the user and title ids pass an empty label and get no button.
        if (!buttonLabel.empty())
            row.button = ButtonIn(strip, name + "Button", 500, 130, buttonLabel);
        return row;
    }
    // The row is returned by value, so no listener may be bound to it here: HookFilter keeps an
    // address and waits until the row is a member of the panel.
    DebugPanelOptionRowWithInput OptionRow(const std::string& name, const std::string& hint,
                                           const std::string& buttonLabel, bool displayNames) {
        auto* strip = Strip(name);
        DebugPanelOptionRowWithInput row;
        row.options = DebugOptionRow(displayNames);
        // The parts share the strip's width of 640 from left to right: filter 8 to 158, arrow 164
        // to 200, shown entry 206 to 456, arrow 460 to 496, button 502 to 632. Widening one means
        // moving those after it.
        row.inputField = Field(strip, name + "Filter", 8, 150, hint);
        row.previous = ButtonIn(strip, name + "Previous", 164, 36, "<");
        row.dropDown =
            TextOf(Part(strip, name + "DropDown", 206, 250, result_parts::kWhite, false));
        row.next = ButtonIn(strip, name + "Next", 460, 36, ">");
        row.button = ButtonIn(strip, name + "Button", 502, 130, buttonLabel);
        return row;
    }
};

}  // namespace

DebugPanelUI* BuildDebugPanelUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kPanelRows, parent);
    engine::GameObject* root = result_parts::Object(objects, "Panel");
    root->SetName("DebugPanelUI");
    // The backdrop fills the panel and takes the clicks that miss a control, so they don't reach
    // the screens underneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    result_parts::OwnLayer(root, kPanelSortingOrder);
    auto* header = result_parts::CentredText(objects, "Header");
    header->SetText("Debug");
    header->SetFontSize(28);

    PanelBuild b{result_parts::Object(objects, "Body")->transform()};
    auto* panel = root->AddComponent<DebugPanelUI>();
    panel->userId = b.Row("DebugUserId", "User", "");
    panel->titleId = b.Row("DebugTitleId", "Title", "");
    panel->fast = b.Row("DebugFast", "Speed", "Fast");
    // The scale may already differ from 1 when the panel is built, so the text starts from the
    // engine's value.
    hud::SetText(panel->fast.valueTextUI, ScaleText(engine::Time::timeScale()));
    panel->elapse1Hour = b.Row("DebugElapse1Hour", "Time", "+1 hour");
    panel->elapse30days = b.Row("DebugElapse30days", "Ad removal", "-30 days");
    panel->showDebugConsole = b.Row("DebugConsole", "Console", "Open");
    panel->onYouDead = b.Row("DebugYouDead", "Hero", "Die");
    panel->resetAllData = b.Row("DebugResetAllData", "All data", "Reset");
    panel->storyPlayRow = b.OptionRow("DebugStory", "story", "Play", true);
    panel->artifactGetRow = b.OptionRow("DebugArtifact", "reward id", "Get", true);
    {
        auto* strip = b.Strip("DebugReward");
        // SetReward reads the first field as the id and the second as the amount. The placeholder
        // 0 is also the value an empty field yields.
        panel->rewardSetRow.inputField1 = PanelBuild::Field(strip, "DebugRewardId", 8, 240, "0");
        panel->rewardSetRow.inputField2 =
            PanelBuild::Field(strip, "DebugRewardAmount", 256, 236, "0");
        panel->rewardSetRow.button =
            PanelBuild::ButtonIn(strip, "DebugRewardButton", 502, 130, "Set");
    }
    panel->methodRow = b.OptionRow("DebugMethod", "command", "Run", true);
    panel->flagOn = b.OptionRow("DebugFlagOn", "flag", "On", true);
    panel->flagOff = b.OptionRow("DebugFlagOff", "flag", "Off", true);
    {
        auto* strip = b.Strip("DebugStopRanking");
        panel->stopRanking.nameTextUI = PanelBuild::TextOf(
            PanelBuild::Part(strip, "DebugStopRankingName", 10, 400, result_parts::kWhite, false));
        panel->stopRanking.nameTextUI->SetText("Stop ranking");
        auto* box = PanelBuild::Part(strip, "DebugStopRankingToggle", 560, 40, kFieldColour, true);
        box->GetComponent<engine::Image>()->SetRaycastTarget(true);
        // A mark 24 wide at 8 sits in the middle of the box of 40. It is the toggle's graphic,
        // while the box behind it takes the click.
        auto* mark = PanelBuild::Part(box, "DebugStopRankingMark", 8, 24, result_parts::kOk, true);
        panel->stopRanking.toggle = box->AddComponent<engine::Toggle>();
        panel->stopRanking.toggle->SetGraphic(mark->GetComponent<engine::Image>());
    }
    panel->exit = b.Row("DebugExit", "", "Close");
    panel->canBack = true;
    panel->Setup(nullptr);
    // Stays inactive until it is shown; the option lists and button listeners are still missing at
    // this point and come with OnBeforeShown.
    root->SetActive(false);
    Screens::SetUnlessFaked<DebugPanelUI>(panel);
    return panel;
}

}  // namespace solvane
