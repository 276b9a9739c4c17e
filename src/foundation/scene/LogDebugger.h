#pragma once
// An on-screen panel that mirrors the engine log, newest line on top, coloured by kind, with a
// button that shrinks it to a corner box and back.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {
class Text;
class RectTransform;
class Canvas;
}  // namespace engine

namespace solvane {

class LogDebugger : public engine::Behaviour {
public:
    // The old panel text kept below a new line is cut to this many characters.
    std::int32_t maxLength = 5000;
    engine::WeakRef<engine::Text> m_textUI;
    engine::WeakRef<engine::Text> minButtonText;
    engine::WeakRef<engine::RectTransform> rect;

    engine::Canvas* canvas() const { return canvas_.get(); }
    bool isShow() const;
    // Minimised while the button offers to maximise.
    bool isMinimum() const;

    void Setup();
    // Starts and stops mirroring the engine log.
    void Enable();
    void Denable();
    void Show();
    void Hide();
    void Clear();
    void Log(const std::string& message);
    void OnLogMessage(const std::string& i_logText, const std::string& i_stackTrace,
                      engine::LogType i_type);
    void OnMMButtonClick();
    // Fills the parent.
    void Maximize();
    // A 500 by 500 box in the parent's upper-right corner.
    void Minimize();

protected:
    void OnDestroy() override { Denable(); }

private:
    engine::WeakRef<engine::Canvas> canvas_;
    engine::EventToken token_ = 0;
    bool writing_ = false;
};

}  // namespace solvane
