/*
 * Turns the sizes that objects report into positions and sizes for the children of a group. Each
 * axis takes two steps: a calculate step fills the group's own minimum, preferred and flexible
 * totals, and a set step reads those totals back and shares out the real rect. The horizontal
 * calculate step also gathers the child list that the other three steps walk, so it has to come
 * first. Child sizes are read through LayoutUtility, which picks one value from the elements on an
 * object. Setters don't lay anything out themselves; they mark the layout dirty on Canvas.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

enum class Prop { Min, Preferred, Flexible };

// Axis 0 reads the width and any other value the height. A negative result means that the element
// gives no value for this property.
float Get(const ILayoutElement& e, Prop p, int axis) {
    switch (p) {
        case Prop::Min:
            return axis == 0 ? e.minWidth() : e.minHeight();
        case Prop::Preferred:
            return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        case Prop::Flexible:
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
    return -1;
}

// The value of the highest-priority elements that give one (the largest among equals).
float LayoutProperty(const RectTransform& rect, Prop p, int axis, float fallback) {
    // For example, elements of priority 1 giving 40 and 60 and one of priority 0 giving 200 yield
    // 60. A negative value is skipped before priorities are compared, so an element that leaves a
    // property unset doesn't hide a lower-priority one that sets it. The fallback is returned when
    // no enabled element gives a value.
    float best = fallback;
    int bestPriority = INT32_MIN;
    for (ILayoutElement* e : rect.parts().elements) {
        if (!e->layoutEnabled()) continue;
        const float v = Get(*e, p, axis);
        if (v < 0) continue;
        const int priority = e->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = v;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

// One live, enabled element with the flag is enough, whatever its priority.
bool IgnoresLayout(const RectTransform& rect) {
    for (LayoutElement* e : rect.parts().layoutElements)
        if (!e->IsDestroyed() && e->enabled() && e->ignoreLayout()) return true;
    return false;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, Prop::Min, axis, 0);
}
// The preferred size is never below the minimum: a minimum of 80 with a preferred size of 50 gives
// 80. The interpolation between the two in SetChildrenAlongAxis relies on this order.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(LayoutProperty(rect, Prop::Min, axis, 0),
                    LayoutProperty(rect, Prop::Preferred, axis, 0));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, Prop::Flexible, axis, 0);
}

// The rect isn't used: the mark is made on Canvas as a whole, and nothing is laid out during this
// call.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {
    Canvas::MarkLayoutDirty();
}
// Marks first, so that the update forced right after it finds layout work to do.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform*) {
    Canvas::MarkLayoutDirty();
    Canvas::ForceUpdateCanvases();
}

// --- LayoutGroup ---

void LayoutGroup::SetDirty() {
    Canvas::MarkLayoutDirty();
}
void LayoutGroup::SetPadding(RectOffset p) {
    // The old value isn't compared, here or in the other setters, so setting the same value again
    // still marks the layout dirty.
    padding_ = p;
    SetDirty();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
}

// Rebuilds the child list from scratch, in the order of the child links. A child that is added,
// activated or told to ignore layout is therefore noticed at the next horizontal calculation, not
// before. Without an own rect transform the list stays empty.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const RectTransform* self = rectTransform();
    if (!self) return;
    for (const auto& link : self->childLinks()) {
        GameObject* go = link.transform->gameObject();
        // The null test on link.rect has to come first, because IgnoresLayout dereferences it.
        if (!link.rect || !go->activeInHierarchy() || go->IsDestroyed() ||
            IgnoresLayout(*link.rect))
            continue;
        rectChildren_.push_back(link.rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Relies on the anchors being numbered row by row, three to a row: the column gives the horizontal
// share and the row the vertical one. Value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so
// 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Distance from the left or top edge at which the content begins. With a width of 200, paddings of
// 10 and 10 and content of 100, the surplus is 80; centred, the start is 10 + 80 * 0.5 = 50. If
// the content is too large the surplus is negative, and any alignment other than left or top moves
// the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child but hands its present size delta back as the size, for children whose size the
// group doesn't control.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    control_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    control_[1] = v;
    SetDirty();
}

// The base call must come first: CalcAlongAxis sums over the child list which that call has just
// rebuilt.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// A child that isn't controlled reports its present size as both minimum and preferred, so it can
// neither shrink nor grow.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control,
                                                    bool expand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!control) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(*child, axis);
        preferred = LayoutUtility::GetPreferredSize(*child, axis);
        flexible = LayoutUtility::GetFlexibleSize(*child, axis);
    }
    // Gives even a child with no flexible size one share of the spare room. For a child that isn't
    // controlled this widens only its cell; the child is then aligned inside it.
    if (expand) flexible = std::max(flexible, 1.0f);
}

// Children add up along the group's own direction, while across it the largest one counts.
// Preferred sizes 50 and 30 with spacing 10 and a combined padding of 20 give 20 + 60 + 40 - 10 =
// 110 along the direction and max(70, 50) = 70 across it.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset pad = padding();
    const float combinedPadding = axis == 0 ? pad.horizontal() : pad.vertical();
    const bool control = control_[axis], expand = forceExpand_[axis];
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group's direction: the width of a vertical group or the
    // height of a horizontal one.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, including the last, so one gap is taken off. An empty
    // group has none to remove and reports just its padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Uses the totals that CalcAlongAxis stored for the same axis, so that step must have run with the
// current children and settings.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectOffset pad = padding();
    const float size = rectTransform()->rect().size()[axis];
    const bool control = control_[axis], expand = forceExpand_[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? pad.horizontal() : pad.vertical());
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // Across the direction each child is sized alone. With an inner size of 100, a minimum
            // of 20 and a preferred size of 60, a child without flexible size gets 60 and one with
            // it gets the full 100. A minimum above the inner size wins, and the child then
            // overflows.
            const float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Aligns a child of fixed size inside its cell: a cell of 100 and a child of 60,
                // centred, give an offset of 20.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? pad.left : pad.top;
    float itemFlexibleMultiplier = 0;
    const float total[3] = {axis == 0 ? minWidth() : minHeight(),
                            axis == 0 ? preferredWidth() : preferredHeight(),
                            axis == 0 ? flexibleWidth() : flexibleHeight()};
    // Room beyond the preferred total goes to flexible children in proportion. With a size of 200
    // and two children preferring 50 with flexible sizes 1 and 3, the surplus of 100 gives 25 per
    // unit, so they become 75 and 125. If nobody is flexible, the whole row is shifted by the
    // alignment instead; padding is subtracted there because GetStartOffset adds it again.
    const float surplus = size - total[1];
    if (surplus > 0) {
        if (total[2] == 0)
            pos = GetStartOffset(axis, total[1] - (axis == 0 ? pad.horizontal() : pad.vertical()));
        else
            itemFlexibleMultiplier = surplus / total[2];
    }
    // Below the preferred total, children shrink toward their minimum by the same fraction. A size
    // of 150 between totals of 100 and 200 gives 0.5, so a child with 40 and 100 gets 70. Under
    // the minimum total the fraction stays 0 and the children overflow. Equal totals are skipped
    // to avoid dividing by zero.
    float minMaxLerp = 0;
    if (total[0] != total[1])
        minMaxLerp = Mathf::Clamp01((size - total[0]) / (total[1] - total[0]));
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        const float childSize =
            min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing_;
    }
}

// --- GridLayoutGroup ---

void GridLayoutGroup::SetCellSize(Vector2 v) {
    cellSize_ = v;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
    spacing_ = v;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    constraint_ = c;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor for rows and columns, so it is kept at 1 or more.
    constraintCount_ = std::max(1, n);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        minColumns = preferredColumns = (n + constraintCount_ - 1) / constraintCount_;
    } else {
        minColumns = 1;
        // With no constraint the grid prefers to be about square: 7 children ask for 3 columns,
        // though one column is enough as a minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = padding().horizontal();
    // One gap fewer than there are columns: three cells of 100 with spacing 10 take 110 * 3 - 10 =
    // 320 plus padding. The flexible size of -1 counts as not given when LayoutProperty reads it.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1,
        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = (n + constraintCount_ - 1) / constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count follows from the actual width, so the horizontal layout must already have
        // been applied. The last column needs no gap after it, hence the added spacing; the 0.001
        // keeps an exact fit from losing a column to rounding. A width of 320 with cells of 100
        // and spacing 10 gives 3 columns.
        const float width = rectTransform()->rect().width;
        const int columns = std::max(
            1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = (n + columns - 1) / columns;
    }
    const float space = padding().vertical() +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Cell sizes first; positions are set with the vertical pass, when both are known.
        for (RectTransform* child : rectChildren_) {
            child->SetAnchorMin(Vector2(0, 1));
            child->SetAnchorMax(Vector2(0, 1));
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Without children the clamps below would get an upper bound under their lower bound of 1.
    if (n == 0) return;
    const Rect r = rectTransform()->rect();
    const float width = r.width, height = r.height;
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        cellCountY = (n + cellCountX - 1) / cellCountX;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        cellCountX = (n + cellCountY - 1) / cellCountY;
    } else {
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? INT32_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (width - padding().horizontal() + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? INT32_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (height - padding().vertical() + spacing_.y + 0.001f) /
                                           (cellSize_.y + spacing_.y))));
    }
    // Depends on the order of the Corner values: an odd value means right, and 2 or more means
    // lower.
    const int cornerX = static_cast<int>(startCorner_) % 2,
              cornerY = static_cast<int>(startCorner_) / 2;
    // The actual counts cover the cells in use, so that alignment measures the occupied block: two
    // children in a grid with room for three columns count as two.
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    // Child 5 with three cells per row lands in column 2, row 1. Starting from a right corner
    // mirrors the column within the used ones, so with three in use it becomes 3 - 1 - 2 = 0.
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py),
                          cellSize_.y);
    }
}

// --- ContentSizeFitter, LayoutElement ---

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    Canvas::MarkLayoutDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    Canvas::MarkLayoutDirty();
}

// Reads the sizes reported by elements on this same object, such as a layout group beside the
// fitter, so their totals for the axis must be calculated before this runs.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fit = fit_[axis];
    RectTransform* rt = rectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                               : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void LayoutElement::SetIgnoreLayout(bool v) {
    // Takes effect when the parent group next rebuilds its child list, which leaves this object
    // out.
    ignoreLayout_ = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetMinWidth(float v) {
    min_[0] = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetMinHeight(float v) {
    min_[1] = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
    preferred_[0] = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
    preferred_[1] = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
    flexible_[0] = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
    flexible_[1] = v;
    Canvas::MarkLayoutDirty();
}
void LayoutElement::SetLayoutPriority(int p) {
    // A higher number wins property by property, and only where this element gives a value.
    priority_ = p;
    Canvas::MarkLayoutDirty();
}

}  // namespace engine
