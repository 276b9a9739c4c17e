/*
 * Loads and unloads scenes registered as builder functions, instantiates registered templates, and
 * checks which objects survive and in what order their callbacks run. Recorder components write to
 * one shared journal, and Take() empties it, so a comparison covers just the callbacks since the
 * previous Take(). LoadScene called between frames takes effect within the call. A load asked for
 * in an Update, or through LoadSceneAsync, is carried out by the end of the frame.
 */
#include "SceneFixture.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

// Asks for a scene load from its Update.
struct Loader : Recorder {
    // Scene to ask for; an empty name means there is no request.
    std::string scene;
    void Update() override {
        Recorder::Update();
        // The exchange empties the field as it hands over the name, so a later Update does not ask
        // again.
        if (!scene.empty()) SceneManager::LoadScene(std::exchange(scene, ""));
    }
};

}  // namespace

using Scenes = SceneTest;

TEST_F(Scenes, ReloadKeepsOnlySurvivorsAndRebuildsTheRest) {
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>();
    GameObject::Create("keeperChild", keeper->transform())->AddComponent<Recorder>();
    // Only the parent is marked. Its child stays with it, as the keeperChild entries after the
    // reload show.
    Object::DontDestroyOnLoad(keeper);
    SceneManager::RegisterScene("Level",
                                [] { GameObject::Create("level")->AddComponent<Recorder>(); });

    SceneManager::LoadScene("Level");
    Frame();
    // A weak reference can be tested after the reload, when a plain pointer to the destroyed
    // component would dangle.
    WeakRef<Recorder> firstLevel = GameObject::Find("level")->GetComponent<Recorder>();
    ASSERT_TRUE(firstLevel);
    Take();

    SceneManager::LoadScene("Level");
    // The old level object is disabled and destroyed before its successor wakes. Both bear the
    // same name, so the order of the entries is what tells them apart.
    EXPECT_EQ(Take(),
              (Strings{"level.OnDisable", "level.OnDestroy", "level.Awake", "level.OnEnable"}));
    EXPECT_FALSE(firstLevel);
    Frame();
    // The survivors run on without creation or start steps; the new scene starts.
    EXPECT_EQ(Take(), (Strings{"level.Start", "keeper.Update", "keeperChild.Update", "level.Update",
                               "keeper.LateUpdate", "keeperChild.LateUpdate", "level.LateUpdate"}));
    EXPECT_EQ(keeper->scene().name, "DontDestroyOnLoad");
    // The scene that holds the survivors is not part of the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
}

TEST_F(Scenes, LoadAskedDuringAFrameHappensAtItsEnd) {
    SceneManager::RegisterScene(
        "A", [] { GameObject::Create("a")->AddComponent<Loader>()->scene = "B"; });
    SceneManager::RegisterScene("B", [] { GameObject::Create("b")->AddComponent<Recorder>(); });
    SceneManager::LoadScene("A");
    Take();
    Frame();
    // The request made in a.Update does not cut the frame short: a still gets its LateUpdate. Then
    // a is torn down and b is built, but b has no Start in this frame.
    EXPECT_EQ(Take(), (Strings{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy",
                               "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(Scenes, SceneBuilderWiresReferencesBeforeCreationSteps) {
    // Notes in Awake whether the reference was set by then. The builder assigns it only after
    // AddComponent has returned, so an Awake called from within AddComponent would find null.
    struct Needy : Behaviour {
        Transform* other = nullptr;
        bool sawOther = false;
        void Awake() override { sawOther = other != nullptr; }
    };
    Needy* needy = nullptr;
    SceneManager::RegisterScene("S", [&] {
        needy = GameObject::Create("n")->AddComponent<Needy>();
        needy->other = GameObject::Create("o")->transform();
    });
    SceneManager::LoadScene("S");
    ASSERT_NE(needy, nullptr);
    EXPECT_TRUE(needy->sawOther);
}

TEST_F(Scenes, AdditiveAsyncLoadEndsWithTheFrameAndKeepsTheActiveScene) {
    SceneManager::RegisterScene("Main", [] { GameObject::Create("main"); });
    SceneManager::RegisterScene("Extra",
                                [] { GameObject::Create("extra")->AddComponent<Recorder>(); });
    SceneManager::LoadScene("Main");
    auto op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // The request alone builds nothing: before the frame the operation is open and the object
    // cannot be found.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("extra"), nullptr);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name, "Main");
    EXPECT_EQ(SceneManager::GetSceneAt(1).name, "Extra");
    // An additive load adds its scene behind the existing one and leaves the active scene as it
    // was.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(GameObject::Find("extra")->scene().name, "Extra");

    auto unload = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_TRUE(unload);
    Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("extra"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Main"), nullptr);  // the last scene stays
}

TEST_F(Scenes, UnknownSceneLogsAnErrorAndChangesNothing) {
    LogCapture log;
    SceneManager::RegisterScene("Main", [] { GameObject::Create("main"); });
    SceneManager::LoadScene("Main");
    SceneManager::LoadScene("Nowhere");
    // A refused request yields null and no operation object, so callers have to test the result
    // before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene(7);
    // The errors come from the unknown name, the asynchronous request for it, and index 7, for
    // which this test sets up no scene.
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_NE(GameObject::Find("main"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
}

TEST_F(Scenes, BuildListGivesPathsIndicesAndNames) {
    SceneManager::SetBuildScenes({"Scenes/Logo.scene", "Scenes/Main.scene"});
    // The builder is registered under the bare name, while the build list holds a path. Loading
    // index 1 has to get from "Scenes/Main.scene" to "Main" to find it.
    SceneManager::RegisterScene("Main", [] {});
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(1), "Scenes/Main.scene");
    // Valid indices are 0 and 1; an index equal to the count gives an empty path.
    EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(2), "");
    SceneManager::LoadScene(1);
    Scene s = SceneManager::GetActiveScene();
    EXPECT_EQ(s.name, "Main");
    EXPECT_EQ(s.buildIndex, 1);
    EXPECT_EQ(s.path, "Scenes/Main.scene");
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"Main", "Main"}, {"a/b.c.d", "b"}, {"a/b/Main.x", "Main"}, {"", ""}, {"dir/", ""}};
    // The name runs from behind the last slash to the first dot after it: "a/b.c.d" gives "b", and
    // "dir/" leaves nothing.
    for (const auto& c : cases) EXPECT_EQ(SceneManager::NameFromPath(c.path), c.name) << c.path;
}

TEST_F(Scenes, TemplatesBuildUnderAParentWithCreationAfterWiring) {
    struct Part : Recorder {
        Transform* wired = nullptr;
        bool wiredAtAwake = false;
        void Awake() override {
            // Without this call the override would keep the Awake entry out of the journal.
            Recorder::Awake();
            wiredAtAwake = wired != nullptr;
        }
    };
    Templates::Register("enemy", [] {
        auto* root = GameObject::Create("enemy");
        root->transform()->SetLocalPosition({1, 2, 0});
        auto* part = root->AddComponent<Part>();
        // The reference is set after the component was added, so Awake must wait until the builder
        // is done.
        part->wired = GameObject::Create("weapon", root->transform())->transform();
        return root;
    });
    auto* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});
    Take();

    auto* part = Object::Instantiate<Part>(Templates::Find("enemy"), holder->transform());
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->wiredAtAwake);
    EXPECT_EQ(part->transform()->parent(), holder->transform());
    EXPECT_EQ(part->transform()->localPosition(), Vector3(1, 2, 0));
    // The template's local position is kept under the new parent: 10 + 1 = 11 on x.
    EXPECT_EQ(part->transform()->position(), Vector3(11, 2, 0));
    EXPECT_EQ(Take(), (Strings{"enemy.Awake", "enemy.OnEnable"}));

    // Under an inactive parent the creation step waits for activation.
    holder->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"enemy.OnDisable"}));
    auto* second = Object::Instantiate<Part>(Templates::Find("enemy"), holder->transform());
    EXPECT_TRUE(Take().empty());
    holder->SetActive(true);
    EXPECT_TRUE(second->wiredAtAwake);
    // The first enemy was awake already and is merely enabled again. The other two entries belong
    // to the second, whose Awake was held back while its parent was inactive.
    EXPECT_EQ(Take(), (Strings{"enemy.OnEnable", "enemy.Awake", "enemy.OnEnable"}));

    LogCapture log;
    EXPECT_EQ(Object::Instantiate(Templates::Find("missing")), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(Scenes, CopiesOfTemplateObjectsRebuildTheTemplateWithTheOriginalsActiveState) {
    Templates::Register("bullet", [] {
        auto* go = GameObject::Create("Bullet");
        go->AddComponent<Recorder>();
        return go;
    });
    auto* original = Object::Instantiate<Recorder>(Templates::Find("bullet"));
    ASSERT_NE(original, nullptr);
    // The instance remembers the template it was built from, which gives a later copy something to
    // rebuild.
    EXPECT_EQ(original->gameObject()->sourceTemplate().key(), "bullet");
    original->gameObject()->SetActive(false);
    auto* pool = GameObject::Create("pool");
    Take();

    // The original is inactive at this point, and the copy takes over that state even though the
    // template builds an active object.
    Recorder* copy = Object::Instantiate(original, pool->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->transform()->parent(), pool->transform());
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(Take().empty());  // inactive: its creation step waits
    copy->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"Bullet.Awake", "Bullet.OnEnable"}));

    LogCapture log;
    // The pool was made directly and has no template behind it, so it cannot be copied.
    EXPECT_EQ(Object::Instantiate(pool), nullptr);
    // The cast gives the null pointer a component type, which a bare nullptr would lack.
    EXPECT_EQ(Object::Instantiate(static_cast<const Recorder*>(nullptr)), nullptr);
    EXPECT_EQ(log.Errors(), 2);
}
