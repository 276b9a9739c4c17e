/*
 * Answers the portrait component for a resource path by keeping one inactive copy per path in
 * loaded_ and picking the component from it by kind, so later calls share the same copy.
 */
#include "story/talk/StoryCharaViewLoader.h"

#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "story/talk/StoryPortraits.h"

namespace solvane {

namespace {

IStoryCharaView* ViewOf(engine::GameObject& go, StoryCharaViewKind kind) {
    switch (kind) {
        case StoryCharaViewKind::StoryCharaView:
            return go.GetComponent<StoryCharaView>();
        // Asked for by the base type, since the gate keeper and the plain still both derive from
        // it; the devil does not and needs its own case.
        case StoryCharaViewKind::StoryCharaViewBase:
            return go.GetComponent<StoryCharaViewBase>();
        case StoryCharaViewKind::StoryCharaViewDevil:
            return go.GetComponent<StoryCharaViewDevil>();
    }
    return nullptr;
}

}  // namespace

IStoryCharaView* StoryCharaViewLoader::LoadView(const std::string& path, StoryCharaViewKind kind) {
    engine::GameObject* go = nullptr;
    // An entry whose object was destroyed gives null here, so the copy is built again and the
    // entry overwritten below.
    if (auto found = loaded_.find(path); found != loaded_.end()) go = found->second.get();
    if (!go) {
        ResourceManager* res = Mgr::ResOrNull();
        const engine::Template tmpl =
            res ? res->LoadTemplate<engine::Template>(path) : engine::Template();
        if (!tmpl) return nullptr;
        go = engine::Object::Instantiate(tmpl);
        if (!go) return nullptr;
        go->SetActive(false);
        engine::Object::DontDestroyOnLoad(go);
        loaded_[path] = go;
    }
    IStoryCharaView* view = ViewOf(*go, kind);
    if (!view) engine::Log::Error("The template \"" + path + "\" has no portrait of its kind");
    return view;
}

}  // namespace solvane
