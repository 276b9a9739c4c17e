/*
 * Works out the level of each mixer group from two layers: the snapshot levels in current_, and
 * the levels set from code in overrides_, which win. Load fills the groups and snapshots and puts
 * current_ at the first snapshot. TransitionToSnapshots then sets a new target, and Update, called
 * before each frame's updates, moves current_ towards it. Sources read the result through
 * GroupGain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

struct MixerState {
    AudioMixer* mixer = nullptr;
    bool hooked = false;
};

MixerState& S() {
    static MixerState s;
    return s;
}

}  // namespace

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (mixer_) mixer_->TransitionToSnapshots({this}, {1.0f}, seconds);
}

AudioMixer& AudioMixer::main() {
    auto& s = S();
    if (!s.mixer) {
        static AudioMixer mixer;
        s.mixer = &mixer;
        mixer.Load();
    }
    // The subscription is made once. It goes through S() on each call and uses unscaled time, so
    // transitions do not follow the time scale.
    if (!s.hooked) {
        s.hooked = true;
        Runtime::beforeUpdate().Subscribe([] {
            if (S().mixer) S().mixer->Update(Time::unscaledDeltaTime());
        });
    }
    return *s.mixer;
}

void AudioMixer::Reset() {
    // The snapshots are rebuilt, so snapshot pointers obtained before this must not be used
    // afterwards.
    main().Load();
}

void AudioMixer::Load() {
    groups_.clear();
    snapshots_.clear();
    from_.clear();
    current_.clear();
    target_.clear();
    overrides_.clear();
    duration_ = elapsed_ = 0;

    JsonPtr doc = Assets::LoadData("engine/AudioMixer");
    bool ok = doc && doc->is_object();
    if (ok) {
        name_ = doc->value("name", std::string("Mixer"));
        const Json& groups = (*doc)["groups"];
        if (groups.is_array()) {
            for (const Json& g : groups) {
                // A bad entry costs only itself; the loop goes on with the next one.
                if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
                    Log::Error("engine/AudioMixer: a group without a name is left out");
                    continue;
                }
                const std::string n = g["name"].get<std::string>();
                groups_.push_back(n);
                // A missing or non-numeric volume counts as 0 dB, which leaves the sound
                // unchanged.
                current_[n] = g.contains("volume") && g["volume"].is_number()
                                  ? g["volume"].get<float>()
                                  : 0.0f;
            }
        }
        const Json& snaps = (*doc)["snapshots"];
        if (snaps.is_array()) {
            for (const Json& sn : snaps) {
                if (!sn.is_object() || !sn.contains("name") || !sn["name"].is_string()) {
                    Log::Error("engine/AudioMixer: a snapshot without a name is left out");
                    continue;
                }
                AudioMixerSnapshot snap;
                snap.mixer_ = this;
                snap.name_ = sn["name"].get<std::string>();
                if (sn.contains("levels") && sn["levels"].is_object()) {
                    for (const auto& [group, level] : sn["levels"].items()) {
                        if (!level.is_number()) {
                            Log::ErrorF(
                                "engine/AudioMixer: snapshot {}: the level of {} is not a number",
                                snap.name_, group);
                            continue;
                        }
                        snap.levels_[group] = level.get<float>();
                    }
                }
                snapshots_.push_back(std::move(snap));
            }
        }
    }
    if (groups_.empty()) {
        // Logged only when the document could be read but held no usable group.
        if (ok) Log::Error("engine/AudioMixer: no groups; using \"BGM\" and \"SE\"");
        groups_ = {"BGM", "SE"};
        current_ = {{"BGM", 0.0f}, {"SE", 0.0f}};
    }
    // At least one snapshot must exist, because the code below calls front(). This one names no
    // levels, so it changes no group's starting level.
    if (snapshots_.empty()) {
        AudioMixerSnapshot snap;
        snap.mixer_ = this;
        snap.name_ = "Normal";
        snapshots_.push_back(std::move(snap));
    }
    // The mixer starts in its first snapshot.
    for (const auto& g : groups_) {
        // A group that the first snapshot does not name starts at the volume of its own entry.
        auto it = snapshots_.front().levels_.find(g);
        if (it != snapshots_.front().levels_.end()) current_[g] = it->second;
    }
    // Target and current start out equal, and with a duration of 0 the mixer is at rest.
    target_ = current_;
}

std::vector<std::string> AudioMixer::groupNames() const {
    return groups_;
}

bool AudioMixer::HasGroup(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

bool AudioMixer::SetFloat(std::string_view group, float db) {
    if (!HasGroup(group)) return false;
    // Stored apart from current_, so a transition keeps running underneath and ClearFloat returns
    // the group to wherever the snapshots have got to by then.
    overrides_[std::string(group)] = std::clamp(db, -80.0f, 20.0f);
    return true;
}

bool AudioMixer::GetFloat(std::string_view group, float& db) const {
    if (!HasGroup(group)) return false;
    db = GroupLevel(group);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view group) {
    auto it = overrides_.find(group);
    if (it == overrides_.end()) return false;
    overrides_.erase(it);
    return true;
}

float AudioMixer::GroupLevel(std::string_view group) const {
    if (auto it = overrides_.find(group); it != overrides_.end()) return it->second;
    if (auto it = current_.find(group); it != current_.end()) return it->second;
    return 0;
}

float AudioMixer::GroupGain(std::string_view group) const {
    return DecibelsToLinear(GroupLevel(group));
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) {
    for (auto& s : snapshots_)
        if (s.name_ == name) return &s;
    return nullptr;
}

const std::vector<AudioMixerSnapshot*> AudioMixer::snapshots() {
    std::vector<AudioMixerSnapshot*> out;
    for (auto& s : snapshots_) out.push_back(&s);
    return out;
}

void AudioMixer::TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                                       const std::vector<float>& weights, float seconds) {
    // The sum covers just the weights that the blend below uses; both loops must skip the same
    // entries, or the shares would not add up to 1.
    float total = 0;
    for (std::size_t i = 0; i < snapshots.size(); ++i)
        if (snapshots[i] && i < weights.size() && weights[i] > 0) total += weights[i];
    // Leaves a transition that is already running untouched, and keeps the division below away
    // from zero.
    if (total <= 0) return;
    std::map<std::string, float, std::less<>> target;
    for (const auto& g : groups_) {
        float level = 0;
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            if (!snapshots[i] || i >= weights.size() || weights[i] <= 0) continue;
            auto it = snapshots[i]->levels_.find(g);
            // The blend is made in decibels, not in gains. Levels of -20 and 0 dB with weights 1
            // and 3 give -20 * 1/4 + 0 * 3/4 = -5 dB. A group the snapshot does not name counts as
            // 0 dB.
            level += (it == snapshots[i]->levels_.end() ? 0.0f : it->second) * weights[i] / total;
        }
        target[g] = level;
    }
    // Starting from the levels reached so far means a transition begun in the middle of another
    // one does not jump.
    from_ = current_;
    target_ = std::move(target);
    elapsed_ = 0;
    duration_ = seconds > 0 ? seconds : 0;
    // Without a duration inTransition() is false and Update does nothing, so the target has to be
    // applied here.
    if (duration_ == 0) current_ = target_;
}

void AudioMixer::Update(float unscaledDt) {
    if (!inTransition()) return;
    // Capped at the duration, so t ends at 1 and inTransition() then turns false. From 0 to -20 dB
    // over 2 seconds, 0.5 seconds give t = 0.25 and a level of -5 dB. A negative frame time counts
    // as 0.
    elapsed_ = std::min(duration_, elapsed_ + std::max(0.0f, unscaledDt));
    const float t = elapsed_ / duration_;
    for (const auto& g : groups_) current_[g] = from_[g] + (target_[g] - from_[g]) * t;
}

}  // namespace engine
