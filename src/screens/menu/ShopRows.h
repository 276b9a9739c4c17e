#pragma once
// The rows of every shop screen. A `ShopRowUI` is one line: the reward's icon (or a pack's own
// icon with its contents), name, description, held count and the purchase button showing the
// entry's price kind. A `ShopCardRowUI` is the richer card of a pack: a design object, the bonus
// or discount ribbon, the recommendation badge and the grade background. `ShopPackRowUI` is one
// content line of a pack's detail popup. `ShopRowUICreator` (reached as `Mgr.UI.shopUICreator`)
// makes rows and cards from its two templates and binds their purchase button.
//
// Objects are named after the entry's shop id for scripted play: "ShopRow<id>" with "...Name",
// "...Desc", "...Held", "...Button", "...Price" (the button's text), "...Time" (the cool-down
// bar), "...Limited", "...Icon" (a pack's icon); a card also "...Ribbon", "...Badge".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/ShopScreens.h"
#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "foundation/DateTime.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace engine {
class RectTransform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;
class OverlayUI;
class PurchaseButton;
class RecommendBadge;
class ShopMaster;
class TimeBarUI;
struct PackContent;
struct RecommendedData;

class ShopRowUI : public engine::Behaviour, public IShopRowUI {
public:
    engine::Image* icon = nullptr;
    MyButton* iconFrameBtn = nullptr;
    ItemIconUI* iconUI = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* heldText = nullptr;
    PurchaseButton* button = nullptr;
    // One pack content's icon, made under `packItemIconContent` per content.
    engine::Template packItemIcon;
    engine::Transform* packItemIconContent = nullptr;
    TimeBarUI* timeBarUI = nullptr;
    engine::Text* limitedTxt = nullptr;
    // The value last written into `limitedTxt`; -1 until one is.
    int cachedLimitedValue = -1;
    // Hidden by its list (the entry cannot be bought now), not by the shop flow: the list shows
    // it again once it can, and leaves the rows the flow hid for their dates alone.
    bool hiddenByList = false;

    // --- the row's own operations ---
    virtual void UpdateIAPPrice();
    virtual void OnActivated() {}
    virtual void OnHidden() {}
    virtual void OnOverlayAdded(OverlayUI* ui) { (void)ui; }
    virtual void OnOverlayHidden(OverlayUI* ui) { (void)ui; }
    // Shown exactly when the text is not blank.
    void UpdateHeldText(const std::string& text);
    void UpdateDesc(const std::string& text);
    void HideDesc();
    void UpdateIconValueText(const std::string& value);
    // The pack icon opens the entry's detail to look at (no purchase); a store entry before the
    // store is ready shows a toast instead.
    void SetOnClickPackIcon(const ShopMaster& m);
    bool HasBadge() const;
    // The content icons a pack row shows now (for a repeated UpdateUI: each content once).
    const std::vector<ItemIconUI*>& packIcons() const { return packIcons_; }

    // --- IShopRowUI ---
    const ShopMaster* master() const override { return master_; }
    // The row's own state: the panel and its lists hide and show as the player moves, and their
    // rows stay registered for the cool-downs and badges meanwhile.
    bool IsActiveInScene() const override;
    bool IsShown() const override;
    void SetShown(bool shown) override;
    void SetInteractable(bool interactable) override;
    void SetTimeBarTotal(int32_t totalMillisecs) override;
    void SetTimeBarShown(bool shown) override;
    void UpdateTimeBarLeft(int32_t elapsedMillisecs, int32_t totalMillisecs) override;
    void SetLimitedTextShown(bool shown) override;
    void SetLimitedText(DateTime endDate, DateTime now) override;
    void UpdateUI(const ShopMaster& m) override;
    // Only for an entry that shows its held count.
    void UpdateHeldNum(int64_t leftSize) override;
    void ShowBadge(ShopBadgeKind kind) override;
    void HideBadge() override;

protected:
    // The price kind of the entry on the purchase button.
    void UpdatePurchaseButton(const ShopMaster& m);
    void RenameFor(int32_t shopId);
    // The parts only a subclass has, named after the entry too.
    virtual void NameParts(const std::string& base) { (void)base; }

    const ShopMaster* master_ = nullptr;
    std::vector<ItemIconUI*> packIcons_;
    int32_t namedFor_ = -1;
};

class ShopCardRowUI : public ShopRowUI {
public:
    engine::Image* backImage = nullptr;
    engine::GameObject* bonusRibbon = nullptr;
    engine::Text* bonusText = nullptr;
    engine::Transform* designPlace = nullptr;
    engine::Text* discountText = nullptr;
    engine::GameObject* discountLine = nullptr;
    RecommendBadge* recommendBadge = nullptr;
    std::vector<engine::ParticleSystem*> particles;
    bool isDiscount = false;

    void UpdateUI(const ShopMaster& m) override;
    void UpdateIAPPrice() override;
    void OnActivated() override;
    void OnHidden() override { SetParticlesActive(false); }
    void OnOverlayAdded(OverlayUI*) override { SetParticlesActive(false); }
    void OnOverlayHidden(OverlayUI*) override { SetParticlesActive(true); }

    void UpdateBonusText();
    void UpdateMainDesign(const ShopMaster& m);
    // Badge, sale state (the store price again when it changed) and background; none: no badge,
    // no sale, the normal grade.
    void UpdateRecommendedUI(const RecommendedData* data);
    void SetParticlesActive(bool isActive);
    void AdjustRecommendBadge();

protected:
    void NameParts(const std::string& base) override;
};

// One content of a pack in its detail popup.
class ShopPackRowUI : public engine::Behaviour {
public:
    ItemIconUI* icon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* unitText = nullptr;
    engine::Text* descText = nullptr;

    void UpdateUI(const PackContent& packContent);
};

class ShopRowUICreator : public engine::Behaviour {
public:
    using OnPressed = std::function<void(const ShopMaster*)>;

    engine::Template templateRow;
    engine::Template templateCard;

    // A card for a pack, else a plain row.
    ShopRowUI* CreateRow(const RecommendedData& data, engine::Transform* content,
                         const OnPressed& onPressed);
    ShopCardRowUI* CreateCardUI(const RecommendedData& data, engine::Transform* content,
                                const OnPressed& onPressed);
    ShopRowUI* CreateRow(const ShopMaster& m, engine::Transform* content,
                         const OnPressed& onPressed);

protected:
    void OnDestroy() override;

private:
    static void Bind(ShopRowUI& row, const ShopMaster& m, const OnPressed& onPressed);
};

// The templates the shop screens share: a row, a pack card, a pack content line.
engine::Template ShopRowTemplate();
engine::Template ShopCardTemplate();
engine::Template ShopPackRowTemplate();

// The scrolling column the shop lists hold their rows in: a content object named `contentName`
// under `view` that grows with its rows (700 wide, centred, 6 apart), scrolled vertically within
// `viewport` and clamped at both ends. Returns the content.
engine::Transform* MakeShopRowScroll(engine::GameObject* view, engine::RectTransform* viewport,
                                     const std::string& contentName);

// The scene row: the one creator, under the parent (the root UI), set as `Mgr.UI.shopUICreator`.
void BuildShopRowUICreator(engine::Transform* parent);

}  // namespace solvane
