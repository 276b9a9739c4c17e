/*
 * Answers scene questions by name, comparing against the scene manager's list or cutting a name
 * out of a path; the build index form goes through the path form.
 */
#include "foundation/scene/SceneUtils.h"

namespace solvane {

bool SceneUtils::IsSceneLoaded(std::string_view sceneName) {
    const std::int32_t count = engine::SceneManager::sceneCount();
    for (std::int32_t i = 0; i < count; ++i)
        if (engine::SceneManager::GetSceneAt(i).name == sceneName) return true;
    return false;
}

std::string SceneUtils::GetSceneName(std::string_view scenePath) {
    const auto slash = scenePath.rfind('/');
    std::string_view name =
        slash == std::string_view::npos ? scenePath : scenePath.substr(slash + 1);
    // Searched after the folders are cut off, so a dot in a folder name does no harm: a.b/Main.x
    // still gives Main.
    const auto dot = name.find('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::string SceneUtils::GetSceneName(std::int32_t buildIndex) {
    return GetSceneName(engine::SceneManager::GetScenePathByBuildIndex(buildIndex));
}

}  // namespace solvane
