/*
 * Runs the game's use cases: it sets them up from one macro list, updates some of them each frame
 * and passes on focus changes. OnMainAwaked comes ahead of Setup for the parts needed early. The
 * optional trace hook is told each step's name just before it runs.
 */
#include "app/UseCases.h"

#include "app/UIManager.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "ui/OverlayUI.h"

namespace solvane {

namespace {

// The kind in the macro list picks the overload at compile time: 0 calls the use case's Setup, 1
// only stores main.
template <class UseCase>
void SetupStep(UseCase& useCase, Main* main, std::integral_constant<int, 0> /*setup*/) {
    useCase.Setup(main);
}
template <class UseCase>
void SetupStep(UseCase& useCase, Main* main, std::integral_constant<int, 1> /*mainOnly*/) {
    useCase.main = main;
}
using UseCaseKindSetup = std::integral_constant<int, 0>;
using UseCaseKindMainOnly = std::integral_constant<int, 1>;

bool IsOverlayShown() {
    UIManager* ui = Mgr::UIOrNull();
    return ui && ui->overlayStackUI && ui->overlayStackUI->IsAnyShown();
}

// The auto-save use case's Setup also takes the overlay check.
void SetupStep(UseCase_AutoSave& useCase, Main* main, UseCaseKindSetup /*setup*/) {
    useCase.Setup(main, IsOverlayShown);
}

}  // namespace

// Built from the same list as Setup, so the names follow the order in which the steps run.
const std::array<std::string_view, kUseCaseCount>& UseCases::SetupOrder() {
#define SOLVANE_USE_CASE_NAME(field, type, kind) #field,
    static const std::array<std::string_view, kUseCaseCount> order = {
        SOLVANE_USE_CASES(SOLVANE_USE_CASE_NAME)};
#undef SOLVANE_USE_CASE_NAME
    return order;
}

void UseCases::OnMainAwaked(Main* main) {
    onAppFocusChanged.OnMainAwaked(main);
    handleFatalError.main = main;
}

void UseCases::Setup(Main* main) {
#define SOLVANE_USE_CASE_SETUP(field, type, kind) \
    if (trace) trace(#field);                     \
    SetupStep(field, main, UseCaseKind##kind{});
    SOLVANE_USE_CASES(SOLVANE_USE_CASE_SETUP)
#undef SOLVANE_USE_CASE_SETUP
}

void UseCases::OnMainDestroyed(Main* /*main*/) {
    onAppFocusChanged.OnMainDestroyed();
}

// The order is written by hand here, apart from the macro list; a new use case that needs a frame
// update has to be added with its trace line.
void UseCases::Update() {
    if (trace) trace("syncStatistics");
    syncStatistics.OnUpdate();
    if (trace) trace("autoSave");
    autoSave.OnUpdate();
    if (trace) trace("gameEvent");
    gameEvent.OnUpdate(engine::Time::frameCount());
    if (trace) trace("checkTrialItemEnd");
    checkTrialItemEnd.OnUpdate();
    if (trace) trace("viewLeaderboard");
    viewLeaderboard.OnUpdate();
    if (trace) trace("watchAds");
    watchAds.OnUpdate();
}

void UseCases::OnApplicationFocus(bool hasFocus) {
    autoSave.OnApplicationFocus(hasFocus);
}

}  // namespace solvane
