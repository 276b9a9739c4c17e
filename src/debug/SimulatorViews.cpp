/*
 * Shows a simulated run as plain text: battle views print a fighter's hit points, and a panel
 * prints the run's figures and creates those views under its player and monster parents. Labels
 * that are not set are skipped, so both work without a complete scene. The draw simulator only
 * creates its own records here.
 */
#include "debug/SimulatorViews.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "battle/Fighter.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"

namespace solvane {

// Set the name first, as it is read here. The fighter is not owned; with null the line ends after
// the colon.
void GameSimulatorBattleView::Setup(Fighter* shown) {
    fighter = shown;
    Show(name + ":" + (fighter ? fighter->hp.ToReadableString() : std::string()));
}

void GameSimulatorBattleView::OnDamage(const DefendInfo& info, DamageEffectType effectType) {
    (void)info;
    (void)effectType;
    // Reads the hit points at the time of the call, so the damage must already be taken off to
    // show.
    Show(name + ": " + (fighter ? fighter->hp.ToReadableString() : std::string()));
}

void GameSimulatorBattleView::PlayDead() {
    // Runs before the text changes and the object is destroyed, so the handler still finds the
    // last hit-point line.
    if (onDead) onDead();
    Show(name + ": DEAD");
    engine::Object::Destroy(gameObject());
}

const std::string& GameSimulatorBattleView::text() const {
    // A static empty string keeps the returned reference valid when there is no label.
    static const std::string none;
    return textUI ? textUI->text() : none;
}

void GameSimulatorBattleView::Show(const std::string& line) {
    if (textUI) textUI->SetText(line);
}

namespace {

void SimShow(engine::Text* text, const std::string& line) {
    if (text) text->SetText(line);
}

}  // namespace

void GameSimulatorView::UpdateDepth(int32_t depth) {
    SimShow(depthText, std::to_string(depth));
}

void GameSimulatorView::UpdateRebirth(int32_t rebirth) {
    SimShow(rebirthText, std::to_string(rebirth));
}

void GameSimulatorView::UpdateTime(float totalSeconds) {
    SimShow(timeText, FormatTime(totalSeconds));
}

void GameSimulatorView::UpdateCoin(const BigInteger& coin) {
    SimShow(coinText, coin.ToReadableString());
}

std::string GameSimulatorView::FormatTime(double totalSeconds) {
    // Converting an infinite or NaN value to an integer below would be undefined.
    if (!std::isfinite(totalSeconds)) return "--.--:--:--";
    // Whole milliseconds first, as a time span keeps them; the seconds shown are whole ones.
    const double millis = std::round(std::fabs(totalSeconds) * 1000.0);
    const auto whole = static_cast<long long>(std::floor(millis / 1000.0));
    // 93784.6 seconds give 93784 whole ones and the text "01.02:03:04". The minus sign needs at
    // least one whole second, so -0.4 shows no sign.
    const long long days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60,
                    seconds = whole % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%s%02lld.%02lld:%02lld:%02lld",
                  totalSeconds < 0 && whole > 0 ? "-" : "", days, hours, minutes, seconds);
    return text;
}

GameSimulatorBattleView* GameSimulatorView::AddPlayer() {
    return AddUnder(players);
}

GameSimulatorBattleView* GameSimulatorView::AddMonster() {
    return AddUnder(monsters);
}

GameSimulatorBattleView* GameSimulatorView::AddUnder(engine::Transform* parent) {
    auto* view = engine::Object::Instantiate<GameSimulatorBattleView>(battleViewTemplate, parent);
    // Fails here so that AddPlayer and AddMonster never return null.
    if (!view) throw std::runtime_error("the battle view template builds no battle view");
    return view;
}

GachaSimulator::GachaSimulator() = default;
// Defined here, where both record types are complete, as unique_ptr needs that to delete them.
GachaSimulator::~GachaSimulator() = default;

// Both records are null until this runs; a repeated call replaces them with new ones and frees the
// old.
void GachaSimulator::Initialize() {
    one = std::make_unique<OnePlayData>();
    play = std::make_unique<PlayData>();
}

}  // namespace solvane
