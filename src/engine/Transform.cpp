/*
 * Works out world values by climbing the parent chain on each call. None are stored, so a moved
 * parent needs no update of its children, but the cost grows with depth. World setters convert to
 * local values and go through the local setters, which stamp the change. The links run both ways,
 * parent_ and children_, and SetParent has to keep the two in step.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
// An axis scaled to 0 cannot be undone; it gives 0 here instead of infinity or NaN.
float SafeDiv(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}
}  // namespace

// Scales, rotates, then moves, and passes the result up. With scale 2, position (1,0,0) and no
// rotation or parent, (3,0,0) becomes (7,0,0).
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 q = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(q) : q;
}

// Undoes the same steps in reverse, outermost parent first: (7,0,0) less (1,0,0) is (6,0,0),
// divided by 2 is (3,0,0).
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
    q = Quaternion::Inverse(localRotation_) * (q - localPosition_);
    return {SafeDiv(q.x, localScale_.x), SafeDiv(q.y, localScale_.y), SafeDiv(q.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products depend on order.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A loop in the hierarchy would keep every climb to the root from ending.
    if (newParent == this || (newParent && newParent->IsChildOf(this))) {
        Log::ErrorF("Cannot set the parent of '{}' to itself or to one of its children.", name());
        return;
    }
    if (newParent && newParent->IsDestroyed()) return;
    auto& world = detail::World::Get();
    // The scene and the world values are read before relinking; afterwards they would be worked
    // out through the new parent.
    std::int32_t oldScene = world.SceneHandleOf(gameObject());
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        // The old parent is stamped while still linked, since the climb below follows only the new
        // chain.
        parent_->MarkChanged();
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Stamped in its new place: the old stamp's ancestors are no longer above it.
    changeStamp_ = 0;
    MarkChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent of scale 2 gives local scale 3.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y),
                       SafeDiv(worldScale.z, ps.z)};
    }
    world.OnParentChanged(gameObject(), oldScene);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Taken out before clamping, so the index is the final place: in A, B, C, moving A to 2 gives
    // B, C, A, and 5 is clamped to the same result.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->MarkChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// Starts at the object itself, so it counts as its own child.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Takes the first living child that matches each name and does not go back to try a later one of
// the same name. An empty path gives none, and a trailing slash is ignored: "a/" finds "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (!c->IsDestroyed() && c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
    // Loops over a copy, because SetParent erases each child from children_.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
