#pragma once
// What the layout passes ask of components: sizes (layout elements) and placement (layout
// controllers). The canvas update first asks every element for its horizontal sizes (children
// before parents), lets every controller set widths (parents before children), then does the
// same for heights, so a height may depend on the width just set (wrapped text).
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Negative: not given by this element.
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among the elements of one object, the values of the highest priority win.
    virtual int layoutPriority() const { return 0; }
    virtual bool layoutEnabled() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Self controllers (size fitters) set their own object's size before the controllers that
    // place children run.
    virtual bool isSelfController() const { return false; }
    virtual bool layoutEnabled() const = 0;
};

}  // namespace engine
