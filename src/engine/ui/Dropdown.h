#pragma once
// A choice of one option out of a list: the caption shows the chosen option; a tap opens the
// list under the control (drawn over everything else of its canvas) and a tap on a row chooses
// it; a tap anywhere else closes the list. The value can be set from code with or without
// notifying; the change listeners hear only real changes.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class GameObject;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& options() const { return options_; }
    // Empties the list; the value is kept, so options added again show the same choice.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    // The chosen option's index; clamped to the list (0 while it is empty).
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    UIEvent<int>& onValueChanged() { return onValueChanged_; }

    // The text that shows the chosen option.
    Text* captionText() const { return caption_.get(); }
    void SetCaptionText(Text* t);
    // The height of one row of the open list, in the control's units.
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h > 1 ? h : 1; }

    bool IsExpanded() const { return list_.get() != nullptr; }
    // Opens the list (rows named "DropdownItem0", "DropdownItem1", ... under "DropdownList").
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DropdownItem;
    void Set(int v, bool notify);
    void RefreshShownValue();
    void OnItemClicked(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    float itemHeight_ = 60;
    UIEvent<int> onValueChanged_;
    WeakRef<Text> caption_;
    WeakRef<GameObject> list_;
    WeakRef<GameObject> blocker_;
};

}  // namespace engine
