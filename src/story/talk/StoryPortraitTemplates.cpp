/*
 * Registers one builder per resource key; a builder assembles a portrait as a tree of sprite
 * objects. Root makes the top object with its sorting group, Part adds one sprite under a parent,
 * and Face adds a face with its mouth and eye frames. FullPortrait, GateKeeper and Still put these
 * together and fill the public fields of the view component, which its own methods rely on later.
 * The row's template type and character type choose among the three.
 */
#include "story/talk/StoryPortraitTemplates.h"

#include <string>
#include <vector>

#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "story/talk/StoryPortraits.h"

namespace solvane {

namespace {

constexpr int kFaceCount = 8;
constexpr int kMouthFrames = 3;
constexpr int kEyeFrames = 4;

// Without a resource manager the part is still created, with no sprite, so the tree keeps its
// shape. The orders in use are 0 for the body, 1 for faces, 2 for mouth, eyes and the open helmet,
// and 3 for the closed helmet.
engine::SpriteRenderer* Part(const std::string& name, engine::Transform* parent,
                             const std::string& spriteKey, int order) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    ResourceManager* res = Mgr::ResOrNull();
    sprite->SetSprite(res ? res->Load<engine::Sprite>(spriteKey) : nullptr);
    sprite->SetSortingOrder(order);
    return sprite;
}

// One face: its brows and cheeks, three mouth frames and four eye frames, hidden at rest.
CharaFaceExpression Face(engine::Transform* parent, int face, const std::string& set,
                         engine::Color tint) {
    CharaFaceExpression expression;
    engine::SpriteRenderer* base = Part(set + "Face" + std::to_string(face), parent,
                                        "portraits/face-" + std::to_string(face), 1);
    base->SetColor(tint);
    // The mouth and eye frames hang under the base object, so switching it off takes them with it.
    // The tint set above is for the base sprite alone.
    engine::GameObject* go = base->gameObject();
    expression.baseObjects.push_back(go);
    expression.mouthAnimator = go->AddComponent<MouthAnimator>();
    for (int i = 0; i < kMouthFrames; ++i)
        expression.mouthAnimator->sprites.push_back(
            Part("Mouth" + std::to_string(i), go->transform(),
                 "portraits/mouth-" + std::to_string(i), 2));
    expression.eyeAnimator = go->AddComponent<EyeAnimator>();
    for (int i = 0; i < kEyeFrames; ++i)
        expression.eyeAnimator->sprites.push_back(Part("Eye" + std::to_string(i), go->transform(),
                                                       "portraits/eye-" + std::to_string(i), 2));
    expression.Hide();
    return expression;
}

engine::GameObject* Root(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::SortingGroup>();
    return root;
}

// A face is 8 sprites (base, 3 mouth, 4 eye), so one set of 8 faces makes 64, and 65 with the
// body; the two extra sets bring a portrait to 193.
engine::GameObject* FullPortrait(const std::string& name, const std::string& body, bool extraSets) {
    engine::GameObject* root = Root(name);
    auto* view = root->AddComponent<StoryCharaView>();
    view->sortingGroup = root->GetComponent<engine::SortingGroup>();
    Part("Body", root->transform(), "portraits/body-" + body, 0);
    for (int f = 0; f < kFaceCount; ++f)
        view->faceExpressions.push_back(Face(root->transform(), f, "", {1, 1, 1, 1}));
    if (extraSets) {
        // The hungry set is pale, the old one grey.
        for (auto [type, tint] :
             {std::pair{AdditionalFaceType::NoFood, engine::Color{0.8f, 0.85f, 1, 1}},
              std::pair{AdditionalFaceType::Old, engine::Color{0.6f, 0.6f, 0.6f, 1}}}) {
            AdditionalCharaFaceExpression extra;
            extra.additionalFaceType = type;
            // The extra sets use the same art as the plain one and differ in tint and object name.
            // Their faces must keep the same order, because GetFaceExpression uses one index for
            // every set.
            for (int f = 0; f < kFaceCount; ++f)
                extra.charaFaceExpressions.push_back(
                    Face(root->transform(), f, EnumName(type), tint));
            view->additionalFaceExpressions.push_back(std::move(extra));
        }
    }
    // Face leaves each face hidden, so one has to be shown here or the template would be a body
    // without a face.
    view->faceExpressions[0].Show();
    return root;
}

engine::GameObject* GateKeeper(const std::string& name, const std::string& body) {
    engine::GameObject* root = Root(name);
    auto* view = root->AddComponent<StoryCharaViewGateKeeper>();
    view->sortingGroup = root->GetComponent<engine::SortingGroup>();
    Part("Body", root->transform(), "portraits/body-" + body, 0);
    view->normal = Part("Normal", root->transform(), "portraits/face-0", 1)->gameObject();
    view->smile = Part("Smile", root->transform(), "portraits/face-1", 1)->gameObject();
    view->helmetNo =
        Part("HelmetOpen", root->transform(), "portraits/helmet-open", 2)->gameObject();
    view->helmetClose =
        Part("HelmetClosed", root->transform(), "portraits/helmet-closed", 3)->gameObject();
    // Runs after all four parts are assigned, because Play passes over null ones. It leaves the
    // open helmet and the normal face on and turns the smile and the closed helmet off.
    view->Play(FaceType::Normal, AdditionalFaceType::Normal);
    return root;
}

// View must be a component with the sortingGroup field of StoryPortraitCommon; without that field
// SetSortingOrder would have nothing to act on.
template <class View>
engine::GameObject* Still(const std::string& name, const std::string& body) {
    engine::GameObject* root = Root(name);
    auto* view = root->AddComponent<View>();
    view->sortingGroup = root->GetComponent<engine::SortingGroup>();
    Part("Body", root->transform(), "portraits/body-" + body, 0);
    return root;
}

}  // namespace

void RegisterStoryPortraitTemplates(const MasterManager& master) {
    for (const StoryCharaMaster& row : master.storyCharaTable.rows) {
        for (int32_t style : {0, 1}) {
            const std::string key = row.GetResourcePath(style);
            // The style goes into the resource key alone; the body is named by the row's key, so
            // both styles are drawn with the same art.
            const std::string body = row.key;
            switch (row.templateType) {
                case StoryCharaTemplateType::General: {
                    const bool extraSets = row.charaType == StoryCharaType::Elie;
                    // The strings are captured by value, since the builder can run after this
                    // loop's locals are gone.
                    engine::Templates::Register(
                        key, [key, body, extraSets] { return FullPortrait(key, body, extraSets); });
                    break;
                }
                case StoryCharaTemplateType::Simple:
                    if (row.charaType == StoryCharaType::Gatekeeper)
                        engine::Templates::Register(key,
                                                    [key, body] { return GateKeeper(key, body); });
                    else
                        engine::Templates::Register(
                            key, [key, body] { return Still<StoryCharaViewSimple>(key, body); });
                    break;
                case StoryCharaTemplateType::Devil:
                    engine::Templates::Register(
                        key, [key, body] { return Still<StoryCharaViewDevil>(key, body); });
                    break;
                default:
                    break;
            }
        }
    }
    for (const UniquePlayerParamMaster& row : master.uniquePlayerTable.rows) {
        // A row with the key "a" takes its body from "portraits/body-unique-a".
        const std::string body = "unique-" + row.key;
        for (int32_t style : {0, 1}) {
            const std::string key = row.GetStoryCharaViewKey(style);
            engine::Templates::Register(key,
                                        [key, body] { return FullPortrait(key, body, false); });
        }
    }
}

}  // namespace solvane
