/*
 * Scene objects here keep their own component list and name, while placement, activation and
 * attach handling go to the single detail::World. Create hands a new object to the World, Attach
 * adds components to it and reports them there, and the component searches of the header run over
 * VisitSubtree or ParentObject. Component's small accessors forward to the owning object.
 */
#include "engine/GameObject.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(Key{}, std::move(name));
    return detail::World::Get().Adopt(std::move(go), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    // Goes in creation order, so of two active objects with one name the older is returned.
    for (GameObject* go : detail::AllObjects())
        if (!go->IsDestroyed() && go->activeInHierarchy_ && go->name_ == name) return go;
    return nullptr;
}

void GameObject::SetActive(bool value) {
    if (IsDestroyed()) return;
    detail::World::Get().SetActive(this, value);
}

Scene GameObject::scene() const {
    auto& world = detail::World::Get();
    return world.SceneOf(world.SceneHandleOf(this));
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before OnAttach runs, so the World already sees the component joined to its
    // object.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    // transform_ can still be null while the object is being put together.
    if (transform_) transform_->MarkChanged();
    detail::World::Get().OnAttach(raw);
}

GameObject* GameObject::ParentObject() const {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

void GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject*)>& visit) const {
    // Iterative depth-first walk in sibling order; stops as soon as visit returns false.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // Skipping here also drops the descendants, since children are pushed only further down.
        if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy_)) continue;
        if (!visit(go)) return;
        const auto& children = go->transform_->children();
        // Pushed in reverse because the stack pops the last first: children B, C go in as C, B and
        // B is visited first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
}

CancellationToken GameObject::GetCancellationTokenOnDestroy() {
    // The source is made on first request; asked of a destroyed object, it is cancelled at once so
    // the caller's token does not wait for an end that has passed.
    if (!destroyCancel_) {
        destroyCancel_ = std::make_unique<CancellationTokenSource>();
        if (IsDestroyed()) destroyCancel_->Cancel();
    }
    return destroyCancel_->Token();
}

CancellationToken Component::GetCancellationTokenOnDestroy() const {
    // A component made outside a scene (a use case held by value, a test's stand-in) has no
    // object whose end could cancel it: its waits run to their end.
    return gameObject_ ? gameObject_->GetCancellationTokenOnDestroy() : CancellationToken::None();
}

// This and the accessors below use gameObject_ unchecked, so the component must be attached.
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}
Transform* Component::transform() const {
    return gameObject_->transform();
}

}  // namespace engine
