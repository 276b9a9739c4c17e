#pragma once
// Scenes: builders registered by name (there is no editor; a scene's content is C++ code),
// loaded alone (every object of the loaded scenes is destroyed except those marked to survive
// scene loads) or additively, at once or asynchronously. A load asked for during a frame takes
// place at the end of that frame; asked for between frames, at once (asynchronous loads end at
// the end of the next frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

struct Scene {
    std::int32_t handle = 0;
    std::string name;
    std::string path;
    std::int32_t buildIndex = -1;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

enum class LoadSceneMode { Single, Additive };

// The progress of an asynchronous load.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // Called once when the load finished.
    std::function<void()> completed;

private:
    friend class detail::World;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the builder of a scene name. The builder creates the scene's
    // objects with GameObject::Create; they land in the scene being loaded.
    static void RegisterScene(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistrations();

    // The build's list of scene paths ("Scenes/Main.scene"); a scene's name is its file name
    // without extension.
    static void SetBuildScenes(std::vector<std::string> paths);
    static std::int32_t sceneCountInBuildSettings();
    // Empty when out of range.
    static std::string GetScenePathByBuildIndex(std::int32_t index);

    // Unknown names log an error and change nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // None (with an error log) for unknown names.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::int32_t buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the objects of a loaded scene and removes it; none when it is not loaded or is
    // the only loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    // The loaded scenes (the scene of the objects that survive loads is not counted).
    static std::int32_t sceneCount();
    static Scene GetSceneAt(std::int32_t index);
    static Scene GetSceneByName(std::string_view name);

    // The name part of a scene path: after the last "/", cut at the first ".".
    static std::string NameFromPath(std::string_view path);
};

}  // namespace engine
