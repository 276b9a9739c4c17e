/*
 * Fills in the icon and amount of a currency and wires its button to the shared tooltip. Amounts
 * are passed in at each refresh and go straight to the text; the currency type is kept, because
 * the tooltip needs it at the click. Null parts are skipped.
 */
#include "ui/CurrencyUI.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardTables.h"
#include "ui/ParameterDetailUI.h"

namespace solvane {

namespace {

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Keeps y, so only the horizontal place changes: x is 0 for centred text and -10 for right-aligned
// text.
void Align(engine::Text* text, engine::TextAnchor anchor, float x) {
    if (!text) return;
    text->SetAlignment(anchor);
    if (auto* rect = text->GetComponent<engine::RectTransform>()) {
        engine::Vector2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({x, p.y});
    }
}

}  // namespace

void CurrencyUI::Setup(ParameterDetailUI* detailUI, CurrencyType currencyType) {
    type = currencyType;
    if (!btn) return;
    // Lets a repeated Setup replace the listener, so that one click does not open the tooltip
    // twice.
    btn->onClick.RemoveAllListeners();
    // The listener lives in the button and may outlast this display or the tooltip, so both are
    // held weakly and looked up at the click.
    engine::WeakRef<CurrencyUI> self = this;
    engine::WeakRef<ParameterDetailUI> detail = detailUI;
    btn->onClick.AddListener([self, detail] {
        if (auto* ui = self.get()) ui->OnClickDetailBtn(detail.get());
    });
}

void CurrencyUI::OnClickDetailBtn(ParameterDetailUI* detailUI) {
    if (detailUI) detailUI->UpdateUI(detailParent, type, btn);
}

void CurrencyUI::UpdateUI(const BigInteger& value) {
    SetText(valueText, value.ToReadableString());
}

void CurrencyUI::UpdateUI(const CurrencyMaster& master, const BigInteger& val) {
    UpdateIcon(master.iconSprite());
    UpdateUI(val);
}

void CurrencyUI::UpdateUI(const BigInteger& value, const BigInteger& leftSize) {
    SetText(valueText, value.ToReadableString() + " (" + leftSize.ToReadableString() + ")");
}

// The size is part of the string, so the next UpdateUI, which writes a plain amount, returns to
// the text's own size.
void CurrencyUI::UpdateText(const std::string& text) {
    SetText(valueText, "<size=24>" + text + "</size>");
}

void CurrencyUI::SetCenteringText() {
    Align(valueText, engine::TextAnchor::MiddleCenter, 0);
}
void CurrencyUI::SetRightText() {
    Align(valueText, engine::TextAnchor::MiddleRight, -10);
}

void CurrencyUI::UpdateIcon(engine::SpritePtr sprite) {
    if (iconImage) iconImage->SetSprite(std::move(sprite));
}

// Changes the icon only: the tooltip still opens for the type given to Setup.
void CurrencyUI::UpdateCurrency(CurrencyType currencyType, std::int32_t eventId) {
    auto* master = Mgr::MasterOrNull();
    const CurrencyMaster* row = master ? master->FindCurrencyById(currencyType, eventId) : nullptr;
    // Callers pass only currencies that have rows; without one the icon stays as it is.
    if (row) UpdateCurrency(*row);
}

void CurrencyUI::UpdateCurrency(const CurrencyMaster& master) {
    UpdateIcon(master.iconSprite());
}

void CurrencyUI::ShowCurrencyIcon() {
    if (iconImage && !iconImage->gameObject()->activeSelf())
        iconImage->gameObject()->SetActive(true);
}
void CurrencyUI::HideCurrencyIcon() {
    if (iconImage && iconImage->gameObject()->activeSelf())
        iconImage->gameObject()->SetActive(false);
}

// Takes the icon from a reward instead of a currency row.
void InheritanceItemNumUI::UpdateUI(const RewardBase& rewardBase, const BigInteger& val) {
    UpdateIcon(rewardBase.iconSprite());
    UpdateUI(val);
}
void InheritanceItemNumUI::UpdateUI(const BigInteger& value) {
    SetText(valueText, value.ToReadableString());
}
void InheritanceItemNumUI::UpdateIcon(engine::SpritePtr sprite) {
    if (iconImage) iconImage->SetSprite(std::move(sprite));
}

}  // namespace solvane
