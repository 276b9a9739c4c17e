#pragma once
// The title news list (`ITitleNewsListUI`): one row per news with its title, or the empty view,
// and the maker of the news text screens (`INewsMessageMaker`). A row's button calls back with
// its news and row; the close button hides the list. Scripted play presses "title_news_row_<i>"
// (0-based) and "title_news_close". Built by the scene row "TitleNewsListUI" over the overlay
// stack of the root UI.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/NewsScreens.h"
#include "engine/Object.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class HudRoot;
class MyButton;

// One row of the list.
class TitleNewsRowUI : public engine::Behaviour {
public:
    engine::Text* nameText = nullptr;
    MyButton* button = nullptr;

    // The title as the row's name.
    void UpdateUI(const TarvoTitleNews& news);
};

class TitleNewsListUI : public OverlayUI, public ITitleNewsListUI, public INewsMessageMaker {
public:
    // --- scene data ---
    engine::Transform* content = nullptr;
    engine::GameObject* scrollContent = nullptr;
    engine::GameObject* noItemContent = nullptr;
    MyButton* closeButton = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::vector<engine::WeakRef<TitleNewsRowUI>> rows;
    std::function<void(const TarvoTitleNews&, TitleNewsRowUI*)> OnClicked;

    std::string ScreenName() const override { return "TitleNewsListUI"; }

    // --- ITitleNewsListUI ---
    void SetOnClicked(std::function<void(const TarvoTitleNews&, TitleNewsRowUI*)> cb) override {
        OnClicked = std::move(cb);
    }
    void RebuildUI(const std::vector<TarvoTitleNews>& news) override;
    void Show() override { OverlayUI::Show(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    // --- INewsMessageMaker ---
    INewsMessageUI* InstantiateUI() override;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    // The news of the rows, in row order (a row's button calls back with its copy).
    std::vector<TarvoTitleNews> news_;
};

// Builds the list hidden under the overlay stack and registers it.
TitleNewsListUI* BuildTitleNewsListUI(OverlayStackUI* stack);
// The same under the root UI's overlay stack, made over the whole screen when it has none yet.
TitleNewsListUI* BuildTitleNewsListUI(HudRoot& hud);

}  // namespace solvane
