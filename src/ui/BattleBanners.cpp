/*
 * Plays the battle HUD's timed banners as tween sequences of fades, pauses and callbacks.
 * Callbacks that run later reach their banner through a WeakRef and do nothing once it is gone.
 * The defeat banner switches its whole object on and off, the two warnings toggle their Canvas,
 * and the stage banner goes through Show and Hide. That last one needs a camera from Setup and a
 * stage table from SetGameMode before OnUpdate or CheckAll can pick a stage by the camera's x.
 */
#include "ui/BattleBanners.h"

#include "app/Main.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "app/screens/WorldCamera.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "masterdata/StageTable.h"
#include "modes/IGameMode.h"
#include "presentation/BgmCtrl.h"
#include "presentation/SoundPlayer.h"
#include "save/SessionData.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

// --- boss-defeat banner
// ---------------------------------------------------------------------------

void WinUI::Setup(Main* main) {
    // Stays null without a world, and Show then leaves out both the fade-out and the restart of
    // the music.
    BgmCtrl* ctrl = nullptr;
    if (main && main->world) ctrl = main->world->bgmCtrl;
    bgmCtrl = ctrl;
}

bool WinUI::IsShowing() const {
    return gameObject()->activeSelf();
}

void WinUI::Show(const std::string& bossName, int32_t meter, bool isSecret) {
    gameObject()->SetActive(true);
    // The earlier run is ended before a new one is built, so that its closing callback does not
    // switch off the banner now being shown.
    sequence.Kill(false);
    SetText(defeatBossText, hud::LocalizedFormat("win-defeat-boss", {bossName}));
    SetText(bossPointText, hud::LocalizedFormat("win-boss-point", {meter}));
    SetActiveIfDiffers(frame[0], !isSecret);
    SetActiveIfDiffers(frame[1], isSecret);
    if (bgmCtrl) bgmCtrl->FadeOutBgm(1.0f);
    // Only alpha is reset; the image keeps its own colour.
    if (dark) dark->SetColor({dark->color().r, dark->color().g, dark->color().b, 0});
    if (canvasGroup) canvasGroup->SetAlpha(0);

    const std::string jingle = isSecret ? "bgm/defeat-secret-boss" : "bgm/defeat-boss";
    engine::WeakRef<WinUI> self = this;
    sequence = engine::Tweens::NewSequence();
    // A missing image or group is replaced by a pause of equal length, so the timing is the same
    // either way: 1.0 + 3.2 + 3.0 + 3.0 + 0.3 + 0.4 = 10.9 s, which is kTotalSecs. A changed step
    // has to be matched in its other branch and in that constant.
    if (dark)
        sequence.Append(engine::TweenTo::Fade(dark, 0.5f, 1.0f));
    else
        sequence.AppendInterval(1.0f);
    sequence.AppendCallback([self, jingle] {
        WinUI* ui = self.get();
        if (!ui) return;
        if (ui->playJingle) {
            ui->playJingle(jingle);
        } else if (IAudioManager* audio = Mgr::AudioOrNull()) {
            audio->PlayBGM(jingle, false);
        }
    });
    // Called only while Show builds the sequence, so capturing this is enough here; the callbacks
    // that run later use self.
    auto fadeGroup = [this](float to, float secs) {
        if (canvasGroup) return engine::TweenTo::Fade(canvasGroup, to, secs);
        return engine::Tweens::DelayedCall(secs, [] {});
    };
    sequence.Append(fadeGroup(1.0f, 3.2f));
    sequence.AppendInterval(3.0f);
    sequence.Append(fadeGroup(0.0f, 3.0f));
    if (dark)
        sequence.Append(engine::TweenTo::Fade(dark, 0.0f, 0.3f));
    else
        sequence.AppendInterval(0.3f);
    sequence.AppendInterval(0.4f);
    sequence.AppendCallback([self] {
        WinUI* ui = self.get();
        if (!ui) return;
        ui->gameObject()->SetActive(false);
        if (ui->bgmCtrl) ui->bgmCtrl->StartBgm(3.0f);
    });
}

// --- secret-boss warning
// --------------------------------------------------------------------------

engine::Canvas* CautionUI::canvas() {
    // Looked up on first use and again whenever the weak reference is empty, so a canvas added
    // later is still found.
    if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
    return canvas_.get();
}

engine::CanvasGroup* CautionUI::cg() {
    if (!cg_) cg_ = GetComponent<engine::CanvasGroup>();
    return cg_.get();
}

// The enabled canvas is the sign of a running banner: Play switches it on and the completion
// handler switches it off. Without a canvas this is false even while the sequence runs.
bool CautionUI::IsActive() {
    engine::Canvas* c = canvas();
    return c && c->enabled();
}

void CautionUI::Kill() {
    // Completes rather than kills, because the cleanup of alpha and canvas sits in the OnComplete
    // handler.
    if (sequence.IsActive()) sequence.Complete();
}

CautionUI::~CautionUI() {
    Screens::Clear<ICautionUI>(this);
}

void CautionUI::Play() {
    // Must come before the canvas is enabled below, since finishing the old run disables it.
    if (IsActive()) Kill();
    engine::CanvasGroup* group = cg();
    if (group) group->SetAlpha(0);
    if (engine::Canvas* c = canvas()) c->SetEnabled(true);
    engine::WeakRef<CautionUI> self = this;
    sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(kLeadSecs);
    sequence.AppendCallback([self] {
        if (auto* ui = self.get(); ui && ui->ac) ui->ac->Play();
    });
    // Four fades of 0.5 s after the 0.7 s lead make 2.7 s. Without a group the pause is 2.7 - 0.7
    // = 2.0 s, so the canvas goes off at the same moment.
    if (group) {
        sequence.Append(engine::TweenTo::Fade(group, 1, 0.5f));
        sequence.Append(engine::TweenTo::Fade(group, 0.6f, 0.5f));
        sequence.Append(engine::TweenTo::Fade(group, 1, 0.5f));
        sequence.Append(engine::TweenTo::Fade(group, 0, 0.5f));
    } else {
        sequence.AppendInterval(kTotalSecs - kLeadSecs);
    }
    sequence.OnComplete([self] {
        CautionUI* ui = self.get();
        if (!ui) return;
        if (auto* g = ui->cg()) g->SetAlpha(0);
        if (auto* c = ui->canvas()) c->SetEnabled(false);
    });
}

engine::Canvas* SecretCautionUI::canvas() {
    if (!canvas_) canvas_ = GetComponent<engine::Canvas>();
    return canvas_.get();
}

engine::CanvasGroup* SecretCautionUI::canvasGroup() {
    if (!cg_) cg_ = GetComponent<engine::CanvasGroup>();
    return cg_.get();
}

bool SecretCautionUI::IsActive() {
    engine::Canvas* c = canvas();
    return c && c->enabled();
}

void SecretCautionUI::Kill() {
    if (sequence.IsActive()) sequence.Complete();
}

void SecretCautionUI::Play() {
    if (IsActive()) Kill();
    engine::CanvasGroup* group = canvasGroup();
    if (group) group->SetAlpha(0);
    if (engine::Canvas* c = canvas()) c->SetEnabled(true);
    engine::WeakRef<SecretCautionUI> self = this;
    sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(0.7f);
    sequence.AppendCallback([self] {
        if (auto* ui = self.get(); ui && ui->ac) ui->ac->Play();
    });
    // Both branches last 2.2 s (0.5 + 1.2 + 0.5), which with the 0.7 s lead gives the 2.9 s of
    // kTotalSecs.
    if (group) {
        sequence.Append(engine::TweenTo::Fade(group, 1, 0.5f));
        sequence.AppendInterval(1.2f);
        sequence.Append(engine::TweenTo::Fade(group, 0, 0.5f));
    } else {
        sequence.AppendInterval(2.2f);
    }
    sequence.OnComplete([self] {
        SecretCautionUI* ui = self.get();
        if (!ui) return;
        if (auto* g = ui->canvasGroup()) g->SetAlpha(0);
        if (auto* c = ui->canvas()) c->SetEnabled(false);
    });
}

// --- stage-name banner
// ----------------------------------------------------------------------------

void StageDispUI::Setup(Main* main) {
    Setup(main ? main->draggableCam : nullptr);
}

void StageDispUI::Setup(IDraggableCamera* camera) {
    if (engine::Canvas* c = canvas()) c->SetEnabled(false);
    // No stage counts as shown, so the next match is announced even if it was the last one before
    // Setup.
    currentShown = -1;
    _camTrans = camera;
}

void StageDispUI::SetGameMode(IGameMode* gameMode) {
    currentMode = gameMode;
    // A null mode clears the table, and OnUpdate and CheckAll then return early.
    stageTable = gameMode ? gameMode->stageTable() : nullptr;
}

bool StageDispUI::Holds(int32_t i, float x) const {
    if (!stageTable || i < 0 || i >= stageTable->Count()) return false;
    const StageMaster& s = stageTable->Item(i);
    // The range is half open: a stage from 100 to 200 holds 100 and 199.5 but not 200, so a
    // neighbour starting at 200 does not match as well. The stage already shown never matches,
    // which stops it from being announced again.
    return static_cast<float>(s.StageFirstX()) <= x && x < static_cast<float>(s.end) &&
           i != currentShown;
}

void StageDispUI::OnUpdate() {
    if (isLock || engine::Time::frameCount() % 10 != 0) return;
    if (!_camTrans || !stageTable) return;
    const float x = _camTrans->GetX();
    // With stage 3 shown this tries 2, 3 and 4, and Holds rejects 3. From -1 only stage 0 can
    // match, so a start further along, or a jump over several stages, needs CheckAll.
    for (int32_t i = currentShown - 1; i <= currentShown + 1; ++i) {
        if (!Holds(i, x)) continue;
        if (sequence.IsActive()) return;  // tried again 10 frames later
        ShowStage(i);
        return;
    }
}

void StageDispUI::CheckAll() {
    if (!_camTrans || !stageTable) return;
    const float x = _camTrans->GetX();
    for (int32_t i = 0; i < stageTable->Count(); ++i) {
        if (!Holds(i, x)) continue;
        if (isLock) {
            // While locked the stage is recorded without a banner, so unlocking does not announce
            // it late.
            currentShown = i;
            return;
        }
        // currentShown is left alone, so the stage does not count as announced.
        if (sequence.IsActive()) return;
        ShowStage(i);
        return;
    }
}

void StageDispUI::ShowStage(int32_t stageIndex) {
    SetText(textUI, StageText(stageIndex));
    Show();
    currentShown = stageIndex;
}

std::string StageDispUI::StageText(int32_t stageIndex) const {
    const SessionData& session = SessionData::Current();
    std::string key;
    if (session.IsInEvent())
        key = "ev-" + std::to_string(static_cast<int32_t>(session.currentEventIndex)) + "-stage-" +
              std::to_string(stageIndex);
    else
        key = "stage-" + std::to_string(stageIndex);
    // An event stage without text gives an empty string; it does not fall back to the plain stage
    // key.
    return hud::HasLocalized(key) ? hud::Localized(key) : std::string();
}

engine::Tween StageDispUI::PlayShow() {
    // Ends the earlier showing first, so that its pending Hide does not cut the new one short.
    sequence.Kill(false);
    engine::WeakRef<StageDispUI> self = this;
    sequence = engine::Tweens::NewSequence();
    if (engine::CanvasGroup* group = canvasGroup())
        sequence.Append(engine::TweenTo::Fade(group, 1, showAnimationSecs));
    else
        sequence.AppendInterval(showAnimationSecs);
    sequence.AppendInterval(1.6f);
    sequence.AppendCallback([self] {
        if (auto* ui = self.get()) ui->Hide();
    });
    return sequence;
}

engine::Tween StageDispUI::PlayHide() {
    if (engine::CanvasGroup* group = canvasGroup())
        return engine::TweenTo::Fade(group, 0, hideAnimationSecs);
    // Without a group the caller still gets a tween of hideAnimationSecs, so hiding takes equally
    // long.
    return engine::Tweens::DelayedCall(hideAnimationSecs, [] {});
}

}  // namespace solvane
