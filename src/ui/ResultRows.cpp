/*
 * Runs one result row from its appearance to its final number. `UpdateUIAsync` prepares the row,
 * starts a one-second linear tween and waits on it; each tween step turns the current number into
 * text by `countUpType` and writes it, with a tick only when the text has changed. `tween_`
 * identifies the run in progress, so a restart or a skip can end the wait of an earlier call.
 */
#include "ui/ResultRows.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/Main.h"
#include "app/screens/Audio.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {

namespace {

void PlayRowSE(const char* key) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

std::string LocalizedRowText(const std::string& key) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : key;
}

// Without a localization manager the bare number is shown and the unit is dropped.
std::string WithUnit(const std::string& unit, std::string number) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Format(unit, {std::move(number)}) : number;
}

std::string TwoDecimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(static_cast<float>(v)));
    return buf;
}

// Milliseconds as an int; a value beyond int's range (a damaged record) is held at its end.
int Milliseconds(double v) {
    // Written as a negated test so that NaN also gives 0, along with zero and negatives; 1499.6
    // goes on and rounds to 1500.
    if (!(v > 0)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(v));
}

std::function<bool()> IsRunning(engine::Tween tween) {
    return [tween] { return tween.IsActive(); };
}

}  // namespace

void ResultRowBase::UpdateCommonUI(const std::string& localKey) {
    isEnd_ = false;
    PlayRowSE("se/show_result_row");
    gameObject()->SetActive(true);
    if (title) title->SetText(LocalizedRowText(localKey));
}

std::string ResultRowBase::ValueText(double current, const std::string& unit) const {
    switch (countUpType) {
        case ResultCountUptype::UseUnit:
            return WithUnit(unit, BigInteger(current).ToReadableString());
        case ResultCountUptype::Time:
            return Utils::GetLeftTimeStrFromMsecs(Milliseconds(current));
        case ResultCountUptype::UnitAndDecimal:
            return WithUnit(unit, TwoDecimals(current));
        case ResultCountUptype::Default:
        default:
            return BigInteger(current).ToReadableString();
    }
}

void ResultRowBase::WriteValue(const std::string& text) {
    if (value) value->SetText(text);
    if (text == beforeText_) return;
    // The tick sounds at most every fifth frame and stops when the text stops changing.
    if (engine::Time::frameCount() % 5 == 0) PlayRowSE("se/countup");
    beforeText_ = text;
}

void ResultRowBase::StartCountUp(double num, const std::string& unit) {
    if (tween_.IsActive()) tween_.Kill(false);
    // Primed before the first step: for the kinds other than Default this is exactly what
    // `ValueText` gives for zero, so a step still reading zero makes no tick.
    beforeText_ = countUpType == ResultCountUptype::Default ? BigInteger(0).ToLongReadableString()
                                                            : ValueText(0, unit);
    if (countUpType == ResultCountUptype::Time) num = Milliseconds(num);
    engine::WeakRef<ResultRowBase> self = this;
    // Both tween callbacks need the same running number and outlive this call, hence the shared
    // ownership; the row itself is held weakly because it may be gone by a later step.
    auto current = std::make_shared<double>(0);
    tween_ = engine::Tweens::To<double>([current] { return *current; },
                                        [self, current, unit](double v) {
                                            *current = v;
                                            if (ResultRowBase* row = self.get())
                                                row->WriteValue(row->ValueText(v, unit));
                                        },
                                        num, 1.0f);
    tween_.SetEase(engine::Ease::Linear);
    engine::SetLink(tween_, gameObject());
}

engine::Task<> ResultRowBase::UpdateUIAsync(const std::string& localKey, double num,
                                            const std::string& unit) {
    UpdateCommonUI(localKey);
    StartCountUp(num, unit);
    engine::WeakRef<ResultRowBase> self = this;
    // A restart kills this tween and stores another, which ends the wait below; the copy lets this
    // call see that it was replaced and leave `isEnd_` to the new run.
    const engine::Tween running = tween_;
    co_await engine::Tasks::WaitWhile(IsRunning(running));
    // A later start of the same row owns the row's end from then on.
    ResultRowBase* row = self.get();
    if (row && row->tween_ == running) row->isEnd_ = true;
}

void ResultRowBase::Skip() {
    if (tween_.IsActive()) tween_.Complete();
    // Set here as well, so `isEnd()` is true right after the call without waiting for
    // `UpdateUIAsync` to resume.
    isEnd_ = true;
}

}  // namespace solvane
