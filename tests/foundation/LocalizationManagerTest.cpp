/*
 * Checks the scene component that serves localized texts, and the singleton rules it follows. Each
 * manager test loads a scene whose builder creates and configures a manager, then reaches it
 * through Instance. Where something is to be destroyed, the engine is stepped by one frame before
 * the result is checked. Log captures count the warnings and errors, because some calls differ
 * only in whether they complain. Language choice also reaches beyond the manager, into how large
 * numbers are written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/SceneSingleton.h"

using engine::GameObject;
using engine::SceneManager;
using solvane::LocalizationData;
using solvane::LocalizationManager;
using solvane::LocalizationTable;
using solvane::TemplateArg;

namespace {

// A stand-in manager of another kind, to check that each type has its own instance.
class OtherSingleton : public solvane::SceneSingleton<OtherSingleton> {};

// Builds a table with a single row, filling in only the English and Japanese texts.
std::shared_ptr<const LocalizationTable> OneRow(std::string key, std::string en, std::string ja) {
    auto table = std::make_shared<LocalizationTable>();
    LocalizationData row;
    row.key = std::move(key);
    row.en = std::move(en);
    row.ja = std::move(ja);
    table->rows.push_back(row);
    return table;
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    // Loads a scene holding one manager made by `configure` (fields set before it is created).
    static void LoadSceneWithManager(const std::string& scene, const std::string& objectName,
                                     std::function<void(LocalizationManager&)> configure) {
        // The builder holds the name and the callback by value, so it does not depend on this
        // function's arguments staying alive. The callback runs after AddComponent has returned,
        // so the tests rely on the manager doing its setup later than that call.
        SceneManager::RegisterScene(scene, [objectName, configure] {
            auto* m = GameObject::Create(objectName)->AddComponent<LocalizationManager>();
            configure(*m);
        });
        SceneManager::LoadScene(scene);
    }
};

}  // namespace

TEST_F(LocalizationManagerTest, SetsUpItsTablesWhenCreated) {
    LoadSceneWithManager("Boot", "Local", [](LocalizationManager& m) {
        m.tables = {OneRow("hello", "Hello", "こんにちは"), OneRow("hello", "Hi", "やあ")};
        m.setDefaultLanguageOnCreate = true;
        m.defaultLanguage = "ja";
    });
    LocalizationManager* m = LocalizationManager::Instance();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->lookUpTable(), nullptr);
    EXPECT_EQ(m->usingLangCode(), "ja");
    EXPECT_EQ(m->Get("hello"), "やあ");  // the later table wins
    m->SetLanguage("en");
    EXPECT_EQ(m->Get("hello"), "Hi");
    // A table added after the language was chosen can be searched at once, with no further
    // SetLanguage.
    m->AddTable(OneRow("bye", "Bye", "さようなら"));
    EXPECT_EQ(m->Get("bye"), "Bye");
    // The text has no placeholder, so the extra argument is dropped without changing it.
    EXPECT_EQ(m->Format("bye", {1}), "Bye");
    EXPECT_EQ(m->Get("missing", "fallback"), "fallback");

    // Large numbers follow the language: myriad units in Japanese, Latin ones otherwise.
    m->SetLanguage("ja");
    EXPECT_EQ(m->Format("bye", {}), "さようなら");
    // ToString follows the language in force at the moment of the call, so this text has to be
    // taken before the switch to English. ToReadableString(true) gives the Japanese form whatever
    // the current language is.
    const std::string japanese = solvane::BigInteger(12'345'678.0).ToString();
    m->SetLanguage("en");
    EXPECT_NE(japanese, solvane::BigInteger(12'345'678.0).ToString());
    EXPECT_EQ(japanese, solvane::BigInteger(12'345'678.0).ToReadableString(true));
    // A number put into a template is written the same way as by ToString, so it follows the
    // language too.
    EXPECT_EQ(solvane::TextTemplate::Format("{0}", {solvane::BigInteger(1234.0)}),
              solvane::BigInteger(1234.0).ToString());

    // Through the registry, as game code reads it.
    solvane::Mgr::SetLocal(m);
    EXPECT_EQ(solvane::Mgr::Local().Get("bye"), "Bye");
}

TEST_F(LocalizationManagerTest, WithoutSetupNothingIsFoundAndNothingBreaks) {
    LoadSceneWithManager("Boot", "Local", [](LocalizationManager& m) {
        m.tables = {OneRow("hello", "Hello", "こんにちは")};
        m.setupOnCreate = false;
    });
    LocalizationManager* m = LocalizationManager::Instance();
    ASSERT_NE(m, nullptr);
    // The manager exists but has built no lookup table, so each query below has to cope with a
    // null table and answer with an empty result.
    EXPECT_EQ(m->lookUpTable(), nullptr);
    // It starts out non-empty to show that a failed lookup clears the output.
    std::string out = "x";
    EXPECT_FALSE(m->TryGetValue("hello", out));
    EXPECT_EQ(out, "");
    EXPECT_EQ(m->Get("hello"), "");
    EXPECT_FALSE(m->ContainsKey("hello"));
    EXPECT_EQ(m->Format("hello", {}), "");
    EXPECT_EQ(m->usingLangCode(), "");
    // Choosing a language sets it up then.
    m->SetLanguage("en");
    // The table assigned in the scene builder was kept, so the late setup still finds its row.
    EXPECT_EQ(m->Get("hello"), "Hello");
}

TEST_F(LocalizationManagerTest, ASecondManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    LoadSceneWithManager("Boot", "First",
                         [](LocalizationManager& m) { m.tables = {OneRow("k", "first", "")}; });
    LocalizationManager* first = LocalizationManager::Instance();
    ASSERT_NE(first, nullptr);

    // The capture starts once the first manager is in place, so the single warning counted below
    // belongs to the second.
    engine::LogCapture log;
    // The next scene brings its own manager: it must give way to the first one.
    LoadSceneWithManager("Title", "Second",
                         [](LocalizationManager& m) { m.tables = {OneRow("k", "second", "")}; });
    // The second manager's destruction must have taken effect before the search for its object.
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(log.Warnings(), 1);
    EXPECT_TRUE(log.Contains("LocalizationManager は既に他のGameObjectにアタッチされているため"));
    EXPECT_TRUE(log.Contains("アタッチされているGameObjectは First です."));
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(LocalizationManager::Instance(), first);
    first->SetLanguage("en");
    // The second manager's table is not merged into the first, so the key keeps its first text.
    EXPECT_EQ(first->Get("k"), "first");
    EXPECT_EQ(engine::Object::FindObjectsOfType<LocalizationManager>().size(), 1u);
}

TEST_F(LocalizationManagerTest, AManagerThatMayBeDestroyedGoesWithItsScene) {
    // With dontDestroy off, loading another scene takes the manager along; the test above leaves
    // the field alone and its manager survives.
    LoadSceneWithManager("Boot", "Local", [](LocalizationManager& m) { m.dontDestroy = false; });
    ASSERT_TRUE(LocalizationManager::Exists());
    SceneManager::RegisterScene("Empty", [] {});
    SceneManager::LoadScene("Empty");
    engine::Runtime::Step(1.0f / 60.0f);
    // Starting here keeps messages from the scene change out of the counts.
    engine::LogCapture log;
    EXPECT_FALSE(LocalizationManager::Exists());
    EXPECT_EQ(log.Lines().size(), 0u);  // the silent test
    // Instance reports an error when there is no manager, where Exists stays silent, so code that
    // only wants to know should call Exists.
    EXPECT_EQ(LocalizationManager::Instance(), nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("LocalizationManager をアタッチしているGameObjectはありません"));
}

TEST_F(LocalizationManagerTest, EachTypeHasItsOwnInstanceAndADestroyedOneIsLookedUpAgain) {
    // This object is created before the scene load and belongs to no scene builder, so it is still
    // there afterwards only because the singleton keeps itself.
    auto* other = GameObject::Create("Other")->AddComponent<OtherSingleton>();
    LoadSceneWithManager("Boot", "Local", [](LocalizationManager&) {});
    // Both were created as instances and kept across the load.
    EXPECT_EQ(OtherSingleton::Instance(), other);
    EXPECT_TRUE(other->IsSingletonInstance());
    EXPECT_EQ(LocalizationManager::Instance()->name(), "Local");

    // Destroying the object must also drop the remembered instance; otherwise Exists would still
    // report it and the replacement would never be taken up.
    engine::Object::Destroy(other->gameObject());
    engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_FALSE(OtherSingleton::Exists());
    auto* replacement = GameObject::Create("Other2")->AddComponent<OtherSingleton>();
    EXPECT_EQ(OtherSingleton::Instance(), replacement);
    EXPECT_TRUE(replacement->IsSingletonInstance());
}
