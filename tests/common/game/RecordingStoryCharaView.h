/*
 * Stands in for a story portrait by turning calls into plain public fields that a test reads
 * afterwards. Show and Play both append to faces, so that list gives the order of expressions
 * across the two, while group, position, scale and sorting order keep just the latest value.
 * Destroy sets a flag and frees nothing.
 */
#pragma once
// A story portrait that draws nothing and records what it was asked: its faces, lines, scale,
// order and whether it is shown. Instantiate gives copies it owns.
#include <memory>
#include <string>
#include <vector>

#include "masterdata/StoryViews.h"

namespace solvane::fakes {

class RecordingStoryCharaView : public IStoryCharaView {
public:
    void Show(FaceType face) override {
        shown = true;
        faces.push_back(face);
    }
    void Hide() override { shown = false; }
    // The copy starts blank instead of taking over this portrait's state. The returned pointer
    // stays valid while copies grows, since the vector moves the owning pointers and not the
    // objects, and it dies with this portrait.
    IStoryCharaView* Instantiate(engine::Transform*) override {
        copies.push_back(std::make_unique<RecordingStoryCharaView>());
        return copies.back().get();
    }
    void Destroy() override { destroyed = true; }
    void Play(FaceType face, AdditionalFaceType g) override {
        faces.push_back(face);
        group = g;
    }
    void PlayTalk(float seconds) override { talks.push_back(seconds); }
    float CalcTalkSeconds(const std::string& text, const std::string&) override {
        // Ten bytes take one second, so 25 bytes give 2.5. size counts bytes, so a three-byte
        // UTF-8 character adds 0.3.
        return static_cast<float>(text.size()) / 10.0f;
    }
    void PlayCloseEye() override { ++closeEyes; }
    void PlayOpenEye() override { ++openEyes; }
    void PlayTears() override { tears = true; }
    void StopTears() override { tears = false; }
    void PlayFadingParticle() override { particle = true; }
    void StopFadingParticle() override { particle = false; }
    void SetLocalPosition(engine::Vector3 p) override { position = p; }
    void SetScale(float s) override { scale = s; }
    void SetSortingOrder(int order) override { sortingOrder = order; }

    bool shown = false, destroyed = false, tears = false, particle = false;
    std::vector<FaceType> faces;
    AdditionalFaceType group = AdditionalFaceType::Normal;
    std::vector<float> talks;
    int closeEyes = 0, openEyes = 0, sortingOrder = 0;
    float scale = 0;
    engine::Vector3 position;
    std::vector<std::unique_ptr<RecordingStoryCharaView>> copies;
};

}  // namespace solvane::fakes
