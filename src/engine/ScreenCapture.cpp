/*
 * Passes capture requests to the registered backend, and refuses with a reason when there is none
 * or the height is not positive.
 */
#include "engine/ScreenCapture.h"

namespace engine {
namespace {

// Returns a reference so that SetBackend can assign through it. Whoever owns the backend must set
// null before destroying it.
IScreenCaptureBackend*& BackendSlot() {
    static IScreenCaptureBackend* backend = nullptr;
    return backend;
}

}  // namespace

bool ScreenCapture::Available() {
    return BackendSlot() != nullptr;
}

bool ScreenCapture::Capture(const std::filesystem::path& file, int maxHeight, std::string& error) {
    IScreenCaptureBackend* backend = BackendSlot();
    if (!backend) {
        error = "no window: a headless run takes no screenshot";
        return false;
    }
    if (maxHeight <= 0) {
        error = "a screenshot needs a height above 0";
        return false;
    }
    return backend->Capture(file, maxHeight, error);
}

void ScreenCapture::SetBackend(IScreenCaptureBackend* backend) {
    BackendSlot() = backend;
}

}  // namespace engine
