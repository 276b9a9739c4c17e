/*
 * Gives each object its identity and shared life record, and forwards destruction to the World.
 * Copying works by rebuilding: the first Instantiate stores the template on the root it built, and
 * the second reads it back. Each build sits between BeginBatch and EndBatch, paired even when
 * something throws.
 */
#include "engine/Object.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace engine {

namespace {
// Incremented before use, so the first ID is 1. The counter is not synchronised, so objects must
// be constructed on one thread.
std::int32_t nextInstanceId = 0;
}

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(++nextInstanceId) {}

Object::~Object() {
    // Weak references hold this record too, so it outlives the object and still answers them.
    life_->alive = false;
    destroyed_ = true;
}

void Object::Destroy(Object* obj) {
    detail::World::Get().Destroy(obj);
}
void Object::DestroyImmediate(Object* obj) {
    detail::World::Get().DestroyImmediate(obj);
}
void Object::DontDestroyOnLoad(Object* obj) {
    detail::World::Get().DontDestroyOnLoad(obj);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    if (!original.valid()) {
        Log::ErrorF("The template '{}' you want to instantiate is empty.", original.key());
        return nullptr;
    }
    auto& world = detail::World::Get();
    world.BeginBatch();
    GameObject* root = nullptr;
    try {
        root = original.Build();
    } catch (...) {
        world.EndBatch();
        throw;
    }
    if (root) {
        root->sourceTemplate_ = original;
        if (parent) root->transform()->SetParent(parent, false);
    }
    world.EndBatch();
    return root;
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->sourceTemplate().valid()) {
        Log::ErrorF("Cannot copy '{}': only objects built from a template can be copied.",
                    original ? original->name() : std::string("(none)"));
        return nullptr;
    }
    auto& world = detail::World::Get();
    // Encloses the inner Instantiate's own batch, so that SetActive also runs before the final
    // EndBatch.
    world.BeginBatch();
    GameObject* copy = nullptr;
    try {
        copy = Instantiate(original->sourceTemplate(), parent);
        if (copy) copy->SetActive(original->activeSelf());
    } catch (...) {
        world.EndBatch();
        throw;
    }
    world.EndBatch();
    return copy;
}

namespace detail {
const std::vector<GameObject*>& AllObjects() {
    return World::Get().objects();
}
}  // namespace detail

}  // namespace engine
