#pragma once
// The base of the use cases bound to a place (the bar): set up with the scene root, told of each
// new run, ticked while the place is shown and, while it is hidden, by the place's hidden update.
namespace solvane {

class Main;

class TarvoUseCase {
public:
    virtual ~TarvoUseCase() = default;
};

class PlaceUseCaseBase : public TarvoUseCase {
public:
    virtual void Setup(Main* mainRoot) = 0;
    virtual void OnModeStart() {}
    virtual void OnUpdate() {}
    virtual void OnUpdateWhenHidden() {}
};

}  // namespace solvane
