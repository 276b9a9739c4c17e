/*
 * Checks scene singletons, scene loading, component and transform helpers, a toggle button and the
 * saving of records to files. The scene tests build small object trees in the engine runtime, call
 * one helper and read the state back. Destruction, additive loading and delayed calls take effect
 * only as the runtime is stepped, so where a check stands relative to Step is part of what it
 * proves. The last test leaves the runtime alone and works on a temporary directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/JsonSaveSerializer.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/scene/SceneSingleton.h"
#include "foundation/scene/SceneUtils.h"
#include "foundation/scene/ToggleButton.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/scene/UiExtensions.h"

using engine::GameObject;
using engine::Quaternion;
using engine::SceneManager;
using engine::Vector3;
using namespace solvane;

namespace {

// The class passes itself as the template argument, so Instance() returns a Director pointer and
// the messages can name the type.
class Director : public SceneSingleton<Director> {};
// A behaviour with nothing of its own, used as something to search for and as a host that can run
// routines.
class Marker : public engine::Behaviour {};

class SceneHelpersTest : public ::testing::Test {};

// Compares component by component. A quaternion and its negation are the same rotation but fail
// here, so the expected value must have the same sign.
void ExpectNear(Quaternion a, Quaternion b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
    EXPECT_NEAR(a.w, b.w, eps);
}

}  // namespace

TEST_F(SceneHelpersTest, ADuplicateSingletonRemovesItsWholeObjectWithOneWarning) {
    // The object is destroyed during the test. A weak reference then reads as null, where a raw
    // pointer would dangle.
    engine::WeakRef<GameObject> second;
    SceneManager::RegisterScene("Main", [&second] {
        GameObject::Create("First")->AddComponent<Director>();
        GameObject* go = GameObject::Create("Second");
        go->AddComponent<Director>();
        // The child shows that the whole object goes, with its subtree, and not just the surplus
        // component.
        GameObject::Create("Child", go->transform());
        second = go;
    });
    engine::LogCapture log;
    SceneManager::LoadScene("Main");
    ASSERT_NE(Director::Instance(), nullptr);
    EXPECT_EQ(Director::Instance()->name(), "First");
    EXPECT_EQ(log.Warnings(), 1);
    EXPECT_TRUE(log.Contains("Director は既に他のGameObjectにアタッチされているため"));
    EXPECT_TRUE(log.Contains("アタッチされているGameObjectは First です."));
    // The warning has already been given while the scene was built; the duplicate itself
    // disappears only with this step.
    engine::Runtime::Step(0.1f);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(Director::Instance()->name(), "First");
}

TEST_F(SceneHelpersTest, ADestroyedInstanceIsLookedUpAgain) {
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Director>();
    // Looks the instance up while it is alive, so that the checks below start from a remembered
    // instance that has since been destroyed.
    EXPECT_EQ(Director::Instance()->name(), "First");
    engine::Object::Destroy(first);
    engine::Runtime::Step(0.1f);
    engine::LogCapture log;
    // Exists() comes before Instance() because Instance() logs when it finds none, and the log has
    // to be empty for the check in between.
    EXPECT_FALSE(Director::Exists());
    EXPECT_EQ(log.Lines().size(), 0u);  // the silent test
    EXPECT_EQ(Director::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Director をアタッチしているGameObjectはありません"));
    GameObject::Create("Again")->AddComponent<Director>();
    // The earlier failed lookup must not be remembered, or the new object would stay unseen.
    EXPECT_EQ(Director::Instance()->name(), "Again");
}

TEST_F(SceneHelpersTest, SceneNamesFromPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"Main", "Main"}, {"a/b.c.d", "b"}, {"a/b/Main.x", "Main"}, {"Scenes/Title.scene", "Title"},
        {"", ""},         {"dir/", ""},
    };
    // The name starts after the last slash and ends at the first dot after it, so "a/b.c.d" gives
    // "b" and not "b.c". A path that ends in a slash gives an empty name.
    for (const auto& [path, name] : cases) EXPECT_EQ(SceneUtils::GetSceneName(path), name) << path;
    SceneManager::SetBuildScenes({"Scenes/Boot.scene", "Scenes/Main.scene"});
    // A number is a position in the build list, counted from 0. Position 5 lies outside the two
    // entries and gives an empty name.
    EXPECT_EQ(SceneUtils::GetSceneName(1), "Main");
    EXPECT_EQ(SceneUtils::GetSceneName(5), "");
}

TEST_F(SceneHelpersTest, WaitForSceneLoadedFindsAnExistingObjectWithoutLoading) {
    GameObject::Create("Here")->AddComponent<Marker>();
    SceneManager::RegisterScene("Extra",
                                [] { GameObject::Create("There")->AddComponent<Marker>(); });
    auto* host = GameObject::Create("Host")->AddComponent<Marker>();
    Marker* found = nullptr;
    // Starting a routine runs it up to its first wait at once, so an object that already exists is
    // reported before any Step.
    host->StartRoutine(
        SceneUtils::WaitForSceneLoaded<Marker>("Extra", [&](Marker* m) { found = m; }));
    ASSERT_NE(found, nullptr);  // at the first step
    EXPECT_EQ(found->name(), "Here");
    // Gives a load that was wrongly requested time to finish, so that the next check can catch it.
    engine::Runtime::Step(0.1f);
    EXPECT_FALSE(SceneUtils::IsSceneLoaded("Extra"));
}

TEST_F(SceneHelpersTest, WaitForSceneLoadedLoadsAdditivelyAndFindsTheObject) {
    // A type of its own, which only the Extra scene creates, so finding one proves that the scene
    // was loaded.
    class Target : public engine::Behaviour {};
    SceneManager::RegisterScene("Main", [] { GameObject::Create("Host")->AddComponent<Marker>(); });
    SceneManager::RegisterScene("Extra",
                                [] { GameObject::Create("Found")->AddComponent<Target>(); });
    SceneManager::SetBuildScenes({"Scenes/Main.scene", "Scenes/Extra.scene"});
    for (bool byName : {true, false}) {
        // Clears the objects and scenes of the first pass. The registered scenes and the build
        // list were set before the loop and are still needed after the reset.
        engine::Runtime::Reset();
        SceneManager::LoadScene("Main");
        auto* host = engine::Object::FindObjectOfType<Marker>();
        ASSERT_NE(host, nullptr);
        Target* found = nullptr;
        auto onFound = [&](Target* t) { found = t; };
        host->StartRoutine(byName ? SceneUtils::WaitForSceneLoaded<Target>("Extra", onFound)
                                  : SceneUtils::WaitForSceneLoaded<Target>(1, onFound));
        // The object does not exist until Extra has been loaded, so unlike in the test above the
        // first step cannot find it.
        EXPECT_EQ(found, nullptr);
        // The limit of five steps turns a load that never finishes into a failure instead of an
        // endless loop.
        for (int i = 0; i < 5 && !found; ++i) engine::Runtime::Step(0.1f);
        ASSERT_NE(found, nullptr) << byName;
        EXPECT_EQ(found->name(), "Found");
        EXPECT_TRUE(SceneUtils::IsSceneLoaded("Main"));
        EXPECT_TRUE(SceneUtils::IsSceneLoaded("Extra"));
        EXPECT_NE(engine::Object::FindObjectOfType<Marker>(), nullptr);  // the first scene stays
    }
}

TEST_F(SceneHelpersTest, LayersGoDownTheWholeSubtree) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandChild = GameObject::Create("GrandChild", child->transform());
    GameObject* other = GameObject::Create("Other");
    SceneObjectExtensions::SetLayerRecursively(root, 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(grandChild->layer(), 5);
    // A root outside the subtree keeps layer 0.
    EXPECT_EQ(other->layer(), 0);
}

TEST_F(SceneHelpersTest, GetRequiredComponentLogsWhenMissing) {
    GameObject* go = GameObject::Create("Thing");
    auto* marker = go->AddComponent<Marker>();
    engine::LogCapture log;
    EXPECT_EQ(SceneObjectExtensions::GetRequiredComponent<Marker>(go), marker);
    EXPECT_EQ(log.Errors(), 0);
    // A miss returns null as well as logging, so callers still have to check the result.
    EXPECT_EQ(SceneObjectExtensions::GetRequiredComponent<Director>(go), nullptr);
    EXPECT_TRUE(log.Contains("Expected to find component of type Director but found none"));
}

TEST_F(SceneHelpersTest, InvokeRunsTheDelegateAfterScaledTime) {
    auto* host = GameObject::Create("Host")->AddComponent<Marker>();
    int calls = 0;
    // The delay is counted in stepped time: 0.25 is too early, and by 0.75 the call must have
    // happened. Checking after 0.75 leaves open whether it fires in the step that reaches 0.5 or
    // in the one after.
    ComponentExtensions::Invoke(
        host, [&] { ++calls; }, 0.5f);
    engine::Runtime::Step(0.25f);
    EXPECT_EQ(calls, 0);
    engine::Runtime::Step(0.25f);
    engine::Runtime::Step(0.25f);
    EXPECT_EQ(calls, 1);
    // A long further step shows that the call is made once and does not repeat.
    engine::Runtime::Step(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpersTest, ColourSettersKeepTheOtherChannels) {
    GameObject* go = GameObject::Create("Ui");
    auto* image = go->AddComponent<engine::Image>();
    auto* text = GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* sprite = GameObject::Create("Unit")->AddComponent<engine::SpriteRenderer>();
    // Four different values, so that a setter which mixes up channels would show.
    const engine::Color start(0.1f, 0.2f, 0.3f, 0.4f);
    image->SetColor(start);
    text->SetColor(start);
    sprite->SetColor(start);
    ImageExtensions::SetAlpha(image, 0.9f);
    TextExtensions::SetAlpha(text, 0.8f);
    SpriteViewExtensions::SetAlpha(sprite, 0.7f);
    // Exact comparison is right here, because the untouched channels are copied and not
    // recalculated.
    for (engine::Color c : {image->color(), text->color(), sprite->color()}) {
        EXPECT_EQ(c.r, start.r);
        EXPECT_EQ(c.g, start.g);
        EXPECT_EQ(c.b, start.b);
    }
    EXPECT_EQ(image->color().a, 0.9f);
    EXPECT_EQ(text->color().a, 0.8f);
    EXPECT_EQ(sprite->color().a, 0.7f);
    // The colour passed in has alpha 0, yet the image keeps the 0.9 set before.
    ImageExtensions::SetColorExcludingAlpha(image, engine::Color(1, 0.5f, 0, 0));
    EXPECT_EQ(image->color().r, 1);
    EXPECT_EQ(image->color().g, 0.5f);
    EXPECT_EQ(image->color().a, 0.9f);
}

TEST_F(SceneHelpersTest, RectSettersChangeOneCoordinate) {
    auto* rect = GameObject::Create("Panel")->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({3, 4});
    UiRectExtensions::SetAnchoredPositionX(rect, 7);
    EXPECT_EQ(rect->anchoredPosition().x, 7);
    EXPECT_EQ(rect->anchoredPosition().y, 4);
    UiRectExtensions::SetAnchoredPositionY(rect, -2);
    EXPECT_EQ(rect->anchoredPosition().x, 7);
    EXPECT_EQ(rect->anchoredPosition().y, -2);
    // Read after the position changes above, since moving the rectangle moves its offsets too.
    const engine::Vector2 max = rect->offsetMax();
    UiRectExtensions::SetRight(rect, 10);  // written as given: no sign change
    EXPECT_FLOAT_EQ(rect->offsetMax().x, 10);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, max.y);
    UiRectExtensions::SetTop(rect, 20);
    EXPECT_FLOAT_EQ(rect->offsetMax().x, 10);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, 20);
    // Left and bottom go to the minimum offset, right and top to the maximum one, each touching a
    // single coordinate.
    UiRectExtensions::SetLeft(rect, -5);
    UiRectExtensions::SetBottom(rect, -6);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, -5);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, -6);
}

TEST_F(SceneHelpersTest, SetOnWithoutEventIsHeardByNoListener) {
    auto* toggle = GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
    int heard = 0;
    toggle->onValueChanged().AddListener([&](bool) { ++heard; });
    // Negating the current value makes both writes real changes whatever the default is. Writing
    // the same value again would prove nothing about the event.
    ToggleExtensions::SetOnWithoutEvent(toggle, !toggle->isOn());
    const bool after = toggle->isOn();
    ToggleExtensions::SetOnWithoutEvent(toggle, !after);
    EXPECT_NE(toggle->isOn(), after);
    EXPECT_EQ(heard, 0);
}

TEST_F(SceneHelpersTest, TransformSettersReplaceOneCoordinate) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 20, 30});
    GameObject* go = GameObject::Create("Node", parent->transform());
    engine::Transform* t = go->transform();
    t->SetLocalPosition({1, 2, 3});
    TransformExtensions::SetWorldX(t, 0);
    // The world position starts as parent plus local, (11, 22, 33), and only x is replaced.
    EXPECT_EQ(t->position(), Vector3(0, 22, 33));
    TransformExtensions::AddWorldY(t, 1);
    TransformExtensions::SetWorldZ(t, 5);
    EXPECT_EQ(t->position(), Vector3(0, 23, 5));
    TransformExtensions::SetLocalX(t, 4);
    // World (0, 23, 5) less the parent's (10, 20, 30) is local (-10, 3, -25), and x then becomes
    // 4.
    EXPECT_EQ(t->localPosition(), Vector3(4, 3, -25));
    TransformExtensions::SetScaleY(t, 2);
    EXPECT_EQ(t->localScale(), Vector3(1, 2, 1));
    // The node is now at world (14, 23, 5). Halfway from (10, 20, 30) that is (12, 21.5, 17.5), so
    // the helper works on world and not local positions.
    EXPECT_EQ(TransformExtensions::PositionBetween(parent->transform(), t, 0.5f),
              Vector3(12, 21.5f, 17.5f));
}

TEST_F(SceneHelpersTest, ReplacingOneEulerAngle) {
    engine::Transform* t = GameObject::Create("Node")->transform();
    TransformExtensions::SetLocalRotZ(t, 90);
    const Vector3 e = t->localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.y, 0, 1e-3);
    EXPECT_NEAR(e.z, 90, 1e-3);
    TransformExtensions::SetRotX(t, 30);
    const Vector3 w = t->eulerAngles();
    EXPECT_NEAR(w.x, 30, 1e-3);
    // The same turn may be reported as -270. Adding 360 and taking the remainder brings it to 90,
    // so the check does not depend on the form.
    EXPECT_NEAR(std::fmod(w.z + 360, 360), 90, 1e-3);
}

TEST_F(SceneHelpersTest, DestroyAllChildrenTakesEveryChild) {
    GameObject* root = GameObject::Create("Root");
    // Several children are needed: a loop that removed them while counting upwards could skip
    // every second one.
    for (int i = 0; i < 4; ++i) GameObject::Create("C" + std::to_string(i), root->transform());
    TransformExtensions::DestroyAllChildren(root->transform());
    engine::Runtime::Step(0.1f);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST(QuaternionExtensionsTest, ExpPowAndWobble) {
    // The exponential of the zero quaternion is the identity rotation.
    ExpectNear(QuaternionExtensions::Exp({0, 0, 0, 0}), {0, 0, 0, 1});
    const Quaternion q = Quaternion::Euler(10, 40, 70);
    ExpectNear(QuaternionExtensions::Pow(q, 1), q);
    // Half the power is half the angle about the same axis.
    const Quaternion turn = Quaternion::AngleAxis(90, {0, 0, 1});
    ExpectNear(QuaternionExtensions::Pow(turn, 0.5f), Quaternion::AngleAxis(45, {0, 0, 1}));
    // A rotation has length 1, so scaling all four components by 3 gives length 3.
    EXPECT_NEAR(QuaternionExtensions::Magnitude(QuaternionExtensions::ScalarMultiply(q, 3)), 3,
                1e-5);
    // The zero quaternion has no length to divide by, and the power must still not turn into NaN.
    EXPECT_FALSE(std::isnan(QuaternionExtensions::Pow({0, 0, 0, 0}, 2).w));
    ExpectNear(QuaternionExtensions::Wobble(q, 0), q);
    const Quaternion wobbled = QuaternionExtensions::Wobble(q, 5);
    // With a non-zero amount only bounds are checked: the result stays within 60 degrees of q and
    // keeps length 1, so it is still a rotation.
    EXPECT_LT(Quaternion::Angle(q, wobbled), 60);
    EXPECT_NEAR(QuaternionExtensions::Magnitude(wobbled), 1, 1e-4);
}

TEST_F(SceneHelpersTest, ToggleButtonFlipsOnClickAndStaysQuietWhenWritten) {
    GameObject* go = GameObject::Create("Toggle");
    // The toggle reads its graphics when it wakes, so the object stays inactive until onGraphic
    // and the button's target are in place.
    go->SetActive(false);
    auto* offImage = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(offImage);
    // The on image sits on a child of its own, so hiding it does not hide the button or the off
    // image.
    auto* onImage = GameObject::Create("On", go->transform())->AddComponent<engine::Image>();
    auto* toggle = go->AddComponent<ToggleButton>();
    toggle->onGraphic = onImage;
    go->SetActive(true);
    EXPECT_EQ(toggle->offGraphic.get(), offImage);  // taken from the button
    EXPECT_FALSE(onImage->gameObject()->activeSelf());

    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // One click flips the state, tells the listener and makes the on image the button's target
    // graphic.
    button->onClick().Invoke();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(button->targetGraphic(), onImage);
    EXPECT_TRUE(onImage->gameObject()->activeSelf());

    // Writing the state from code swaps the graphics just as a click does but calls no listener,
    // so the count stays at 1.
    toggle->SetIsOn(false);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(button->targetGraphic(), offImage);
    EXPECT_FALSE(onImage->gameObject()->activeSelf());
}

// --- serializer and files ---------------------------------------------------------------------

namespace {
struct Record {
    int level = 0;
    std::string name;
    // Generates the JSON conversions for exactly the fields listed here, under their own names. A
    // field left out of the list would not be saved.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Record, level, name)
};
}  // namespace

TEST(SaveUtilsTest, RecordsRoundTripThroughFiles) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("solvane_saveutils_" + std::to_string(::getpid()));
    // An earlier process may have had the same id and left files behind, which would break the
    // check that no save exists yet.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "record.json";
    JsonSaveSerializer serializer;
    const Record original{7, "名前"};
    EXPECT_FALSE(SaveUtils::ExistsSaveData(file));
    SaveUtils::Save<Record>(file, original,
                            [&](const Record& r) { return serializer.Serialize(r); });
    EXPECT_TRUE(SaveUtils::ExistsSaveData(file));
    // No temporary sibling may be left beside the finished file.
    EXPECT_FALSE(std::filesystem::exists(dir / "record.json.tmp"));
    const Record back = SaveUtils::Load<Record>(
        file, [&](const Bytes& b) { return serializer.Deserialize<Record>(b); });
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.name, "名前");

    Bytes raw;
    EXPECT_TRUE(SaveUtils::ReadAllBytes(file, raw));
    // The stored form is compact, and the name is written as plain UTF-8 and not as escape
    // sequences.
    EXPECT_EQ(std::string(raw.begin(), raw.end()), R"({"level":7,"name":"名前"})");

    // Failures surface as exceptions, never as success.
    EXPECT_THROW(SaveUtils::ReadAllBytes(dir / "missing.json", raw),
                 std::filesystem::filesystem_error);
    // Writing does not create missing parent directories; it throws instead.
    EXPECT_THROW(SaveUtils::WriteAllBytes(dir / "no" / "such" / "dir.json", raw),
                 std::filesystem::filesystem_error);
    // Text cut off in the middle of a key must raise a parse error and not yield a half-filled
    // record.
    const Bytes damaged{'{', '"', 'l'};
    EXPECT_THROW(serializer.Deserialize<Record>(damaged), nlohmann::json::exception);
    std::filesystem::remove_all(dir);
}
