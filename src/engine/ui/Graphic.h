#pragma once
// Something a canvas draws: a colour, whether taps hit it, and a mesh (a vertex list) that is
// rebuilt when marked dirty. Mesh modifiers on the same object (components deriving from
// BaseMeshEffect) get the built vertices and may rewrite them, e.g. recolour them.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Camera;

struct UIVertex {
    Vector3 position;  // in the element's own space (the pivot at 0, 0)
    Color32 color;
    Vector2 uv0;
};

// The vertices of one element while its mesh is built: vertices plus triangles by index.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
        vertices_.push_back(UIVertex{position, color, uv0});
    }
    void AddTriangle(int a, int b, int c);
    // Two triangles over four vertices given in order around the quad.
    void AddUIVertexQuad(const UIVertex quad[4]);
    void PopulateUIVertex(UIVertex& v, int index) const;
    void SetUIVertex(const UIVertex& v, int index);
    // The mesh as a triangle list (three vertices per triangle), replacing the stream's content.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces the content with a triangle list.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class Graphic : public UIBehaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // A colour multiplied in by selectables' transitions, kept apart from the graphic's own colour.
    Color tintColor() const { return tint_; }
    void SetTintColor(Color c);
    // The colour after the tint and the canvas groups' alpha: what is drawn.
    Color EffectiveColor() const;

    Canvas* canvas() const;
    // Its place in the canvas's drawing order (higher: drawn later, on top) as of the last update.
    int depth() const { return depth_; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    bool verticesDirty() const { return verticesDirty_; }
    // Builds the mesh now when it is dirty: the graphic's own vertices, then every enabled mesh
    // modifier on the object in component order.
    void RebuildIfDirty();
    void Rebuild();
    // The built mesh, as left by the modifiers (built first if dirty).
    const VertexHelper& mesh();
    int rebuildCount() const { return rebuildCount_; }

    // Whether a screen point hits this graphic (its rectangle, the canvas groups and masks above
    // it); the camera is the canvas's event camera.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Fills the helper with this graphic's vertices; the default is a quad over the rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    friend class Canvas;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    int depth_ = -1;
    int rebuildCount_ = 0;
    VertexHelper mesh_;
    struct FoundModifier {
        Component* component;
        IMeshModifier* modifier;
        Behaviour* behaviour;  // null when the modifier is no behaviour
    };
    std::vector<FoundModifier> modifiers_;
    std::uint32_t modifiersVersion_ = 0;
    bool modifiersFound_ = false;
    // The canvas pass that last collected this graphic, and the root canvas that ran it. Only hit
    // tests need its world corners (screen pixels on screen-space canvases), so the pass leaves
    // them out; the first hit test after it works them out from the transforms, the same way
    // the pass walks them, and keeps them while neither its canvas tree nor anything above it
    // changed (cornersEpoch_: the change epoch they were worked out in).
    mutable Vector3 corners_[4];
    std::uint64_t cornersStamp_ = 0;
    WeakRef<Canvas> collectedBy_;
    mutable std::uint64_t cornersComputed_ = 0;
    mutable std::uint64_t cornersEpoch_ = 0;
    bool worldSpace_ = false;
};

// Mesh modifiers derive from this: a change of their settings calls SetVerticesDirty.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Graphic* graphic() const { return gameObject()->GetComponent<Graphic>(); }
    void SetVerticesDirty() {
        if (Graphic* g = graphic()) g->SetVerticesDirty();
    }

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

// Masks clip what is below them; here they clip hit tests to their rectangle.
class Mask : public UIBehaviour {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
    // Whether the point lies inside the mask's rectangle.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

private:
    bool showMaskGraphic_ = true;
};

// A rectangular mask that needs no graphic.
class RectMask2D : public Mask {};

}  // namespace engine
