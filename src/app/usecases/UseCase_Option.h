#pragma once
// The system options screen: language, credits, terms, gifts and news with their badges, the
// support inquiry and the community pages. The rules live with the player's actions
// (src/actions).
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_Option {
public:
    void Setup(Main* mainRoot);
    void OnBadgeNumberChanged();
    void UpdateOptionUIBadge();
    void OnClickConfigBtn();
    // 0 Japanese, 2 Korean, anything else English; saves and reloads the main scene.
    void OnLangValueChange(int value);
    // The credits button: the staff roll, with the battle standing still while it runs.
    void ShowCredit() { ShowCreditAsync().Forget(); }
    engine::Task<> ShowCreditAsync();
    // The terms button: the terms pages.
    void ShowTerms();
    void OnChangeShopConfirmToggle(bool on);
    void OpenInquiry();
    // The survey button: the test survey form with the backend player id.
    void OpenAlphaTestUrl();
    void OnClickGift();
    void OnClickNews();
    void OnClickSelectArtStyle();
    void OpenDiscord();
    void OpenTwitter();
    static void OpenStoreURL();

    Main* main = nullptr;
    int badgedNewsNumber = 0;
    int badgedGiftNumber = 0;
};

}  // namespace solvane
