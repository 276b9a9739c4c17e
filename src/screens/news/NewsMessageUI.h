#pragma once
// One news text (`INewsMessageUI`): the title as the header and the body as rich text whose
// link tags are tappable (`HyperlinkUI`); the text area grows with the body. Made afresh from its
// template on the overlay stack for each news and destroyed when it closes. Scripted play presses
// "news_link_<link id>" for each link of the body and "news_message_close".
#include <functional>
#include <string>
#include <utility>

#include "app/screens/NewsScreens.h"
#include "engine/Template.h"
#include "ui/OverlayUI.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace solvane {

class HyperlinkUI;
class MyButton;

class NewsMessageUI : public OverlayUI, public INewsMessageUI {
public:
    // --- scene data ---
    engine::RectTransform* areaRect = nullptr;
    engine::Text* headerTextUI = nullptr;
    engine::Text* bodyTextUI = nullptr;
    float heightWithoutText = 0;
    HyperlinkUI* hyperlinkUI = nullptr;
    MyButton* closeButton = nullptr;

    std::string ScreenName() const override { return "NewsMessageUI"; }

    // --- INewsMessageUI ---
    void Setup(std::function<void(const std::string&)> onClickLink) override;
    void UpdateUI(const TarvoTitleNews& news) override;
    void UpdateUI(const std::string& header, const std::string& body);
    void Show() override { OverlayUI::Show(); }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    std::function<void(const std::string&)> onClickLink_;
};

// The template of the news text screen.
engine::Template NewsMessageTemplate();

}  // namespace solvane
