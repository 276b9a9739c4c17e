#pragma once
// A story: when it may play (its trigger, progress flags, route, event and condition tree) and
// what it does (its command tree). Two kinds answer the same read-only view `IStoryAssets`: the
// story asset `StoryAssets` and the scene story `EvBehaviour`, a story that lives on an object
// of the main scene. Both are read from the story files (story/StoryReader.h).
#include <cstdint>
#include <memory>
#include <string>

#include "app/MainParts.h"
#include "engine/Behaviour.h"
#include "masterdata/StoryViews.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/EvTriggerType.h"
#include "save/FlagType.h"
#include "story/Ev.h"

namespace solvane {

namespace events {

// How a story relates to the time-limited events.
enum class StoryEventConditionType : std::int32_t {
    // Only while no event is current.
    NoEvent = 0,
    // Only while the current event is `eventId`.
    Event = 1,
    // In and out of events; inside one, when `eventId` is not -1, only in that one.
    Both = 2,
};

class IStoryAssets : public StoryAsset {
public:
    virtual std::string StoryKey() const = 0;
    virtual bool HasFlag() const = 0;
    virtual FlagType Flag() const = 0;
    virtual FlagType AlternativeFlag() const = 0;
    virtual EvTriggerType Trigger() const = 0;
    // -1 puts no constraint on the moment; any other value must equal its conditional index.
    virtual int32_t ConditionalValue() const = 0;
    virtual AcquisitionRouteType RouteType() const = 0;
    virtual bool HasCondition() const = 0;
    virtual int32_t Priority() const = 0;
    virtual const EvCond* Condition() const = 0;
    virtual EvPtr Events() const = 0;
    virtual bool ShowBadge() const = 0;
    virtual StoryEventConditionType EventConditionType() const = 0;
    virtual int32_t EventId() const = 0;

    std::string key() const override { return StoryKey(); }
};

class StoryAssets : public IStoryAssets {
public:
    std::string storyKey;
    int32_t priority = 0;
    bool hasFlag = true;
    FlagType flag = static_cast<FlagType>(0);
    FlagType alternativeFlag = FlagType::None;
    EvTriggerType trigger = EvTriggerType::Talk;
    int32_t bossIndex = -1;
    int32_t dailyBonusDay = -1;
    int32_t placeType = -1;
    StoryEventConditionType eventConditionType = StoryEventConditionType::NoEvent;
    int32_t eventId = -1;
    bool restartOnSuspend = false;
    AcquisitionRouteType routeType = AcquisitionRouteType::None;
    bool hasCondition = false;
    std::shared_ptr<const EvCond> condition;
    EvPtr events;
    bool showBadge = false;

    std::string StoryKey() const override { return storyKey; }
    bool HasFlag() const override { return hasFlag; }
    FlagType Flag() const override { return flag; }
    FlagType AlternativeFlag() const override { return alternativeFlag; }
    EvTriggerType Trigger() const override { return trigger; }
    bool RestartOnSuspend() const override { return restartOnSuspend; }
    int32_t ConditionalValue() const override;
    AcquisitionRouteType RouteType() const override { return routeType; }
    bool HasCondition() const override { return hasCondition; }
    int32_t Priority() const override { return priority; }
    const EvCond* Condition() const override { return condition.get(); }
    EvPtr Events() const override { return events; }
    bool ShowBadge() const override { return showBadge; }
    StoryEventConditionType EventConditionType() const override { return eventConditionType; }
    int32_t EventId() const override { return eventId; }
};

// The fields of a story on an object of the main scene (read from the story files before its
// component is made).
struct EvBehaviourFields {
    std::string storyKey;
    bool hasFlag = true;
    FlagType flag = static_cast<FlagType>(0);
    FlagType alternativeFlag = FlagType::None;
    int32_t priority = 0;
    EvTriggerType trigger = EvTriggerType::Talk;
    AcquisitionRouteType routeType = AcquisitionRouteType::None;
    bool hasCondition = false;
    std::shared_ptr<const EvCond> condition;
    EvPtr executedEvent;
};

// A story on an object of the main scene: never restarted after a suspension, only outside
// events, no conditional value.
class EvBehaviour : public engine::Behaviour, public IStoryAssets, public EvBehaviourFields {
public:
    std::string StoryKey() const override { return storyKey; }
    bool HasFlag() const override { return hasFlag; }
    FlagType Flag() const override { return flag; }
    FlagType AlternativeFlag() const override { return alternativeFlag; }
    EvTriggerType Trigger() const override { return trigger; }
    bool RestartOnSuspend() const override { return false; }
    int32_t ConditionalValue() const override { return -1; }
    AcquisitionRouteType RouteType() const override { return routeType; }
    bool HasCondition() const override { return hasCondition; }
    int32_t Priority() const override { return priority; }
    const EvCond* Condition() const override { return condition.get(); }
    EvPtr Events() const override { return executedEvent; }
    bool ShowBadge() const override { return false; }
    StoryEventConditionType EventConditionType() const override {
        return StoryEventConditionType::NoEvent;
    }
    int32_t EventId() const override { return -1; }
};

}  // namespace events
}  // namespace solvane
