#pragma once
// The artifact collection (ArtifactUI), opened from the HUD's artifact button. With no screen
// registered the button opens nothing.
namespace solvane {

class IArtifactUI {
public:
    virtual ~IArtifactUI() = default;
    virtual void Show() = 0;
};

}  // namespace solvane
