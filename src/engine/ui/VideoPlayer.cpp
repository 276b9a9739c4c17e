/*
 * Plays a clip by swapping the sprites of its frames on a target image, and loads such clips from
 * JSON assets. Update adds elapsed time, derives the frame from the total and hands it to
 * ShowFrame, which also serves Play and Stop. A clip reference keeps the asset handle beside the
 * parsed clip until ReleaseAsset.
 */
#include "engine/ui/VideoPlayer.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace engine {

Task<std::shared_ptr<const VideoClip>> VideoClipReference::LoadAssetAsync() {
    if (clip_) co_return clip_;
    auto loading = Assets::LoadAsync(key, AssetKind::Data);
    // Members are used after this wait, so the reference must outlive the load.
    AssetHandle handle = co_await loading;
    if (!handle || !handle->data) {
        Assets::Release(handle);
        co_return nullptr;
    }
    // Loaded meanwhile by another call: keep the first load, give this one back.
    if (clip_) {
        Assets::Release(handle);
        co_return clip_;
    }
    std::string error;
    std::shared_ptr<const VideoClip> clip = FlipBook::FromJson(key, *handle->data, error);
    if (!clip) {
        Log::Error("video clip " + key + ": " + error);
        Assets::Release(handle);
        co_return nullptr;
    }
    handle_ = std::move(handle);
    clip_ = clip;
    co_return clip;
}

void VideoClipReference::ReleaseAsset() {
    clip_.reset();
    Assets::Release(handle_);
    handle_.reset();
}

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    clip_ = std::move(clip);
    // Comes after the assignment, so that the first frame shown is the new clip's.
    Stop();
}

void VideoPlayer::Play() {
    if (!clip_ || clip_->frames.empty()) return;
    playing_ = true;
    ShowFrame(frame_);
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    frame_ = 0;
    if (clip_ && !clip_->frames.empty()) ShowFrame(0);
}

void VideoPlayer::Update() {
    if (!playing_ || !clip_ || clip_->frames.empty()) return;
    time_ += Time::unscaledDeltaTime();
    const int count = static_cast<int>(clip_->frames.size());
    const double length = static_cast<double>(clip_->secPerFrame) * count;
    if (time_ >= length) {
        if (isLooping) {
            // Keeps the overshoot: with four frames of 0.25 s, a time of 1.25 becomes 0.25, so
            // frame 1 is shown.
            time_ = std::fmod(time_, length);
        } else {
            // A clip played once rests on its last frame.
            time_ = length;
            playing_ = false;
            ShowFrame(count - 1);
            return;
        }
    }
    const int frame = static_cast<int>(time_ / clip_->secPerFrame);
    // The limit covers a division that rounds up to count.
    ShowFrame(frame < count ? frame : count - 1);
}

void VideoPlayer::ShowFrame(int frame) {
    frame_ = frame;
    // The sprite is set only when it differs, so updates within one frame leave the image alone.
    if (targetImage && clip_ && frame >= 0 && frame < static_cast<int>(clip_->frames.size()) &&
        targetImage->sprite() != clip_->frames[static_cast<std::size_t>(frame)])
        targetImage->SetSprite(clip_->frames[static_cast<std::size_t>(frame)]);
}

}  // namespace engine
