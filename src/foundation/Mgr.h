#pragma once
// The manager registry: one place through which records, tables and features reach the
// process-wide managers. Each manager registers itself (or its owner registers it) once; the
// registry owns nothing and outlives every scene reload. Each slot is an engine::Service, so
// engine::Services::ResetAll() empties them with every other process-wide slot.
#include <stdexcept>
#include <string>

#include "engine/Service.h"

namespace solvane {

class SaveManager;
class MasterManager;
class SessionManager;
class ServerManager;
class LocalizationManager;
class GameConfig;
class ResourceManager;
class UIManager;
class DefineManager;
class PurchaseManager;
class AbilityManager;
class CharaManager;

class Mgr {
public:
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

    SOLVANE_MGR_SLOT(Save, SaveManager)
    SOLVANE_MGR_SLOT(Master, MasterManager)
    SOLVANE_MGR_SLOT(Session, SessionManager)
    SOLVANE_MGR_SLOT(Server, ServerManager)
    SOLVANE_MGR_SLOT(Local, LocalizationManager)
    SOLVANE_MGR_SLOT(Config, GameConfig)
    SOLVANE_MGR_SLOT(Res, ResourceManager)
    SOLVANE_MGR_SLOT(UI, UIManager)
    SOLVANE_MGR_SLOT(Define, DefineManager)
    SOLVANE_MGR_SLOT(IAP, PurchaseManager)
    SOLVANE_MGR_SLOT(Ability, AbilityManager)
    SOLVANE_MGR_SLOT(Chara, CharaManager)
#undef SOLVANE_MGR_SLOT

    // Clears every slot (test fixtures).
    static void ResetAll() {
        SetSave(nullptr);
        SetMaster(nullptr);
        SetSession(nullptr);
        SetServer(nullptr);
        SetLocal(nullptr);
        SetConfig(nullptr);
        SetRes(nullptr);
        SetUI(nullptr);
        SetDefine(nullptr);
        SetIAP(nullptr);
        SetAbility(nullptr);
        SetChara(nullptr);
    }
};

}  // namespace solvane
