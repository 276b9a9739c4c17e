#include "battle/CharaViews.h"

#include "app/ScreenManager.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

namespace {

// The unique soldier's fighter as the pool places it: the unique-soldier fighter seen through
// the pool's narrow interface.
class PooledUniquePlayerFighter : public UniquePlayerFighter, public IUniquePlayerFighter {
public:
    using UniquePlayerFighter::UniquePlayerFighter;

    int32_t UniqueId() const override {
        if (uParam() != nullptr) return UniquePlayerFighter::UniqueId();
        const auto* unique = dynamic_cast<const UniquePlayerParams*>(param);
        return unique ? unique->uniqueId() : -1;
    }
    float sp() const override { return UniquePlayerFighter::sp; }
    void SetSp(float value) override { UniquePlayerFighter::SetSp(value); }
    int32_t formedIndex() const override { return UniquePlayerFighter::formedIndex; }
    void SetFormedIndex(int32_t value) override { UniquePlayerFighter::formedIndex = value; }
    void SetOnDeadAnimationEnd(std::function<void()> callback) override {
        onDeadAnimationEnd = [callback = std::move(callback)](IUniquePlayerView*) {
            if (callback) callback();
        };
    }
    void EnterDeadAtPlacement() override {
        isDeadAnimationEnd = true;
        hp = BigInteger(0);
        SetCurrentState(CharaViewState::Dead);
        if (view) view->SetLastFrame(CharaAnimType::Die);
    }
};

}  // namespace

void CharaViewBase::Setup(World* ownWorld) {
    world = ownWorld;
    ConsoleBattleView::Setup(fighterRef(), world ? world->characterSequence : nullptr,
                             world ? world->HeadlessBullets() : nullptr);
}

void CharaViewBase::SetPosition(float newX, float newY, float newZ) {
    SetX(newX);
    y = newY;
    z = newZ;
}

void CharaViewBase::PlayHpView(BigInteger current, BigInteger maxHp, float) {
    UpdateHp(current, maxHp);
}

bool CharaViewBase::IsOnScreen(float margin) const {
    const ScreenManager* screen = Mgr::ScreenOrNull();
    return screen && !screen->isOutOfScreen(x(), margin);
}

void PlayerView::Setup(World* ownWorld) {
    if (!fighter_) fighter_ = CreateFighter();
    CharaViewBase::Setup(ownWorld);
}

std::unique_ptr<Fighter> PlayerView::CreateFighter() {
    return std::make_unique<PlayerFighter>(this);
}

std::unique_ptr<Fighter> UniquePlayerView::CreateFighter() {
    std::unique_ptr<Fighter> made;
    if (auto* factory = engine::Service<UniquePlayerFighterFactory>::Find())
        made = factory->Create(this);
    if (!made) made = std::make_unique<PooledUniquePlayerFighter>(this);
    unique_ = dynamic_cast<IUniquePlayerFighter*>(made.get());
    if (!unique_) {
        made = std::make_unique<PooledUniquePlayerFighter>(this);
        unique_ = dynamic_cast<IUniquePlayerFighter*>(made.get());
    }
    return made;
}

}  // namespace solvane
