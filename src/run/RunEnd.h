#pragma once
// The steps of the run end the death, the return and the after-death sequence share: the UI
// input locks the run end holds, the failure path, and the run's result worked into the records.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/Task.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class Main;
class IGameMode;
class OnePlayData;
class PlayData;
class SessionData;
class UniqueSoldierData;
class UniqueSoldierIndexData;
class IExpGainUI;
struct RebirthRewards;

// The UI input locks the run end has taken and not yet released (the rebirth processing takes
// one that the after-death sequence releases). A failure releases exactly these.
class RunEndUiLocks {
public:
    void Take();
    void Release();
    // Releases every lock still held (the failure path).
    void ReleaseAll();
    int held() const { return held_; }
    // The process-wide counter (made on first use, emptied with the other services).
    static RunEndUiLocks& Get();

private:
    int held_ = 0;
};

// One UI input lock for a scope (the pause after a death).
class RunEndUiLock {
public:
    explicit RunEndUiLock(Main* main);
    ~RunEndUiLock();
    RunEndUiLock(const RunEndUiLock&) = delete;
    RunEndUiLock& operator=(const RunEndUiLock&) = delete;
};

// A run end that failed: releases the UI locks it holds, shows the error dialog and reloads the
// main scene. The records stay as saved, so a sequence under way resumes at the reload.
void RunEndFailed(Main* main, std::exception_ptr failure, const std::string& where);

// The after-death sequence started without waiting, its failure handled as above.
engine::Task<> StartAfterDeadGuarded(Main* main, GameModeType prevMode, bool skipStory,
                                     bool instantStart);

// A summon's attacks and damage go to its summoner; the summon's entries read 0.
void FoldSummonsIntoSummoners(OnePlayData& one);
// The run's unique slots' soldiers (12, none for an empty slot or a soldier that does not load).
std::vector<UniqueSoldierData*> LoadRunParty(OnePlayData& one);
// The unique ids of the run's slots (-1 for empty).
std::vector<int32_t> RunPartyIds(const OnePlayData& one);
// Every reward above 0, unsaved (the run end saves once).
void GrantRunRewards(Main* main, const RebirthRewards& rewards);
// The soldiers' experience of the run, multiplied when bought with a ticket or diamonds.
void ApplyRunExperience(OnePlayData& one, PlayData& play, RebirthRewards& rewards);
void CountEventClear(PlayData& play, const SessionData& session);
// An immortal mode's fallen soldiers live again; the living are saved.
void KeepRunPartyAlive(UniqueSoldierIndexData& index, const IGameMode& mode,
                       const std::vector<int32_t>& partyIds);

// The experience screen of a run end: one row per soldier result, then the tap row when the
// player tapped; the player's choice of multiplied experience is written back.
class GameModeUtil {
public:
    static engine::Task<> ShowExpGainUIAsync(IGameMode& gameMode, IExpGainUI& expGainUI,
                                             RebirthRewards& rewards);
};

}  // namespace solvane
