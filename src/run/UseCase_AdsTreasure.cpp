// The treasures of the lane.
#include "app/usecases/UseCase_AdsTreasure.h"

#include <algorithm>
#include <cmath>

#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "app/screens/TreasureScreens.h"
#include "app/screens/WorldCamera.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "foundation/WAM.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/SampleTables.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "run/TreasureView.h"
#include "save/OnePlayData.h"

namespace solvane {

// --- TreasureView -------------------------------------------------------------------------

void TreasureView::PopTreasure() {
    // The sprite path is built from the rarity's name, so a drawn rarity has to be in rarityType
    // before this call.
    if (treasureSprite)
        treasureSprite->SetSprite(
            SpriteLoader::Load("treasure/treasure-" + std::string(EnumName(rarityType))));
    if (audioSource) audioSource->Play();
    gameObject()->SetActive(true);
    // A shake left from an earlier pop is stopped first; two sequences on one transform would both
    // write its rotation.
    if (sequence.IsActive()) sequence.Kill();
    engine::Transform* t = transform();
    // One round is a rest of 0.5 s and four swings of 0.1 s out and 0.1 s back: 0.5 + 4 * 0.2 =
    // 1.3 s. It repeats until Return or the next pop kills it.
    sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(0.5f);
    for (float angle : {2.0f, -2.0f, 2.0f, -2.0f})
        sequence.Append(engine::TweenTo::LocalRotateZ(t, angle, 0.1f))
            .Append(engine::TweenTo::LocalRotateZ(t, 0.0f, 0.1f));
    sequence.SetLoops(-1);
}

void TreasureView::Rent() {
    PoolElement::Rent();
    ++serial;
    // Without this reset the time counted during the object's last stay would shorten the new one.
    vanishCounter = 0;
    gameObject()->SetActive(true);
}

void TreasureView::Return() {
    PoolElement::Return();
    // The shake has no end of its own, so it must not go on turning an object that is back in the
    // pool.
    if (sequence.IsActive()) sequence.Kill();
    gameObject()->SetActive(false);
}

void TreasureView::Update() {
    // Time runs for a rented treasure even while its popup is open, which is why GetReward checks
    // whether the treasure is still on the lane.
    if (!isRent) return;
    vanishCounter += engine::Time::deltaTime();
    // Zero or a negative time turns vanishing off. The counter is cleared before the callback,
    // because the callback hands this object back to the pool.
    if (vanishTime > 0 && vanishCounter >= vanishTime) {
        vanishCounter = 0;
        if (vanishTreasure) vanishTreasure(this);
    }
}

// --- UseCase_AdsTreasure ------------------------------------------------------------------

namespace {

// A world without a treasure pool of its own (the headless one) gets a small one.
void EnsurePool(World* world) {
    // A pool the world already has is kept, so a second Setup does not build another.
    if (!world || world->treasurePool) return;
    engine::GameObject* object = engine::GameObject::Create("TreasurePool", world->transform());
    const engine::Template treasure("run/TreasureView", [] {
        engine::GameObject* made = engine::GameObject::Create("Treasure");
        made->AddComponent<TreasureView>();
        return made;
    });
    auto* pool = object->AddComponent<battlepool::ObjectPool>();
    pool->poolSize = 3;
    pool->template_ = treasure;
    // The pool's creation step ran when it was added, before it had a template.
    pool->Create();
    world->treasurePool = pool;
}

}  // namespace

// Without a main the world and camera stay null, and the later methods test for that. The screen's
// two callbacks look at offer_ when pressed, not now, so one binding serves one treasure after
// another.
void UseCase_AdsTreasure::Setup(Main* mainRoot) {
    main = mainRoot;
    world = mainRoot ? mainRoot->world : nullptr;
    worldCamera = world ? world->worldCam : nullptr;
    const int32_t layer = MyLayers::NameToLayer(MyLayers::TreasureLayerName);
    // Layer 8, for example, gives the mask 256. An unknown layer gives 0 instead of a shift by a
    // negative number, which C++ leaves undefined.
    layerMask = layer >= 0 ? (1 << layer) : 0;
    EnsurePool(world);
    CalcTreasureIntervalTime();
    isPopTreasure = false;
    isShowUI = false;
    if (auto* ui = Screens::Find<IAdsTreasureUI>()) {
        ui->Setup(
            [this] {
                // The ad pays the drawn value times the ad rate: 50 at rate 3 is 150. Nobody waits
                // for the task, so PlayAdsAsync itself checks what still holds once the ad is
                // over.
                if (offer_)
                    PlayAdsAsync(offer_->view, offer_->rewardId,
                                 offer_->rewardValue * offer_->adsRate)
                        .Forget();
            },
            [this] {
                if (offer_) GetReward(offer_->view, offer_->rewardId, offer_->rewardValue);
            });
    }
}

// Draws the next wait within 30 percent of the base time: a base of 100 s gives a wait between 70
// and 130 s. It is drawn anew whenever a treasure leaves the lane.
void UseCase_AdsTreasure::CalcTreasureIntervalTime() {
    const float spread = 0.3f * treasureIntervalBaseTime;
    treasureIntervalTime = treasureIntervalBaseTime + engine::Random::Range(-spread, spread);
}

void UseCase_AdsTreasure::OnUpdate() {
    // While the popup is up, neither the interval nor the touches are processed.
    if (isShowUI) return;
    // The interval counts only while no treasure is out. If the pop finds no pool or view,
    // isPopTreasure stays false and the next try comes after another full interval.
    if (!isPopTreasure) {
        intervalCounter += engine::Time::deltaTime();
        if (intervalCounter >= treasureIntervalTime) {
            intervalCounter = 0;
            PopTreasure();
        }
    }
    UIManager* ui = Mgr::UIOrNull();
    // From here on only touches are held back: a treasure may still appear behind a menu or in
    // another place, but it cannot be opened there.
    if (ui && ui->isUIEvent()) return;
    if (world && world->IsTapLocked()) return;
    UseCases* u = main ? main->useCase : nullptr;
    if (u && u->changePlace.currentPlaceType() != PlaceType::World) return;
    TouchTresure();
}

// Rents a view, places it, draws the row, the amount and the ad rate by weight, and shows it last,
// when its fields are filled. The lane counts as occupied only once a view was really rented.
void UseCase_AdsTreasure::PopTreasure() {
    if (!world || !world->treasurePool) return;
    auto* view = dynamic_cast<TreasureView*>(world->treasurePool->Rent());
    if (!view) return;
    isPopTreasure = true;
    ++poppedCount;

    IGameMode* mode = world->currentMode;
    OnePlayData* one = mode ? mode->one() : nullptr;
    const auto portal = static_cast<std::size_t>(PowerUpType::Portal);
    const int32_t p = one && one->stats.powerUpLevels.size() > portal
                          ? static_cast<int32_t>(one->stats.powerUpLevels[portal])
                          : 0;
    // With the portal at 10 and a depth of 14 the draw runs between 10 and 13; at depth 11 there
    // is no room left and x is 10.
    const int32_t d = one ? one->dungeon.Depth() : 0;
    // With no room between the portal and the depth the treasure stands at the portal.
    const int32_t x = d - 1 > p ? engine::Random::Range(p, d - 1) : p;
    engine::Vector3 position = view->transform()->position();
    position.x = static_cast<float>(x) + 0.5f;
    view->transform()->SetPosition(position);
    view->Setup([this](TreasureView* t) { VanishTreasure(t); });
    view->SetVanishTime(treasureVanishTime);

    const AdsTreasureTable& table = MasterManager::Current().adsTreasureTable;
    const int row = table.rows.empty() ? -1 : WAM(table.GetRarityWeights()).SelectOne();
    // With no table row the treasure still appears and can be opened, but it carries reward 0,
    // value 0 and rate 1.
    if (row < 0) {
        view->rewardId = 0;
        view->rewardValue = BigInteger(0);
        view->adsRate = BigInteger(1);
        view->PopTreasure();
        return;
    }
    const AdsTreasureMaster& master = table.rows[static_cast<std::size_t>(row)];
    // The weights and the values are separate lists, so the drawn index is checked against the
    // values; an index outside them gives an amount of 0.
    const int amount = master.values.empty() ? -1 : WAM(master.volumeWeights).SelectOne();
    BigInteger value(amount >= 0 && amount < static_cast<int>(master.values.size())
                         ? master.values[static_cast<std::size_t>(amount)]
                         : 0);
    const RewardType kind = RewardTypeExtensions::ToRewardType(master.rewardId);
    if (kind == RewardType::Coin) {
        // The area is the number of full area widths in the depth, less one and at least 0: depths
        // below two widths give 0, exactly two widths give 1. For coins the table value is a
        // factor on the coin amount of that area.
        const int32_t area = std::max(
            0,
            static_cast<int32_t>(std::floor(static_cast<float>(d) / SolvaneConst::AreaWidth)) - 1);
        if (AbilityManager* ability = Mgr::AbilityOrNull()) value = value * ability->CalcCoin(area);
    }
    // A missing or unusable rate becomes 1, so the ad then pays the plain value.
    const int rate = master.adsRate.empty() ? -1 : WAM(master.adsRateWeights).SelectOne();
    view->rewardId = master.rewardId;
    view->rarityType = master.rarityType;
    view->currencyType = RewardLogic::ToCurrencyType(kind);
    view->rewardValue = value;
    view->adsRate = BigInteger(rate >= 0 && rate < static_cast<int>(master.adsRate.size())
                                   ? master.adsRate[static_cast<std::size_t>(rate)]
                                   : 1);
    view->PopTreasure();
}

// Looks only at touches that began this frame. The first one that lies over the UI or hits nothing
// on the treasure layer ends the scan for the frame.
void UseCase_AdsTreasure::TouchTresure() {
    UIManager* ui = Mgr::UIOrNull();
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (ui && ui->IsPointerOverUI(touch.fingerId)) return;
        engine::RaycastHit2D hit;
        if (!worldCamera || !worldCamera->RaycastTouch(touch.position, hit, layerMask)) return;
        engine::GameObject* object = hit.collider->gameObject();
        if (object && object->CompareTag(MyTags::Treasure))
            ShowUI(object->GetComponent<TreasureView>());
    }
}

void UseCase_AdsTreasure::ShowUI(TreasureView* treasure) {
    if (!treasure) return;
    isShowUI = true;
    actions::PlaySE("se/chest-open");
    // The offer records the serial and the terms at opening time, because the view may return to
    // the pool and be rented again while the popup is up.
    offer_ = Offer{treasure, treasure->serial, treasure->rewardId, treasure->rewardValue,
                   treasure->adsRate};
    if (auto* ui = Screens::Find<IAdsTreasureUI>()) {
        ui->UpdateUI(treasure->rarityType, treasure->currencyType, treasure->rewardId,
                     treasure->rewardValue.Value(), treasure->adsRate.Value());
        ui->Show();
    }
}

engine::Task<> UseCase_AdsTreasure::PlayAdsAsync(TreasureView* treasure, int32_t rewardId,
                                                 BigInteger adsRewardValue) {
    if (!main || !offer_) co_return;
    // The serial is kept across the ad: the same view object can by then carry another treasure,
    // and the pointer alone would not show it.
    const std::uint64_t serial = offer_->serial;
    engine::WeakRef<Main> alive(main);
    const auto [watched, usedKey] = co_await main->WatchMovieAd(AdsType::Treasure, false);
    (void)usedKey;
    // Whether main still exists is tested before a member is read again. An unwatched ad leaves
    // the offer as it was.
    if (!alive.get() || !watched) co_return;
    // The popup this ad was for is still the one up (not taken meanwhile).
    if (!offer_ || offer_->serial != serial || offer_->view != treasure) co_return;
    GetReward(treasure, rewardId, adsRewardValue);
}

void UseCase_AdsTreasure::GetReward(TreasureView* treasure, int32_t rewardId,
                                    const BigInteger& rewardValue) {
    // One payout per popup: a second take (or a late ad) after the first finds nothing.
    if (!offer_ || offer_->view != treasure) return;
    // All three must hold: a view, still rented, and the same rent as when the popup opened. This
    // is worked out while the offer still holds its serial.
    const bool stillOnLane = treasure && treasure->isRent && treasure->serial == offer_->serial;
    offer_.reset();
    if (main) main->ReceiveReward(rewardId, rewardValue, true);
    if (main && main->useCase)
        main->useCase->receiveReward.ShowSingleRewardGetUI(rewardId, rewardValue);
    if (auto* ui = Screens::Find<IAdsTreasureUI>()) ui->Hide();
    // A treasure that vanished under the popup already counted itself out: the flags, the
    // interval and the pool belong to the next one now.
    if (!stillOnLane) return;
    isPopTreasure = false;
    isShowUI = false;
    CalcTreasureIntervalTime();
    treasure->Return();
}

// Runs from the view's own timer. The offer is left alone, so a popup that is still open keeps its
// terms.
void UseCase_AdsTreasure::VanishTreasure(TreasureView* treasure) {
    isPopTreasure = false;
    isShowUI = false;
    CalcTreasureIntervalTime();
    if (treasure) treasure->Return();
}

// Clears the lane at once, whatever is on it. The time already counted towards the next pop is
// kept and measured against the newly drawn interval.
void UseCase_AdsTreasure::ReturnAll() {
    isPopTreasure = false;
    isShowUI = false;
    CalcTreasureIntervalTime();
    if (world && world->treasurePool) world->treasurePool->ReturnAll();
}

}  // namespace solvane
