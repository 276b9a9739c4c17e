#pragma once
// What the window shows of the test store and the test ad: the store sheet a purchase opens
// (product, price; Buy, Later, Cancel, Decline) and the full-screen test ad (watched to its
// reward, or closed). Both cover the whole screen above every game layer, as the platform's own
// sheets do. One row of the main scene ("StoreScreens") makes them, in a window only: a headless
// run keeps answering purchases by the `store` verb and ending ads as `ads` chose.
// A scripted window run presses their buttons by name: "store_buy", "store_later",
// "store_cancel", "store_decline"; "ad_reward", "ad_close".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "platform/VendorManagers.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace solvane {

// A full-screen opaque sheet: a title, text lines and a column of buttons. Built on first use
// under the root UI.
class FullScreenSheetView {
public:
    struct Button {
        std::string labelKey;  // a localization key
        std::string scriptName;
        std::function<void()> press;
    };
    explicit FullScreenSheetView(std::string name) : name_(std::move(name)) {}
    ~FullScreenSheetView();
    FullScreenSheetView(const FullScreenSheetView&) = delete;
    FullScreenSheetView& operator=(const FullScreenSheetView&) = delete;

    // `lines` are shown as given; the title and the labels are localization keys.
    void Show(const std::string& titleKey, const std::vector<std::string>& lines,
              std::vector<Button> buttons);
    void Hide();
    bool shown() const;

private:
    bool Build();
    std::string name_;
    engine::WeakRef<engine::GameObject> sheet_;
    engine::WeakRef<engine::Text> title_;
    std::vector<engine::WeakRef<engine::Text>> lines_;
    std::vector<engine::WeakRef<engine::GameObject>> buttons_;
    std::vector<std::function<void()>> presses_;
};

// The store sheet of the test store.
class StoreSheet : public platform::TestStore::Sheet {
public:
    StoreSheet() : view_("StoreSheet") {}
    ~StoreSheet() override;
    void Open(const platform::StoreProduct& product,
              std::function<void(platform::TestStore::PurchaseAnswer)> answer) override;
    void Close() override;
    bool shown() const { return view_.shown(); }

    // The product's name: its "store-product-<id>" text (a sale product shares its product's),
    // else the id itself.
    static std::string ProductName(const std::string& productId);

private:
    void Choose(platform::TestStore::AnswerKind kind);
    FullScreenSheetView view_;
    std::function<void(platform::TestStore::PurchaseAnswer)> answer_;
};

// The test ad: plays until the player watches it to the end or closes it.
class TestAdScreen : public platform::TestAdPlaceholder {
public:
    TestAdScreen() : view_("TestAd") {}
    ~TestAdScreen() override;
    engine::Task<bool> Play() override;
    bool shown() const { return view_.shown(); }

private:
    void End(bool earned);
    FullScreenSheetView view_;
    std::shared_ptr<std::optional<bool>> playing_;
};

// The scene's holder: installs both into the store and the ad unit while it lives.
class StoreScreens : public engine::Behaviour {
public:
    StoreScreens();
    ~StoreScreens() override;
    StoreSheet sheet;
    TestAdScreen ad;

protected:
    void OnDestroy() override { Uninstall(); }

private:
    void Uninstall();
};

// The row's work: in a window, the "StoreScreens" object; headless nothing.
void BuildStoreScreens();

}  // namespace solvane
