#include "battle/CharaViews.h"

#include "app/ScreenManager.h"
#include "battle/World.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "growth/UniquePlayerParams.h"

namespace solvane {

namespace {

// The unique soldier's fighter when the unique-soldier subsystem registered none: a soldier
// that knows its slot, its id and its SP, and stays on the lane when it dies.
class PlainUniquePlayerFighter : public PlayerFighter, public IUniquePlayerFighter {
public:
    using PlayerFighter::PlayerFighter;

    bool IsUnique() const override { return true; }
    bool CanRebirth() const override { return false; }

    int32_t UniqueId() const override {
        const auto* unique = dynamic_cast<const UniquePlayerParams*>(param);
        return unique ? unique->uniqueId() : -1;
    }
    float sp() const override { return sp_; }
    void SetSp(float value) override { sp_ = value; }
    int32_t formedIndex() const override { return formedIndex_; }
    void SetFormedIndex(int32_t value) override { formedIndex_ = value; }
    void SetOnDeadAnimationEnd(std::function<void()> callback) override {
        onDeadAnimationEnd_ = std::move(callback);
    }
    void EnterDeadAtPlacement() override {
        hp = BigInteger(0);
        SetCurrentState(CharaViewState::Dead);
        if (view) view->SetLastFrame(CharaAnimType::Die);
    }

private:
    float sp_ = 0;
    int32_t formedIndex_ = -1;
    std::function<void()> onDeadAnimationEnd_;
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
    if (!made) made = std::make_unique<PlainUniquePlayerFighter>(this);
    unique_ = dynamic_cast<IUniquePlayerFighter*>(made.get());
    if (!unique_) {
        made = std::make_unique<PlainUniquePlayerFighter>(this);
        unique_ = dynamic_cast<IUniquePlayerFighter*>(made.get());
    }
    return made;
}

}  // namespace solvane
