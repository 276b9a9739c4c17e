#pragma once
// The audio mixer: groups ("BGM", "SE") whose levels are in decibels, and snapshots (named sets
// of group levels) the mixer moves to over a time, alone or blended by weights. A level set
// from code through an exposed parameter (the group's name) wins over the snapshots until it is
// cleared. The groups and snapshots are the data asset "engine/AudioMixer":
//   {"groups": [{"name", "volume"}], "snapshots": [{"name", "levels": {group: dB}}]}
// (the first snapshot is where the mixer starts). Transitions run on unscaled time.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerSnapshot {
public:
    const std::string& name() const { return name_; }
    // The group levels of the snapshot (dB); a group it does not name keeps 0 dB.
    const std::map<std::string, float>& levels() const { return levels_; }
    // Moves the mixer to this snapshot alone over `seconds` (0: at once).
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    std::string name_;
    std::map<std::string, float> levels_;
};

class AudioMixer {
public:
    // The game's mixer, read from "engine/AudioMixer" on first use (with "BGM" and "SE" at
    // 0 dB and one snapshot "Normal" when the asset is missing or damaged, with an error log).
    static AudioMixer& main();
    // For test fixtures: reads the data again and drops every level set from code.
    static void Reset();

    const std::string& name() const { return name_; }
    std::vector<std::string> groupNames() const;
    bool HasGroup(std::string_view group) const;

    // Exposed parameters: a group's level in dB. False (and nothing set) for an unknown name.
    bool SetFloat(std::string_view group, float db);
    bool GetFloat(std::string_view group, float& db) const;
    // Gives the group back to the snapshots.
    bool ClearFloat(std::string_view group);

    // The level in use (dB) and as a gain; an unknown group is 0 dB (gain 1).
    float GroupLevel(std::string_view group) const;
    float GroupGain(std::string_view group) const;

    AudioMixerSnapshot* FindSnapshot(std::string_view name);
    const std::vector<AudioMixerSnapshot*> snapshots();
    // Moves to the blend of snapshots (weights normalised; a missing or negative weight counts 0)
    // over `seconds`. With no positive weight nothing changes.
    void TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                               const std::vector<float>& weights, float seconds);
    bool inTransition() const { return duration_ > 0 && elapsed_ < duration_; }

    // Advances a running transition; the frame loop calls it with the unscaled frame time.
    void Update(float unscaledDt);

private:
    AudioMixer() = default;
    void Load();

    std::string name_ = "Mixer";
    std::vector<std::string> groups_;
    std::vector<AudioMixerSnapshot> snapshots_;
    std::map<std::string, float, std::less<>> from_, current_, target_;
    std::map<std::string, float, std::less<>> overrides_;
    float duration_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
