/*
 * Changes what a portrait shows mainly by switching game objects on and off. A StoryCharaView
 * picks a CharaFaceExpression by its current face and group, and that expression drives a mouth
 * and an eye animator, each showing at most one of its frames at a time. Play resets both
 * animators, so a talk or an eye motion has to be started after the face is chosen. The animators
 * then advance from Update until they pause themselves or are stopped. The gate keeper, simple and
 * devil portraits have no animators.
 */
#include "story/talk/StoryPortraits.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Utf8.h"

namespace solvane {

namespace {

void SetShown(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

}  // namespace

// For "Hi there", "en" counts 7 characters and gives about 0.58 s; another language counts the
// space too, 8 / 6 = 1.33 s. The cap is reached at 36 counted characters in "en" and at 18
// elsewhere; empty text gives 0.
float CalcTalkSecondsOf(const std::string& text, const std::string& langCode) {
    float count = 0;
    float rate = 6;
    if (langCode == "en") {
        rate = 12;
        // The loop has no step of its own: DecodeUtf8At moves i past the character it reads.
        for (std::size_t i = 0; i < text.size();)
            if (!engine::IsWhiteSpace(engine::DecodeUtf8At(text, i))) ++count;
    } else {
        count = static_cast<float>(engine::Utf8Length(text));
    }
    return std::clamp(count / rate, 0.0f, 3.0f);
}

// --- MouthAnimator -------------------------------------------------------------------------------

void MouthAnimator::ShowFrame(int index) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        SetShown(sprites[i], static_cast<int>(i) == index);
    currentIndex = index;
}

// Leaves finishTotalSeconds as it is, so an end set earlier still holds unless SetFinishSeconds
// follows, as it does in PlayTalk.
void MouthAnimator::Play() {
    totalAnimationTime = 0;
    currentTime = 0;
    reverse = false;
    isPaused_ = false;
    ShowFrame(0);
}

void MouthAnimator::Stop() {
    ShowFrame(0);
    currentTime = 0;
    totalAnimationTime = 0;
    finishTotalSeconds = -1;
    isPaused_ = true;
    reverse = false;
}

void MouthAnimator::Reset() {
    ShowFrame(0);
    currentTime = 0;
    totalAnimationTime = 0;
    finishTotalSeconds = -1;
    isPaused_ = true;
}

void MouthAnimator::Hide() {
    for (engine::SpriteRenderer* sprite : sprites) SetShown(sprite, false);
}

void MouthAnimator::Update() {
    Advance(engine::Time::deltaTime());
}

// Takes at most one frame step per call and drops the time beyond secsPerSprite. At 60 updates a
// second the 0.065 s are exceeded on the 4th update, so a frame lasts about 0.067 s.
void MouthAnimator::Advance(float deltaTime) {
    if (isPaused_) return;
    currentTime += deltaTime;
    totalAnimationTime += deltaTime;
    if (currentTime <= secsPerSprite) return;
    const int n = static_cast<int>(sprites.size());
    int next = currentIndex;
    if (n > 1) {
        // The end frames are not repeated at the turns: three frames run 0, 1, 2, 1, 0, 1. The
        // check for more than one frame keeps n - 2 and 1 valid indices here.
        if (!reverse) {
            next = currentIndex + 1;
            if (next >= n) {
                reverse = true;
                next = n - 2;
            }
        } else {
            next = currentIndex - 1;
            if (next < 0) {
                reverse = false;
                next = 1;
            }
        }
    } else {
        next = 0;
    }
    ShowFrame(next);
    currentTime = 0;
    // Checked only when a frame steps, so the mouth can run a little past its end: with an end of
    // 0.5 s and steps of 0.067 s it stops at about 0.53 s.
    if (finishTotalSeconds > 0 && totalAnimationTime > finishTotalSeconds) Stop();
}

// --- EyeAnimator ---------------------------------------------------------------------------------

void EyeAnimator::ShowFrame(int index) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
        SetShown(sprites[i], static_cast<int>(i) == index);
    if (!eyebrrowSprites.empty() && eyebrrowSprites.size() == sprites.size())
        for (std::size_t i = 0; i < eyebrrowSprites.size(); ++i)
            SetShown(eyebrrowSprites[i], static_cast<int>(i) == index);
    currentIndex = index;
}

void EyeAnimator::PlayForward() {
    reverse = false;
    isPaused_ = false;
    currentTime = 0;
    ShowFrame(0);
}

void EyeAnimator::PlayReverse() {
    reverse = true;
    isPaused_ = false;
    currentTime = 0;
    ShowFrame(0);
}

void EyeAnimator::Stop() {
    currentTime = 0;
    isPaused_ = true;
    reverse = false;
    ShowFrame(0);
}

void EyeAnimator::Reset() {
    ShowFrame(0);
    currentTime = 0;
    isPaused_ = true;
}

void EyeAnimator::Hide() {
    for (engine::SpriteRenderer* sprite : sprites) SetShown(sprite, false);
    if (!eyebrrowSprites.empty() && eyebrrowSprites.size() == sprites.size())
        for (engine::SpriteRenderer* sprite : eyebrrowSprites) SetShown(sprite, false);
}

void EyeAnimator::Update() {
    Advance(engine::Time::deltaTime());
}

void EyeAnimator::Advance(float deltaTime) {
    if (isPaused_) return;
    currentTime += deltaTime;
    if (currentTime <= secsPerSprite) return;
    const int n = static_cast<int>(sprites.size());
    int next;
    if (!reverse) {
        // With four frames of 0.08 s at 60 updates a second, a step takes 5 updates, about 0.083
        // s. Frame 3 appears after about 0.25 s, and the step after that shows it again and
        // pauses.
        next = currentIndex + 1;
        if (next >= n) {
            next = std::max(0, n - 1);
            isPaused_ = true;
        }
    } else {
        next = currentIndex - 1;
        if (next <= 0) {
            next = 0;
            isPaused_ = true;
        }
    }
    ShowFrame(next);
    currentTime = 0;
}

// --- CharaFaceExpression -------------------------------------------------------------------------

void CharaFaceExpression::Show() {
    for (engine::GameObject* go : baseObjects)
        if (go) go->SetActive(true);
    // Hide left the frame sprites off, so Reset is needed to turn frame 0 of the mouth and eyes
    // back on.
    if (mouthAnimator) mouthAnimator->Reset();
    if (eyeAnimator) eyeAnimator->Reset();
}

void CharaFaceExpression::Hide() {
    for (engine::GameObject* go : baseObjects)
        if (go) go->SetActive(false);
    if (mouthAnimator) {
        // Stop shows frame 0 again, so Hide has to come after it.
        mouthAnimator->Stop();
        mouthAnimator->Hide();
    }
    if (eyeAnimator) {
        eyeAnimator->Stop();
        eyeAnimator->Hide();
    }
}

void CharaFaceExpression::PlayTalk(float totalSeconds) {
    if (!mouthAnimator) return;
    mouthAnimator->Play();
    mouthAnimator->SetFinishSeconds(totalSeconds);
}

void CharaFaceExpression::PlayEyeForward() {
    if (eyeAnimator) eyeAnimator->PlayForward();
}

void CharaFaceExpression::PlayEyeReverse() {
    if (eyeAnimator) eyeAnimator->PlayReverse();
}

// --- the shared part
// ------------------------------------------------------------------------------

void StoryPortraitCommon::Hide() {
    gameObject()->SetActive(false);
}

IStoryCharaView* StoryPortraitCommon::Instantiate(engine::Transform* parent) {
    engine::GameObject* copy = engine::Object::Instantiate(gameObject(), parent);
    if (!copy) return nullptr;
    // The portrait classes take IStoryCharaView beside Behaviour, so a cast over the components
    // finds the view whatever its class.
    for (engine::Component* c : copy->GetComponents<engine::Component>())
        if (auto* view = dynamic_cast<IStoryCharaView*>(c)) return view;
    return nullptr;
}

void StoryPortraitCommon::Destroy() {
    engine::Object::Destroy(gameObject());
}

void StoryPortraitCommon::SetLocalPosition(engine::Vector3 position) {
    transform()->SetLocalPosition(position);
}

void StoryPortraitCommon::SetScale(float scale) {
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void StoryPortraitCommon::SetSortingOrder(int sortNo) {
    if (sortingGroup) sortingGroup->SetSortingOrder(sortNo);
}

// --- StoryCharaView
// -------------------------------------------------------------------------------

CharaFaceExpression* StoryCharaView::GetFaceExpression(FaceType faceType,
                                                       AdditionalFaceType group) {
    // A group the portrait does not have falls back to the main set, and a face number outside the
    // set to face 0: with 8 faces, both 8 and -1 give 0. The result points into the vector, so it
    // must not be kept across a change to it.
    std::vector<CharaFaceExpression>* set = &faceExpressions;
    if (group != AdditionalFaceType::Normal) {
        for (AdditionalCharaFaceExpression& extra : additionalFaceExpressions) {
            if (extra.additionalFaceType != group) continue;
            set = &extra.charaFaceExpressions;
            break;
        }
    }
    if (set->empty()) return nullptr;
    const int f = ToInt(faceType);
    const std::size_t index =
        f >= 0 && static_cast<std::size_t>(f) < set->size() ? static_cast<std::size_t>(f) : 0;
    return &(*set)[index];
}

CharaFaceExpression* StoryCharaView::CurrentFaceExpression() {
    return GetFaceExpression(currentFaceType, currentGroup);
}

void StoryCharaView::Play(FaceType faceType, AdditionalFaceType group) {
    // The lookup reads the two fields set below, so the old face must be hidden before they
    // change. Playing the face already shown hides and shows it again, which cuts off a running
    // talk.
    if (CharaFaceExpression* old = CurrentFaceExpression()) old->Hide();
    currentFaceType = faceType;
    currentGroup = group;
    if (CharaFaceExpression* now = CurrentFaceExpression()) now->Show();
}

void StoryCharaView::Show(FaceType faceType) {
    Show(faceType, AdditionalFaceType::Normal);
}

void StoryCharaView::Show(FaceType faceType, AdditionalFaceType group) {
    gameObject()->SetActive(true);
    Play(faceType, group);
}

void StoryCharaView::PlayTalk(float seconds) {
    if (CharaFaceExpression* face = CurrentFaceExpression()) face->PlayTalk(seconds);
}

void StoryCharaView::PlayCloseEye() {
    // Switches to the main set even when an extra group was showing. The eye motion has to start
    // after Play, whose reset would pause it, and the eyes then stay on their last frame until
    // another face is played.
    Play(FaceType::Wink, AdditionalFaceType::Normal);
    if (CharaFaceExpression* face = CurrentFaceExpression()) face->PlayEyeForward();
}

void StoryCharaView::PlayOpenEye() {
    // There is no backward motion: showing the face resets its eyes to frame 0 at once.
    Play(FaceType::Normal, AdditionalFaceType::Normal);
}

void StoryCharaView::PlayTears() {
    if (animator) animator->SetBool("isPlayTears", true);
}

void StoryCharaView::StopTears() {
    if (animator) animator->SetBool("isPlayTears", false);
}

void StoryCharaView::PlayFadingParticle() {
    if (fadingParticle) fadingParticle->Play();
}

void StoryCharaView::StopFadingParticle() {
    if (fadingParticle) fadingParticle->Stop();
}

// In a portrait built by FullPortrait this reaches the body and the face bases, replacing the tint
// of the extra sets; the mouth and eye frames sit one level lower and keep their colour.
void StoryCharaView::SetColor(engine::Color color) {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* sprite = t->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>())
            sprite->SetColor(color);
}

// --- the simple portraits
// ---------------------------------------------------------------------------

void StoryCharaViewSimple::Show(FaceType) {
    gameObject()->SetActive(true);
}

void StoryCharaViewGateKeeper::Show(FaceType faceType) {
    gameObject()->SetActive(true);
    Play(faceType, AdditionalFaceType::Normal);
}

void StoryCharaViewGateKeeper::Play(FaceType faceType, AdditionalFaceType) {
    const auto set = [](engine::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    switch (faceType) {
        case FaceType::Normal:
            set(helmetClose, false);
            set(helmetNo, true);
            set(smile, false);
            set(normal, true);
            break;
        case FaceType::Grad:
            set(helmetClose, false);
            set(helmetNo, true);
            set(smile, true);
            set(normal, false);
            break;
        // Any other face closes the helmet and leaves the two faces beneath as they are; the next
        // Normal or Grad sets all four objects again.
        default:
            set(helmetClose, true);
            set(helmetNo, false);
            break;
    }
}

void StoryCharaViewDevil::Show(FaceType) {
    gameObject()->SetActive(true);
}

}  // namespace solvane
