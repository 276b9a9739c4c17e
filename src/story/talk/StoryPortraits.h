#pragma once
// The portraits of the talk screens: the full portrait with face expressions, a moving mouth,
// closing eyes, tears and a fading particle (StoryCharaView); the two simple ones on a shared base
// (a still picture; the gate keeper's helmet and two faces); the devil's still picture; and the
// base of the stills and animations story commands play to their end. Every portrait answers
// IStoryCharaView, so the talk screen and the commands treat all characters alike.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/world/Animator.h"
#include "engine/world/Effects.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "masterdata/StoryViews.h"
#include "story/talk/EventAnimationBase.h"

namespace solvane {

class Main;

// The talk time of a line, the same for every portrait: "en" counts the characters that are not
// white space at 12 a second, every other language every character at 6 a second; at most 3 s.
float CalcTalkSecondsOf(const std::string& text, const std::string& langCode);

// The mouth frames of one face; frame 0 is the closed mouth shown at rest. While running it steps
// back and forth over the frames, each shown until its step time is exceeded.
class MouthAnimator : public engine::Behaviour {
public:
    FaceType faceType = FaceType::Normal;  // a label for the template
    std::vector<engine::SpriteRenderer*> sprites;
    float secsPerSprite = 0.065f;
    int currentIndex = 0;
    float currentTime = 0;
    bool reverse = false;
    bool waitForEnd = false;
    float totalAnimationTime = 0;
    // Seconds after which the mouth stops on frame 0; -1 (or 0 or less): no end.
    float finishTotalSeconds = -1;

    bool isPaused() const { return isPaused_; }
    void SetFinishSeconds(float totalSeconds) { finishTotalSeconds = totalSeconds; }
    // From frame 0, forward, running.
    void Play();
    void Resume() { isPaused_ = false; }
    void Pause() { isPaused_ = true; }
    // Frame 0, timers 0, no end, paused, forward.
    void Stop();
    // Only frame 0 shown, timers 0, no end, paused.
    void Reset();
    void Hide();
    // One frame's step (also run by Update).
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    void ShowFrame(int index);
    bool isPaused_ = true;
};

// The eye frames of one face; frame 0 is the open eyes, the last one ends a close-eye. Eyebrow
// frames follow the eye frames when there are as many.
class EyeAnimator : public engine::Behaviour {
public:
    FaceType faceTypeReference = FaceType::Normal;  // a label for the template
    std::vector<engine::SpriteRenderer*> sprites;
    std::vector<engine::SpriteRenderer*> eyebrrowSprites;
    float secsPerSprite = 0.08f;
    int currentIndex = 0;
    float currentTime = 0;
    bool reverse = false;

    bool isPaused() const { return isPaused_; }
    void PlayForward();
    void PlayReverse();
    void Resume() { isPaused_ = false; }
    void Pause() { isPaused_ = true; }
    void Stop();
    void Reset();
    void Hide();
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    void ShowFrame(int index);
    bool isPaused_ = true;
};

struct CharaFaceExpression {
    std::vector<engine::GameObject*> baseObjects;
    MouthAnimator* mouthAnimator = nullptr;
    EyeAnimator* eyeAnimator = nullptr;

    void Show();
    void Hide();
    void PlayTalk(float totalSeconds);
    void PlayEyeForward();
    void PlayEyeReverse();
};

struct AdditionalCharaFaceExpression {
    AdditionalFaceType additionalFaceType = AdditionalFaceType::Normal;
    std::vector<CharaFaceExpression> charaFaceExpressions;
};

// What every portrait shares: being shown, hidden, copied, destroyed, placed, scaled and ordered.
class StoryPortraitCommon : public engine::Behaviour, public IStoryCharaView {
public:
    engine::SortingGroup* sortingGroup = nullptr;

    void Hide() override;
    IStoryCharaView* Instantiate(engine::Transform* parent) override;
    void Destroy() override;
    float CalcTalkSeconds(const std::string& text, const std::string& langCode) override {
        return CalcTalkSecondsOf(text, langCode);
    }
    void SetLocalPosition(engine::Vector3 position) override;
    void SetScale(float scale) override;
    void SetSortingOrder(int sortNo) override;
};

class StoryCharaView : public StoryPortraitCommon {
public:
    std::vector<CharaFaceExpression> faceExpressions;
    std::vector<AdditionalCharaFaceExpression> additionalFaceExpressions;
    engine::ParticleSystem* fadingParticle = nullptr;
    engine::Animator* animator = nullptr;
    FaceType currentFaceType = FaceType::Normal;
    AdditionalFaceType currentGroup = AdditionalFaceType::Normal;

    void Show(FaceType faceType) override;
    void Show(FaceType faceType, AdditionalFaceType group);
    void Play(FaceType faceType, AdditionalFaceType group) override;
    void PlayTalk(float seconds) override;
    void PlayCloseEye() override;
    void PlayOpenEye() override;
    void PlayTears() override;
    void StopTears() override;
    void PlayFadingParticle() override;
    void StopFadingParticle() override;

    // The expression of the current face and group, or of the given ones; none for an empty set.
    CharaFaceExpression* CurrentFaceExpression();
    CharaFaceExpression* GetFaceExpression(FaceType faceType, AdditionalFaceType group);
    void PlayGrimFace() { Play(FaceType::Serious, AdditionalFaceType::Normal); }
    void PlayNormalFace() { PlayOpenEye(); }
    bool IsNotDestroyed() const { return !IsDestroyed(); }
    // Applied to the sprite of every direct child that has one.
    void SetColor(engine::Color color);
};

class StoryCharaViewBase : public StoryPortraitCommon {
public:
    void PlayTalk(float) override {}
    void PlayCloseEye() override {}
    void PlayOpenEye() override {}
    void PlayTears() override {}
    void StopTears() override {}
    void PlayFadingParticle() override {}
    void StopFadingParticle() override {}
};

class StoryCharaViewSimple : public StoryCharaViewBase {
public:
    void Show(FaceType faceType) override;
    void Play(FaceType, AdditionalFaceType) override {}
};

class StoryCharaViewGateKeeper : public StoryCharaViewBase {
public:
    engine::GameObject* helmetClose = nullptr;
    engine::GameObject* helmetNo = nullptr;
    engine::GameObject* smile = nullptr;
    engine::GameObject* normal = nullptr;

    void Show(FaceType faceType) override;
    // The group is ignored.
    void Play(FaceType faceType, AdditionalFaceType group) override;
};

class StoryCharaViewDevil : public StoryPortraitCommon {
public:
    engine::ParticleSystem* fadingParticle = nullptr;

    void Show(FaceType faceType) override;
    void Play(FaceType, AdditionalFaceType) override {}
    void PlayTalk(float) override {}
    void PlayCloseEye() override {}
    void PlayOpenEye() override {}
    void PlayTears() override {}
    void StopTears() override {}
    void PlayFadingParticle() override {}
    void StopFadingParticle() override {}
};

}  // namespace solvane
