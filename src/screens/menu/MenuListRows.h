#pragma once
// What the menu's upgrade lists share: the scrolling column their rows stand in, a row's
// rectangle, texts, images, padlock and cost button, the cost button's looks and labels by level,
// and the soldier rows' status values. The panels (quest, power-up, cooking, soldiers) decide
// what each row shows; this only draws.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "masterdata/types/ParameterType.h"
#include "ui/CostButtons.h"
#include "ui/DetailIcons.h"

namespace solvane {

// The look of a row's cost button.
enum class CostLook { Normal, Yellow, Red };

// A first level that can be bought is yellow, a purchase that can be bought from a ninth level
// (of ten) red, anything else normal; a return row that can be bought is always yellow.
CostLook RowCostLook(int32_t level, bool buyable, bool isReturn);
// Puts the look on the button. Yellow carries the small badge when `badge` is set; red is left
// alone on a button that hides its fill.
void ApplyCostLook(CostButton& button, CostLook look, bool badge);

// The cost button's label at a level, first match wins: "btn-unlock" at level 0,
// "btn-reinforce" on a button without fill, "btn-reinforce-3" before a hundredth level,
// "btn-reinforce-2" before a tenth, "btn-reinforce" otherwise.
std::string_view CostTextKey(int32_t level, bool hideFill);
// How far the fill stands within the ten levels of a step: (level mod 10) / 9.
float CostFill(int32_t level);
// How many levels one press buys from `level` (the level-up count setting; 1 without saves).
int32_t LevelUpNumAt(int32_t level);
// "Lv." and the level, in the launch language.
std::string LevelText(int32_t level);

// The column of rows inside a panel: a clipped viewport over a content rectangle that scrolls
// vertically.
struct ListView {
    engine::Transform* content = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
};
ListView MakeListView(engine::GameObject* panel, const std::string& prefix);

inline constexpr float kListRowHeight = 52;
inline constexpr float kListRowStep = 58;

// A row's rectangle in the column, at position `slot` from the top.
engine::GameObject* MakeListRow(const std::string& name, engine::Transform* content, int32_t slot);
// The shown rows stand one under the other, without the gaps of hidden ones, and the content is
// as tall as they are.
void LayOutListRows(engine::Transform* content, const std::vector<engine::GameObject*>& rows);

engine::Text* ListText(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align);

// A plain image of one colour.
engine::Image* ListImage(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 at, engine::Vector2 size, engine::Color colour);

// A soldier row's status value ("<name>Text", `width` wide); the attack's carries its mark
// ("<name>Icon") before the value.
StatusPanel* MakeRowStatus(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 at, float width, float fontSize,
                           ParameterType type);

// A cost button anchored at the row's right edge: its label ("<name>Text"), its price with the
// currency icon ("<name>Price"), the fill of the step, the small badge ("<name>Badge") and the
// cover shown while it cannot be pressed ("<name>Dark").
CostButton* MakeRowCostButton(const std::string& name, engine::Transform* row, engine::Vector2 at,
                              engine::Vector2 size);

// The padlock with its condition text ("<name>" and "<name>Text"), hidden.
engine::GameObject* MakeRowLock(const std::string& name, engine::Transform* row, engine::Vector2 at,
                                engine::Text** text, float textWidth = 160);

}  // namespace solvane
