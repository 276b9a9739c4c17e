/*
 * Checks the components that put localized text and pictures onto UI and world objects. A
 * LocalizationManager holds a table of keys with one value per language; each component looks up
 * its key there when it starts, or when it is asked to refresh, and writes the result to the text,
 * image or sprite renderer beside it. For pictures the value is a path that goes through a
 * replaceable loader. Changing the language does not push anything to the components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/LocalizedComponents.h"

using engine::GameObject;
using namespace solvane;

namespace {

// Gives each test a manager with a small table and a fake picture loader, with English selected.
class LocalizedComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader is shared by all components, so it is replaced before any picture is looked
        // up. The sprite takes the path as its texture key, which lets the tests see which path
        // was asked for; one path yields no sprite.
        LocalizedSprites::SetLoader([](const std::string& path) {
            return path == "missing/picture" ? nullptr : engine::Sprite::Create(path, {0, 0, 4, 4});
        });
        auto table = std::make_shared<LocalizationTable>();
        auto row = [&](std::string key, std::string en, std::string ja) {
            LocalizationData d;
            d.key = std::move(key);
            d.en = std::move(en);
            d.ja = std::move(ja);
            table->rows.push_back(d);
        };
        row("title", "Solvane", "ソルヴェイン");
        row("rich", "<color=red>Hot</color>", "<color=red>熱い</color>");
        row("flag", "ui/flag_en", "ui/flag_ja");
        // This row and the next give no picture for different reasons: here the path itself is
        // empty, below the path is filled in but the loader returns null.
        row("noPicture", "", "");
        row("gone", "missing/picture", "missing/picture");
        GameObject* go = GameObject::Create("Local");
        // The table must be in place before the manager becomes active, so the object is switched
        // on only after that.
        go->SetActive(false);
        manager_ = go->AddComponent<LocalizationManager>();
        manager_->tables = {table};
        go->SetActive(true);
        // Set explicitly, so the tests do not depend on the language the manager would choose
        // itself.
        manager_->SetLanguage("en");
    }
    LocalizationManager* manager_ = nullptr;
};

}  // namespace

TEST_F(LocalizedComponentsTest, TextsAreFilledAtStartAndRefreshedOnRead) {
    GameObject* go = GameObject::Create("Header");
    auto* label = go->AddComponent<engine::Text>();
    auto* localized = go->AddComponent<LocalizedText>();
    // The key can still be set after AddComponent, because it is read only at the first step.
    localized->key = "title";
    engine::Runtime::Step(0.1f);
    EXPECT_EQ(label->text(), "Solvane");
    manager_->SetLanguage("ja");
    EXPECT_EQ(label->text(), "Solvane");  // no refresh by itself
    // Reading through the component looks the key up again and writes the label as a side effect,
    // as the next line shows.
    EXPECT_EQ(localized->text(), "ソルヴェイン");
    EXPECT_EQ(label->text(), "ソルヴェイン");
}

TEST_F(LocalizedComponentsTest, RichTextKeepsItsMarkup) {
    GameObject* go = GameObject::Create("Warning");
    auto* label = go->AddComponent<engine::Text>();
    // Switched off first, so that the last check can only pass if the component turns it on.
    label->SetSupportRichText(false);
    auto* localized = go->AddComponent<LocalizedRichText>();
    localized->key = "rich";
    engine::Runtime::Step(0.1f);
    EXPECT_EQ(label->text(), "<color=red>Hot</color>");
    EXPECT_TRUE(label->supportRichText());
}

TEST_F(LocalizedComponentsTest, AMissingKeyLogsTheKeyAndTheObjectAndLeavesTheTarget) {
    GameObject* go = GameObject::Create("Footer");
    auto* label = go->AddComponent<engine::Text>();
    label->SetText("as authored");
    go->AddComponent<LocalizedText>()->key = "nope";
    engine::LogCapture log;
    engine::Runtime::Step(0.1f);
    // The start logs a missing key once and leaves the authored text alone, unlike UpdateText
    // below, which overwrites it.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("指定のキーは存在しない: nope, "));
    EXPECT_TRUE(log.Contains("Footer"));
    EXPECT_EQ(label->text(), "as authored");
    // An explicit refresh of a missing key shows the empty text.
    go->GetComponent<LocalizedText>()->UpdateText();
    EXPECT_EQ(label->text(), "");
}

TEST_F(LocalizedComponentsTest, SetOnStartOffDoesNothingAtStart) {
    GameObject* go = GameObject::Create("Quiet");
    auto* label = go->AddComponent<engine::Text>();
    label->SetText("kept");
    auto* localized = go->AddComponent<LocalizedText>();
    // A key without a row would log an error if it were looked up, so zero errors show that no
    // lookup took place.
    localized->key = "nope";
    localized->setOnStart = false;
    engine::LogCapture log;
    engine::Runtime::Step(0.1f);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(label->text(), "kept");
}

TEST_F(LocalizedComponentsTest, PicturesFollowTheirPathsAndClearWhenThereIsNone) {
    struct Case {
        const char* key;
        const char* expectedTexture;  // "" for no picture
    };
    // The last three cases cover an empty path, a path that does not load and a key without a row;
    // all must end with no sprite.
    const Case cases[] = {{"flag", "ui/flag_en"}, {"noPicture", ""}, {"gone", ""}, {"nope", ""}};
    for (const Case& c : cases) {
        GameObject* ui = GameObject::Create("Flag");
        auto* image = ui->AddComponent<engine::Image>();
        // The placeholder makes clearing visible: an image that began empty would pass even if
        // UpdateSprite did nothing.
        image->SetSprite(engine::Sprite::Create("placeholder", {0, 0, 1, 1}));
        auto* localizedImage = ui->AddComponent<LocalizedImage>();
        localizedImage->key = c.key;
        GameObject* world = GameObject::Create("Banner");
        auto* renderer = world->AddComponent<engine::SpriteRenderer>();
        auto* localizedSprite = world->AddComponent<LocalizedSprite>();
        localizedSprite->key = c.key;
        // No step runs before this, so UpdateSprite has to work without the component's start.
        localizedImage->UpdateSprite();
        localizedSprite->UpdateSprite();
        const std::string imageTexture = image->sprite() ? image->sprite()->textureKey() : "";
        const std::string spriteTexture =
            renderer->sprite() ? renderer->sprite()->textureKey() : "";
        EXPECT_EQ(imageTexture, c.expectedTexture) << c.key;
        EXPECT_EQ(spriteTexture, c.expectedTexture) << c.key;
        EXPECT_EQ(localizedImage->sprite(), image->sprite());
        EXPECT_EQ(localizedImage->image(), image);
    }
}

TEST_F(LocalizedComponentsTest, PicturesAreSetAtStartForTheLanguageInUse) {
    // Chosen before the first step, since the start uses the language that is current at that
    // moment.
    manager_->SetLanguage("ja");
    GameObject* ui = GameObject::Create("Flag");
    auto* image = ui->AddComponent<engine::Image>();
    ui->AddComponent<LocalizedImage>()->key = "flag";
    engine::Runtime::Step(0.1f);
    // ASSERT leaves the test here on null, before the next line would dereference it.
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->textureKey(), "ui/flag_ja");
}
