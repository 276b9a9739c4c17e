/*
 * Answers scene queries from World's lists and turns load and unload calls into requests that
 * World carries out. A load by build index is first resolved to a name through the build list,
 * then takes the same path as a load by name. Names are checked before a request is made, so a
 * null operation from an asynchronous call means that nothing was requested.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

using detail::World;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    World::Get().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::IsRegistered(std::string_view name) {
    return World::Get().IsRegistered(std::string(name));
}
void SceneManager::ClearRegistrations() {
    World::Get().ClearRegistrations();
}

// Replaces the whole list; a path's position in it is its build index. Paths are not compared with
// the registered scenes here, only when a load is asked for.
void SceneManager::SetBuildScenes(std::vector<std::string> paths) {
    World::Get().buildScenes = std::move(paths);
}
std::int32_t SceneManager::sceneCountInBuildSettings() {
    return static_cast<std::int32_t>(World::Get().buildScenes.size());
}
std::string SceneManager::GetScenePathByBuildIndex(std::int32_t index) {
    const auto& list = World::Get().buildScenes;
    // The range is tested while the index is still signed, since a negative one cast to size_t
    // would become a huge position.
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

namespace {
bool CheckRegistered(std::string_view name) {
    if (World::Get().IsRegistered(std::string(name))) return true;
    Log::ErrorF("Scene '{}' couldn't be loaded because it is not registered.", name);
    return false;
}
// Signals failure by an empty name, after logging it, so callers only test for empty. With
// "Scenes/Main.scene" at index 0, index 0 gives "Main".
std::string NameOfBuildIndex(std::int32_t index) {
    std::string path = SceneManager::GetScenePathByBuildIndex(index);
    if (path.empty())
        Log::ErrorF("Scene with build index {} couldn't be loaded: no such index.", index);
    return path.empty() ? std::string() : SceneManager::NameFromPath(path);
}
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!CheckRegistered(name)) return;
    // The null operation marks a load whose completion no caller follows.
    World::Get().RequestSceneOp(
        {detail::PendingSceneOp::Kind::Load, std::string(name), mode, nullptr});
}

void SceneManager::LoadScene(std::int32_t buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (!name.empty()) LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    if (!CheckRegistered(name)) return nullptr;
    // Shared by the request and the caller, so a caller may drop its pointer without invalidating
    // the request's.
    auto op = std::make_shared<AsyncOperation>();
    World::Get().RequestSceneOp({detail::PendingSceneOp::Kind::Load, std::string(name), mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::int32_t buildIndex,
                                                             LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    return name.empty() ? nullptr : LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto& world = World::Get();
    // Judged by the scenes loaded at the time of the call: with one loaded, size is 1 and the
    // result is null, without a log.
    if (!GetSceneByName(name).IsValid() || world.scenes().size() < 2) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    world.RequestSceneOp(
        {detail::PendingSceneOp::Kind::Unload, std::string(name), LoadSceneMode::Additive, op});
    return op;
}

Scene SceneManager::GetActiveScene() {
    return World::Get().SceneOf(World::Get().activeScene());
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    // Only the handle is passed on, so the other fields of the given Scene have no influence.
    return World::Get().SetActiveScene(scene.handle);
}

std::int32_t SceneManager::sceneCount() {
    return static_cast<std::int32_t>(World::Get().scenes().size());
}

// The index is a position among the loaded scenes, not a build index; out of range gives an
// invalid Scene with handle 0.
Scene SceneManager::GetSceneAt(std::int32_t index) {
    const auto& scenes = World::Get().scenes();
    if (index < 0 || index >= static_cast<std::int32_t>(scenes.size())) return {};
    return World::Get().SceneOf(scenes[static_cast<std::size_t>(index)].handle);
}

// The match is exact, and the first one wins when a name is loaded twice.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : World::Get().scenes())
        if (s.name == name) return World::Get().SceneOf(s.handle);
    return {};
}

std::string SceneManager::NameFromPath(std::string_view path) {
    auto slash = path.rfind('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // Without a dot, find gives npos and the whole file name stays. "Levels/Cave.v2.scene" gives
    // "Cave", cut at the first dot.
    return std::string(path.substr(0, path.find('.')));
}

}  // namespace engine
