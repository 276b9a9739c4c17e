#pragma once
// The manager registry: one place through which records, tables and features reach the
// process-wide managers. Each manager registers itself (or its owner registers it) once; the
// registry owns nothing and outlives every scene reload. Each slot is an engine::Service, so
// engine::Services::ResetAll() empties them with every other process-wide slot.
//
// The registry's own state (whether the one-time set-up ran, the platform services' state, the
// app-focus events) is the app core's (app/MgrHost.h); the functions below reach it.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Event.h"
#include "engine/Service.h"

namespace engine {
class AudioMixer;
}

// The vendor services' managers are the platform's stand-ins.
namespace platform {
class IAPManager;
class NotificationManager;
class AdsManager;
class AttributionManager;
class AnalyticsManager;
class GameServicesManager;
class CrashReportManager;
}  // namespace platform

namespace solvane {

class GameConfig;
class ScreenManager;
class ResourceManager;
class MasterManager;
class UIManager;
class IAudioManager;
class SaveManager;
class SessionManager;
class LocalizationManager;
class ServerManager;
class DefineManager;
class RewardManager;
class ToastManager;
class CharaManager;
class AbilityManager;
using platform::AdsManager;
using platform::AnalyticsManager;
using platform::AttributionManager;
using platform::CrashReportManager;
using platform::GameServicesManager;
using platform::IAPManager;
using platform::NotificationManager;
class FontManager;
class WorldBgObjectManager;

// The holder of the middle-of-screen toast manager's slot (see Mgr::ToastMiddle).
struct MgrToastMiddleSlot {
    ToastManager* manager = nullptr;
};

class Mgr {
public:
    // State of the once-per-process platform-service set-up.
    enum class SetupStatus : std::int32_t { NotSetup = 0, InSetup = 1, Setup = 2, Failed = 3 };

#define SOLVANE_MGR_SLOT(Name, Type)                                       \
    static Type& Name() {                                                  \
        Type* value = engine::Service<Type>::Find();                       \
        if (!value) throw std::logic_error("Mgr." #Name " is not set up"); \
        return *value;                                                     \
    }                                                                      \
    static Type* Name##OrNull() {                                          \
        return engine::Service<Type>::Find();                              \
    }                                                                      \
    static void Set##Name(Type* value) {                                   \
        engine::Service<Type>::Set(value);                                 \
    }

    SOLVANE_MGR_SLOT(Config, GameConfig)
    SOLVANE_MGR_SLOT(Screen, ScreenManager)
    SOLVANE_MGR_SLOT(Res, ResourceManager)
    SOLVANE_MGR_SLOT(Master, MasterManager)
    SOLVANE_MGR_SLOT(UI, UIManager)
    SOLVANE_MGR_SLOT(Audio, IAudioManager)
    SOLVANE_MGR_SLOT(Save, SaveManager)
    SOLVANE_MGR_SLOT(Session, SessionManager)
    SOLVANE_MGR_SLOT(Local, LocalizationManager)
    SOLVANE_MGR_SLOT(Server, ServerManager)
    SOLVANE_MGR_SLOT(Define, DefineManager)
    SOLVANE_MGR_SLOT(Reward, RewardManager)
    SOLVANE_MGR_SLOT(Toast, ToastManager)
    SOLVANE_MGR_SLOT(Chara, CharaManager)
    SOLVANE_MGR_SLOT(Ability, AbilityManager)
    SOLVANE_MGR_SLOT(IAP, IAPManager)
    SOLVANE_MGR_SLOT(Notification, NotificationManager)
    SOLVANE_MGR_SLOT(Ads, AdsManager)
    SOLVANE_MGR_SLOT(Mixser, engine::AudioMixer)
    SOLVANE_MGR_SLOT(Attribution, AttributionManager)
    SOLVANE_MGR_SLOT(Analytics, AnalyticsManager)
    SOLVANE_MGR_SLOT(Font, FontManager)
    SOLVANE_MGR_SLOT(WorldBgObject, WorldBgObjectManager)
    SOLVANE_MGR_SLOT(GameServices, GameServicesManager)
    SOLVANE_MGR_SLOT(CrashReport, CrashReportManager)
#undef SOLVANE_MGR_SLOT

    // The middle-of-screen toasts are a second manager of the toast type, so their slot has a
    // holder of its own.
    static ToastManager& ToastMiddle() {
        ToastManager* value = ToastMiddleOrNull();
        if (!value) throw std::logic_error("Mgr.ToastMiddle is not set up");
        return *value;
    }
    static ToastManager* ToastMiddleOrNull() {
        const MgrToastMiddleSlot* slot = engine::Service<MgrToastMiddleSlot>::Find();
        return slot ? slot->manager : nullptr;
    }
    static void SetToastMiddle(ToastManager* value) {
        toastMiddle_.manager = value;
        engine::Service<MgrToastMiddleSlot>::Set(value ? &toastMiddle_ : nullptr);
    }

    // --- the registry's own state (app core; all false / NotSetup until the app core runs) ---
    // The one-time set-up: asset loader, characters, audio, backend client, session. Runs its
    // body only the first time in the process; a failure leaves isSetup false.
    static void Setup();
    static bool isSetup();
    static SetupStatus currentExLibState();
    static void SetCurrentExLibState(SetupStatus state);
    // Whether the app counts as in the foreground (false until the first focus report).
    static bool isAppRunning();
    // Raised once per change between foreground and background.
    static engine::Event<>& onAppFocus();
    static engine::Event<>& onAppUnfocus();
    // The engine's reports; pause and focus loss are one change, resume and focus another.
    static void OnApplicationPause(bool paused);
    static void OnApplicationFocus(bool hasFocus);

    // Clears every slot (test fixtures).
    static void ResetAll() {
        SetConfig(nullptr);
        SetScreen(nullptr);
        SetRes(nullptr);
        SetMaster(nullptr);
        SetUI(nullptr);
        SetAudio(nullptr);
        SetSave(nullptr);
        SetSession(nullptr);
        SetLocal(nullptr);
        SetServer(nullptr);
        SetDefine(nullptr);
        SetReward(nullptr);
        SetToast(nullptr);
        SetToastMiddle(nullptr);
        SetChara(nullptr);
        SetAbility(nullptr);
        SetIAP(nullptr);
        SetNotification(nullptr);
        SetAds(nullptr);
        SetMixser(nullptr);
        SetAttribution(nullptr);
        SetAnalytics(nullptr);
        SetFont(nullptr);
        SetWorldBgObject(nullptr);
        SetGameServices(nullptr);
        SetCrashReport(nullptr);
    }

private:
    static inline MgrToastMiddleSlot toastMiddle_;
};

}  // namespace solvane
