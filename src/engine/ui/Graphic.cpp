/*
 * Builds the meshes of drawn elements on demand and tests screen points against them. Setters only
 * mark the vertices dirty and stamp the transform; the next RebuildIfDirty has OnPopulateMesh fill
 * the helper and then runs the mesh modifiers over it. Raycast tests the rectangle first, through
 * cached corners while the collecting canvas pass is still current, and then the canvas groups and
 * masks above.
 */
#include "engine/ui/Graphic.h"

#include <exception>

#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    const int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    // The two triangles share the diagonal from the first to the third corner. With 4 vertices
    // already present they are 4, 5, 6 and 6, 7, 4.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int index) const {
    // An index out of range leaves v as the caller passed it.
    if (index >= 0 && index < currentVertCount()) v = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
    if (index >= 0 && index < currentVertCount()) vertices_[static_cast<std::size_t>(index)] = v;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // Shared vertices are copied once per use, so a quad of 4 vertices and 6 indices becomes 6
    // stream entries.
    for (int i : indices_)
        if (i >= 0 && i < currentVertCount())
            stream.push_back(vertices_[static_cast<std::size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // The stream must not be this helper's own vertices(), which Clear would empty.
    Clear();
    // One or two vertices left over at the end are ignored: 7 entries give 2 triangles.
    for (std::size_t i = 0; i + 3 <= stream.size(); i += 3) {
        const int start = currentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        AddTriangle(start, start + 1, start + 2);
    }
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetTintColor(Color c) {
    // The mesh carries only color_, and the tint comes in through EffectiveColor, so nothing needs
    // rebuilding.
    tint_ = c;
}

Color Graphic::EffectiveColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

void Graphic::SetVerticesDirty() {
    // Set even without an object, so that the mesh is still built when first asked for.
    verticesDirty_ = true;
    // The canvas pass rebuilds it (a graphic not yet on an object has nothing to stamp).
    if (gameObject() != nullptr)
        if (Transform* t = transform()) t->MarkChanged();
}
void Graphic::SetLayoutDirty() {
    Canvas::MarkLayoutDirty();
}

void Graphic::OnEnable() {
    SetAllDirty();
}
void Graphic::OnDisable() {
    Canvas::MarkLayoutDirty();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Color32 c = Color32::FromColor(color_);
    // The corners run bottom left, top left, top right, bottom right, because AddUIVertexQuad
    // needs them in order around the quad.
    const UIVertex quad[4] = {
        {Vector3(r.xMin(), r.yMin(), 0), c, Vector2(0, 0)},
        {Vector3(r.xMin(), r.yMax(), 0), c, Vector2(0, 1)},
        {Vector3(r.xMax(), r.yMax(), 0), c, Vector2(1, 1)},
        {Vector3(r.xMax(), r.yMin(), 0), c, Vector2(1, 0)},
    };
    vh.AddUIVertexQuad(quad);
}

void Graphic::Rebuild() {
    // Cleared before the build, so a SetVerticesDirty call made during it survives and leads to
    // another rebuild.
    verticesDirty_ = false;
    ++rebuildCount_;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // The object's mesh modifiers, looked up again only when its components change (texts that
    // fade rebuild every frame, and the casts cost more than the mesh).
    GameObject* object = gameObject();
    // modifiersFound_ forces the first lookup even if the object's version equals the initial 0.
    if (!modifiersFound_ || modifiersVersion_ != object->componentsVersion()) {
        modifiers_.clear();
        for (const auto& comp : object->components())
            if (auto* modifier = dynamic_cast<IMeshModifier*>(comp.get()))
                modifiers_.push_back({comp.get(), modifier, dynamic_cast<Behaviour*>(comp.get())});
        modifiersVersion_ = object->componentsVersion();
        modifiersFound_ = true;
    }
    for (const FoundModifier& found : modifiers_) {
        // Checked at each rebuild rather than when the list is made, so a disabled modifier is
        // skipped without a new lookup.
        if (found.component->IsDestroyed()) continue;
        if (found.behaviour && !found.behaviour->enabled()) continue;
        IMeshModifier* modifier = found.modifier;
        // A modifier that throws doesn't stop the later ones; they get the mesh as it was left at
        // that point.
        try {
            modifier->ModifyMesh(mesh_);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Exception in a mesh modifier: ") + e.what());
        }
    }
}

void Graphic::RebuildIfDirty() {
    if (verticesDirty_) Rebuild();
}

const VertexHelper& Graphic::mesh() {
    RebuildIfDirty();
    return mesh_;
}

namespace {
// Masks and canvas groups above the graphic that keep the point from it.
bool PassesAncestors(const Graphic& g, Vector2 screenPoint, const Camera* cam) {
    if (!CanvasGroup::EffectiveBlocksRaycasts(g.gameObject())) return false;
    // The climb starts at the graphic's own object, so a mask beside it counts too. It ends after
    // the root canvas, whose own masks have been tested by then.
    for (const Transform* t = g.transform(); t; t = t->parent()) {
        for (Mask* m : t->gameObject()->GetComponents<Mask>())
            if (m->enabled() && !m->IsRaycastLocationValid(screenPoint, cam)) return false;
        if (t->gameObject()->GetComponent<Canvas>() &&
            t->gameObject()->GetComponent<Canvas>()->isRootCanvas())
            break;
    }
    return true;
}
}  // namespace

namespace {
// Inside the quad (corners in order around it) or on its edge.
bool InQuad(const Vector3 c[4], Vector2 p) {
    // The point is inside when it lies on the same side of every edge, whichever way the corners
    // turn. For corners (0,0), (0,10), (10,10), (10,0), the point (15,5) gives -150 at the first
    // edge and +50 at the third, so it is outside.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        // A point on an edge's line has no side there, so the other edges decide.
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;  // a quad of no area holds nothing
}
}  // namespace

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled() || !raycastTarget_) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // Stamp 0 is the initial value; such a graphic takes the RectTransformUtility path below.
    const Canvas* owner = cornersStamp_ != 0 ? collectedBy_.get() : nullptr;
    if (owner && owner->PassStillCurrent(cornersStamp_)) {
        // Its canvas tree has not changed since the pass that collected it: a plain
        // point-in-quad test. Objects above the canvas may have moved since the corners were
        // last worked out (a world-space canvas on a walking fighter); their stamps tell.
        const Transform* top = transform()->root();
        // Corners are recomputed after a new pass, or when the root's stamp is newer than the
        // epoch saved with them.
        if (cornersComputed_ != cornersStamp_ || top->changeStamp() > cornersEpoch_) {
            const Matrix4x4 world = transform()->localToWorldMatrix();
            const Rect r = rt->rect();
            corners_[0] = world.MultiplyPoint(Vector3(r.xMin(), r.yMin(), 0));
            corners_[1] = world.MultiplyPoint(Vector3(r.xMin(), r.yMax(), 0));
            corners_[2] = world.MultiplyPoint(Vector3(r.xMax(), r.yMax(), 0));
            corners_[3] = world.MultiplyPoint(Vector3(r.xMax(), r.yMin(), 0));
            cornersComputed_ = cornersStamp_;
            cornersEpoch_ = Transform::AdvanceChangeEpoch();
        }
        Vector2 p = screenPoint;
        if (worldSpace_) {
            if (!eventCamera) return false;
            // The distance along world z from the camera to the first corner: a camera at z -10
            // and a corner at 0 give 10. Only x and y of the resulting point are compared with the
            // quad.
            const float depth = corners_[0].z - eventCamera->transform()->position().z;
            const Vector3 w =
                eventCamera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, depth));
            p = Vector2(w.x, w.y);
        }
        if (!InQuad(corners_, p)) return false;
    } else if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera)) {
        return false;
    }
    return PassesAncestors(*this, screenPoint, eventCamera);
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    // A mask without a rectangle blocks nothing.
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
