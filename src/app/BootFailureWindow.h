#pragma once
// The boot-failure window: a full-screen canvas with the localized title and text, the error,
// the player's id line and the support button. It stays until the app is closed.
#include <string>

#include "app/MainParts.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace solvane {

class BootFailureUI : public engine::Behaviour, public IBootFailureUI {
public:
    void ShowWindow(const std::string& message, const std::string& idLine) override;
    void UpdateHeader(const std::string& msg);
    void UpdateDesc(const std::string& msg);
    // The support button: the form with the error, for the player of the id line.
    void OnInquiryButton();

    // The canvas's parts (scene data of the template).
    engine::Text* headerText = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* errorText = nullptr;
    engine::Text* idText = nullptr;
    engine::Text* inquiryButtonText = nullptr;
    engine::Button* inquiryButton = nullptr;

    const std::string& message() const { return message_; }

    // Registers the window's template (key "ui/BootFailureCanvas").
    static void RegisterTemplate();
    static constexpr const char* kTemplateKey = "ui/BootFailureCanvas";

private:
    std::string message_;
};

}  // namespace solvane
