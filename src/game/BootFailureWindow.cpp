/*
 * Builds and fills the window that tells the player the game could not start. RegisterTemplate
 * registers a factory that assembles the canvas, panel, labels and button in code and stores them
 * in the component's fields. ShowWindow then writes the texts, wires the button and keeps the
 * message, which the button later passes to the inquiry form. Localization and session may both be
 * absent at this point, so each lookup has a fallback.
 */
#include "app/BootFailureWindow.h"

#include "app/Inquiry.h"
#include "app/SessionManager.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {

namespace {

// Without a localization manager the key itself is returned, so the title reads
// "boot-failure-title" instead of staying blank.
std::string Local(const char* key) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : std::string(key);
}

engine::Text* AddText(engine::Component* parent, const char* name, engine::Vector2 size,
                      engine::Vector2 position, float fontSize) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(engine::Color::white());
    return text;
}

}  // namespace

void BootFailureUI::ShowWindow(const std::string& message, const std::string& idLine) {
    // Kept in a member because OnInquiryButton needs it after this call has ended.
    message_ = message;
    UpdateHeader(Local("boot-failure-title"));
    UpdateDesc(Local("boot-failure-msg"));
    if (errorText) errorText->SetText(message);
    if (idText) idText->SetText(idLine);
    if (inquiryButtonText) inquiryButtonText->SetText(Local("option-inquiry"));
    if (inquiryButton) {
        // Showing the window again would otherwise add a second listener, and one click would open
        // the form twice.
        inquiryButton->onClick().RemoveAllListeners();
        // The listener holds a weak reference, so a click that arrives after the window is gone
        // does nothing.
        engine::WeakRef<BootFailureUI> self = this;
        inquiryButton->onClick().AddListener([self] {
            if (BootFailureUI* ui = self.get()) ui->OnInquiryButton();
        });
    }
}

void BootFailureUI::UpdateHeader(const std::string& msg) {
    if (headerText) headerText->SetText(msg);
}

void BootFailureUI::UpdateDesc(const std::string& msg) {
    if (descText) descText->SetText(msg);
}

void BootFailureUI::OnInquiryButton() {
    // With no session the player id is an empty string, and the form is opened all the same.
    const std::string playerId =
        Mgr::SessionOrNull() ? Mgr::Session().data.backendPlayerId : std::string();
    auto* local = Mgr::LocalOrNull();
    Inquiry::OpenFormURL(playerId, local ? local->usingLangCode() : std::string("en"), playerId,
                         message_, true, "");
}

void BootFailureUI::RegisterTemplate() {
    // Only the recipe is stored here; the objects are created when the factory is called.
    engine::Templates::Register(kTemplateKey, [] {
        auto* root = engine::GameObject::Create("BootFailureCanvas");
        root->AddComponent<engine::RectTransform>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        auto* panel = engine::GameObject::Create("Panel", canvas->transform());
        auto* panelRt = panel->AddComponent<engine::RectTransform>();
        panelRt->SetSizeDelta({680, 1200});
        panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.1f, 0.12f, 1));
        auto* window = root->AddComponent<BootFailureUI>();
        // With each box centred on its position, the title covers y 480 to 560, the message 320 to
        // 480 and the error -320 to 320, so they touch without overlapping. Changing one height
        // means moving its neighbours.
        window->headerText = AddText(panelRt, "Title", {640, 80}, {0, 520}, 44);
        window->descText = AddText(panelRt, "Message", {640, 160}, {0, 400}, 28);
        window->errorText = AddText(panelRt, "Error", {640, 640}, {0, 0}, 20);
        window->idText = AddText(panelRt, "Id", {640, 80}, {0, -380}, 24);
        auto* button = engine::GameObject::Create("InquiryButton", panelRt->transform());
        auto* buttonRt = button->AddComponent<engine::RectTransform>();
        buttonRt->SetSizeDelta({320, 100});
        buttonRt->SetAnchoredPosition({0, -500});
        button->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.45f, 0.75f, 1));
        window->inquiryButton = button->AddComponent<engine::Button>();
        window->inquiryButtonText = AddText(buttonRt, "Label", {300, 90}, {0, 0}, 28);
        return root;
    });
}

}  // namespace solvane
