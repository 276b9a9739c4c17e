#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy of
// objects: a parent and an ordered list of children (the sibling order).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        MarkChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    // The world scale, as the product of the scales up the hierarchy (exact without rotations
    // between non-uniform scales).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    // Local point -> world point, and back.
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Transform* parent() const { return parent_; }
    // Moves the object under a new parent (none: to the root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept; otherwise the local
    // ones. Setting a parent that is the object itself or one of its descendants is refused
    // with an error log.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // None when the index is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A direct child by name, or a path of names separated by "/"; none when absent.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Change stamps, so that a cache over a subtree (a canvas's layout) can tell whether anything
    // in it changed: a change to an object (its place, its children, its active state, its
    // components, what its UI draws) stamps it and every ancestor with the current epoch. The
    // climb stops at an ancestor already stamped in this epoch, whose own ancestors then are too,
    // so an object moved every frame costs one compare per move. A cache remembers the epoch
    // when it read the subtree and advances it; a stamp above that value means a later change.
    void MarkChanged() {
        for (Transform* t = this; t && t->changeStamp_ != changeEpoch_; t = t->parent_)
            t->changeStamp_ = changeEpoch_;
    }
    std::uint64_t changeStamp() const { return changeStamp_; }
    // Starts a new epoch and gives the one that ended: every change stamped so far is at or
    // below the value given, every later one above it.
    static std::uint64_t AdvanceChangeEpoch() { return changeEpoch_++; }

private:
    friend class GameObject;
    friend class RectTransform;
    friend class detail::World;
    // For the canvas pass writing the position it works out itself: that is no change to the
    // subtree it has just read.
    void SetLocalPositionUnmarked(Vector3 p) { localPosition_ = p; }

    static inline std::uint64_t changeEpoch_ = 1;
    std::uint64_t changeStamp_ = 0;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
