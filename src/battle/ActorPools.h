#pragma once
// The lane's actor pools, as far as the world drives them each frame: the soldier, the
// unique-soldier and the monster pool. The pools subsystem implements them.
namespace solvane {

class ActorPool {
public:
    virtual ~ActorPool() = default;
    virtual void OnUpdate() = 0;
    // Every rented actor back into the pool.
    virtual void ReturnAll() = 0;
};

class PlayerPool : public ActorPool {};
class UniquePlayerPool : public ActorPool {};
class EnemyPool : public ActorPool {};

}  // namespace solvane
