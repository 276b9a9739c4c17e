#pragma once
// The one display of an amount of a currency: its icon, the amount in the short readable form
// and a button that opens the shared tooltip with the currency's name. It keeps no amount of
// its own; screens refresh it whenever an amount changes.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "ui/MyButton.h"

namespace solvane {

class CurrencyMaster;
class ParameterDetailUI;
class RewardBase;

class CurrencyUI : public engine::Behaviour {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* valueText = nullptr;
    MyButton* btn = nullptr;
    engine::Transform* detailParent = nullptr;
    CurrencyType type = CurrencyType::None;

    void Setup(ParameterDetailUI* detailUI, CurrencyType currencyType);
    void OnClickDetailBtn(ParameterDetailUI* detailUI);
    void UpdateUI(const BigInteger& value);
    void UpdateUI(const CurrencyMaster& master, const BigInteger& val);
    // The amount with what is left of it: "<value> (<left>)".
    void UpdateUI(const BigInteger& value, const BigInteger& leftSize);
    void UpdateText(const std::string& text);
    void SetCenteringText();
    void SetRightText();
    void UpdateIcon(engine::SpritePtr sprite);
    void UpdateCurrency(CurrencyType currencyType, std::int32_t eventId = -1);
    void UpdateCurrency(const CurrencyMaster& master);
    void ShowCurrencyIcon();
    void HideCurrencyIcon();
};

class InheritanceItemNumUI : public engine::Behaviour {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* valueText = nullptr;

    void UpdateUI(const RewardBase& rewardBase, const BigInteger& val);
    void UpdateUI(const BigInteger& value);
    void UpdateIcon(engine::SpritePtr sprite);
};

}  // namespace solvane
