#pragma once
// Video playback without a codec: a clip is a flip-book asset (engine/world/FlipBook.h: generated
// frame pictures and the time per frame), and a player shows its frames on a UI image, looping
// by default, timed by unscaled time so a paused or slowed game keeps its videos running. A
// clip reference loads the clip's asset once, asynchronously, and gives it back when released.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "engine/world/FlipBook.h"

namespace engine {

class Image;

using VideoClip = FlipBook;

class VideoClipReference {
public:
    VideoClipReference() = default;
    explicit VideoClipReference(std::string assetKey) : key(std::move(assetKey)) {}

    std::string key;

    // The clip of the key (none, with the store's or the flip-book's error logged, when the
    // asset is missing or damaged); the asset stays loaded until ReleaseAsset. Loaded already:
    // the same clip at once.
    Task<std::shared_ptr<const VideoClip>> LoadAssetAsync();
    void ReleaseAsset();
    bool IsLoaded() const { return clip_ != nullptr; }
    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }

private:
    AssetHandle handle_;
    std::shared_ptr<const VideoClip> clip_;
};

class VideoPlayer : public Behaviour {
public:
    // What the frames are drawn on.
    Image* targetImage = nullptr;
    bool isLooping = true;

    const std::shared_ptr<const VideoClip>& clip() const { return clip_; }
    // A new clip stops the player at its first frame.
    void SetClip(std::shared_ptr<const VideoClip> clip);
    // From the current place; nothing without a clip with frames.
    void Play();
    void Pause() { playing_ = false; }
    // Back to the first frame.
    void Stop();
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }
    // Seconds into the clip.
    double time() const { return time_; }

protected:
    void Update() override;

private:
    void ShowFrame(int frame);
    std::shared_ptr<const VideoClip> clip_;
    bool playing_ = false;
    double time_ = 0;
    int frame_ = 0;
};

}  // namespace engine
