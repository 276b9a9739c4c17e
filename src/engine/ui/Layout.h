/*
 * Declares components with two roles: as layout elements they report sizes upward, and as layout
 * controllers they set rects downward. A layout group has both roles, so groups can be nested: an
 * outer group reads the totals an inner one has stored. Pairs of values are kept in arrays indexed
 * by axis, 0 for width and 1 for height. Within a group, the horizontal calculation comes before
 * the other passes because it collects the children they share.
 */
#pragma once
// Automatic layout: horizontal, vertical and grid groups place their children (padding,
// spacing, child alignment); a content size fitter sizes its own object to its content; a
// layout element overrides the sizes an object reports. The canvas update runs them when
// something changed.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Space kept free inside a group's edges; the two sums are what the padding takes from each axis.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Sizes an object reports to layouts (the highest-priority values of its layout elements).
class LayoutUtility {
public:
    // Axis 0 is the width and 1 the height. All three functions return 0 when no enabled element
    // on the rect gives a value.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

// Marks layouts for the next canvas update, or runs them now.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

// Base of the groups: it gathers the children, keeps the totals per axis and turns the alignment
// into offsets. Derived classes calculate the totals and place the children.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    // A disabled group no longer counts as a layout element, so a parent stops using its stored
    // totals.
    bool layoutEnabled() const override { return isActiveAndEnabled(); }
    void CalculateLayoutInputHorizontal() override;

    // The children it places: active, with a rect transform, not ignoring layout.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    // Enabling and disabling both change which sizes a parent sees, so each marks the layout
    // dirty.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // The position is measured from the left edge on axis 0 and from the top edge on axis 1. This
    // overload keeps the child's size, the next one also sets it.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

    // Plain pointers that the group doesn't own. The list is refilled only by
    // CalculateLayoutInputHorizontal and reflects the children as they were at that time.
    std::vector<RectTransform*> rectChildren_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // The totals include the padding and are 0 until the first calculation. The getters return
    // them as stored and calculate nothing.
    float totalMin_[2]{};
    float totalPreferred_[2]{};
    float totalFlexible_[2]{};
};

// Shared arithmetic for rows and columns. The isVertical flag gives the group's direction;
// combined with the axis it decides whether children are lined up or laid over the same span.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min,
                       float& preferred, float& flexible) const;
    // Applied between neighbours only, not before the first child or after the last.
    float spacing_ = 0;
    // With expand on, each child takes at least one share of the spare room. With control off, the
    // group moves a child but leaves its size alone. Both are indexed by axis.
    bool forceExpand_[2]{true, true};
    bool control_[2]{true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Places children in cells of equal size. The sizes the children report aren't read; each child is
// given cellSize_.
class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: the layout code takes right from the value modulo 2 and lower from the
    // value divided by 2.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 v);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 v);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // This pass only sets anchors and cell sizes. The vertical pass places the children on both
    // axes.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns or rows, depending on the constraint; it isn't read when the constraint is Flexible.
    int constraintCount_ = 2;
};

// Resizes its own rect and reports no size itself; the size comes from the layout elements on the
// same object. An axis left Unconstrained isn't touched.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
    bool isSelfController() const override { return true; }
    bool layoutEnabled() const override { return isActiveAndEnabled(); }

private:
    void HandleSelfFittingAlongAxis(int axis);
    FitMode fit_[2]{FitMode::Unconstrained, FitMode::Unconstrained};
};

// Holds sizes set by hand. Each property stands alone, so an element can set just a minimum width
// and leave the rest to other elements on the object.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    float minWidth() const override { return min_[0]; }
    float minHeight() const override { return min_[1]; }
    float preferredWidth() const override { return preferred_[0]; }
    float preferredHeight() const override { return preferred_[1]; }
    float flexibleWidth() const override { return flexible_[0]; }
    float flexibleHeight() const override { return flexible_[1]; }
    // -1 unsets a value.
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    void SetPreferredWidth(float v);
    void SetPreferredHeight(float v);
    void SetFlexibleWidth(float v);
    void SetFlexibleHeight(float v);
    int layoutPriority() const override { return priority_; }
    void SetLayoutPriority(int p);
    bool layoutEnabled() const override { return isActiveAndEnabled(); }

private:
    bool ignoreLayout_ = false;
    // Negative means unset, while 0 is a real value that can override a larger one from an element
    // of lower priority.
    float min_[2]{-1, -1};
    float preferred_[2]{-1, -1};
    float flexible_[2]{-1, -1};
    // Beats elements of priority 0 by default; among equal priorities the largest value counts.
    int priority_ = 1;
};

}  // namespace engine
