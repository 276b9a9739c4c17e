#pragma once
// The system clipboard. A window back end hands over its own; without one (headless, tests) the
// text put there is kept in memory, so a run can still show what it copied.
#include <string>
#include <string_view>

namespace engine {

class IClipboardBackend {
public:
    virtual ~IClipboardBackend() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

class Clipboard {
public:
    static void SetText(std::string_view text);
    // The backend's text, or the one last put here without a backend.
    static std::string GetText();
    // The backend in use (not owned); none keeps the text in memory.
    static void SetBackend(IClipboardBackend* backend);
    // How many texts were put on the clipboard since the process started.
    static int setCount();
};

}  // namespace engine
