#include "engine/Clipboard.h"

#include <mutex>

namespace engine {
namespace {

struct ClipboardState {
    std::mutex mutex;
    IClipboardBackend* backend = nullptr;
    std::string recorded;
    int count = 0;
};

ClipboardState& ClipboardStateOf() {
    static ClipboardState state;
    return state;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    ClipboardState& s = ClipboardStateOf();
    std::lock_guard lock(s.mutex);
    ++s.count;
    s.recorded.assign(text);
    if (s.backend) s.backend->SetText(s.recorded);
}

std::string Clipboard::GetText() {
    ClipboardState& s = ClipboardStateOf();
    std::lock_guard lock(s.mutex);
    return s.backend ? s.backend->GetText() : s.recorded;
}

void Clipboard::SetBackend(IClipboardBackend* backend) {
    ClipboardState& s = ClipboardStateOf();
    std::lock_guard lock(s.mutex);
    s.backend = backend;
}

int Clipboard::setCount() {
    ClipboardState& s = ClipboardStateOf();
    std::lock_guard lock(s.mutex);
    return s.count;
}

}  // namespace engine
