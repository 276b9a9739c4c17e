/*
 * Turns layout tables into trees of game objects and builds the two masks that keep a soldier
 * grid's figures inside it. A table is built in one pass: a row's object is placed, given the
 * component its kind calls for, and stored by name so that later rows can hang under it. The last
 * function adds the status radar to the bar talk screen's status panel and leaves the panel a
 * pointer to it.
 */
#include "screens/soldiers/SoldierScreensScene.h"

#include <string>

#include "app/Main.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteMask.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "story/talk/TalkScreens.h"
#include "story/talk/TalkUI.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"

namespace solvane {

namespace {
using P = SoldierScreenPart;
}  // namespace

// Both halves are stretched by their anchors with zero offsets, so they follow the grid's size: a
// grid 400 high gives two masks of 200 that meet in the middle.
GridSpriteMasks BuildGridSpriteMasks(engine::GameObject* grid, std::string_view prefix) {
    const auto half = [&](const char* name, float yMin, float yMax) {
        auto* go = engine::GameObject::Create(std::string(prefix) + name, grid->transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, yMin});
        rect->SetAnchorMax({1, yMax});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        return go->AddComponent<engine::SpriteMask>();
    };
    GridSpriteMasks masks;
    masks.upper = half("UpperMask", 0.5f, 1);
    masks.footer = half("FooterMask", 0, 0.5f);
    return masks;
}

// For order 10 the upper mask gets 11 to 12 and the footer one 10 to 12, so figures sorted at 11
// fall in both. A null mask is skipped.
void SetGridSpriteMaskRanges(const GridSpriteMasks& masks, int order) {
    if (masks.upper) masks.upper->SetRange(order + 1, order + 2);
    if (masks.footer) masks.footer->SetRange(order, order + 2);
}

SoldierScreenObjects BuildSoldierScreenRows(const std::vector<SoldierScreenRow>& rows,
                                            engine::Transform* root) {
    SoldierScreenObjects built;
    for (const SoldierScreenRow& row : rows) {
        const auto parentFound = row.parent.empty() ? built.end() : built.find(row.parent);
        engine::GameObject* parentObject =
            parentFound == built.end() ? nullptr : parentFound->second;
        engine::Transform* parent = parentObject ? parentObject->transform() : root;
        auto* go = engine::GameObject::Create(std::string(row.name), parent);
        hud::AnchoredRect(go, row.anchor, row.position, row.size);
        switch (row.part) {
            case P::Panel: {
                auto* image = go->AddComponent<engine::Image>();
                image->SetColor(row.colour);
                image->SetRaycastTarget(false);
                break;
            }
            case P::Text: {
                auto* text = go->AddComponent<engine::Text>();
                text->SetFontSize(22);
                text->SetColor(row.colour);
                text->SetAlignment(engine::TextAnchor::MiddleLeft);
                text->SetRaycastTarget(false);
                break;
            }
            case P::Radar: {
                auto* chart = go->AddComponent<engine::RadarChart>();
                chart->SetColor(row.colour);
                chart->SetRaycastTarget(false);
                break;
            }
            case P::Group:
                break;
        }
        // The key is a view of the row's text, not a copy, so the names must outlive the returned
        // map. If a name occurs twice, later rows find the newer object.
        built[row.name] = go;
    }
    return built;
}

void BuildTalkStatusRadar(Main* main) {
    (void)main;
    auto* screens =
        HudRoot::Exists() ? dynamic_cast<TalkScreens*>(HudRoot::Instance()->talkScreens) : nullptr;
    if (!screens || !screens->barTalk || !screens->barTalk->statusUI) return;
    BarTalkStatusUI* status = screens->barTalk->statusUI;
    // Under the status panel, so it shows and hides with it.
    status->radarUI = BuildStatusRadarUI(status->transform());
}

}  // namespace solvane
