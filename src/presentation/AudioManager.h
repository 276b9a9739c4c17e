#pragma once
// Music and sound effects, as far as the app core's one-time set-up reaches them: the
// presentation subsystem provides the manager and registers it with Mgr::SetAudio.
namespace solvane {

class AudioManager {
public:
    virtual ~AudioManager() = default;
    virtual void Setup() {}
};

}  // namespace solvane
