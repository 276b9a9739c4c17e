#pragma once
// What the world asks of each of the lane's pools every frame and at a scene reload.
namespace solvane {

class ActorPool {
public:
    virtual ~ActorPool() = default;
    virtual void OnUpdate() = 0;
    // Every rented actor back into the pool.
    virtual void ReturnAll() = 0;
};

}  // namespace solvane
