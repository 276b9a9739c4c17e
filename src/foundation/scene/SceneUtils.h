#pragma once
// Scene look-ups and an additive scene loader that waits for an object of a type.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace solvane {

class SceneUtils {
public:
    // Some loaded scene has exactly this name.
    static bool IsSceneLoaded(std::string_view sceneName);
    // The part after the last "/", cut at its first ".": a/b/Main.x gives Main.
    static std::string GetSceneName(std::string_view scenePath);
    // The same for the scene at that index of the build's scene list ("" when out of range).
    static std::string GetSceneName(std::int32_t buildIndex);

    // A routine that hands `onFound` the first active T of the loaded scenes: at once when one
    // exists, otherwise after loading the scene additively (searching again each frame until one
    // turns up). The by-name form logs an error when the loaded scenes hold more than one.
    template <class T>
    static engine::Routine WaitForSceneLoaded(std::string sceneName,
                                              std::function<void(T*)> onFound) {
        return WaitImpl<T>(
            [sceneName] {
                return engine::SceneManager::LoadSceneAsync(sceneName,
                                                            engine::LoadSceneMode::Additive);
            },
            true, std::move(onFound));
    }
    template <class T>
    static engine::Routine WaitForSceneLoaded(std::int32_t buildIndex,
                                              std::function<void(T*)> onFound) {
        return WaitImpl<T>(
            [buildIndex] {
                return engine::SceneManager::LoadSceneAsync(buildIndex,
                                                            engine::LoadSceneMode::Additive);
            },
            false, std::move(onFound));
    }

private:
    template <class T>
    static engine::Routine WaitImpl(std::function<std::shared_ptr<engine::AsyncOperation>()> load,
                                    bool warnMany, std::function<void(T*)> onFound) {
        std::vector<T*> found = engine::Object::FindObjectsOfType<T>();
        if (!found.empty()) {
            if (onFound) onFound(found.front());
            co_return;
        }
        const std::shared_ptr<engine::AsyncOperation> op = load();
        if (!op) co_return;  // unknown scene: the scene manager logged it
        while (!op->isDone()) co_await engine::NextFrame();
        while ((found = engine::Object::FindObjectsOfType<T>()).empty())
            co_await engine::NextFrame();
        if (warnMany && found.size() > 1)
            engine::Log::Error("WaitForSceneLoaded: 対象の型のオブジェクトが複数個見つかりました");
        if (onFound) onFound(found.front());
    }
};

}  // namespace solvane
