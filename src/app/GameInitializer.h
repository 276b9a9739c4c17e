#pragma once
// The log switch, the layer and tag names, the process start-up hook and the icon key of a
// reward meta type.
#include <cstdint>
#include <string>

#include "masterdata/types/RewardMetaType.h"

namespace solvane {

// The game's log levels.
enum class LogType : std::int32_t {
    None = 0,
    Error = 1,
    Warning = 2,
    Default = 3,
    Info = 4,
    Verbose = 5
};

// The global log switch (scene data sets the level).
class GV {
public:
    static inline LogType logType = LogType::Default;
    // True when the level lets a line of that level through.
    static bool CLog(LogType level) { return static_cast<int>(logType) >= static_cast<int>(level); }
};

class MyLayers {
public:
    static constexpr const char* PlayerLayerName = "Player";
    static constexpr const char* MonsterLayerName = "Monster";
    static constexpr const char* TreasureLayerName = "Treasure";
    static inline std::int32_t PlayerLayer = -1;
    static inline std::int32_t MonsterLayer = -1;
    static inline std::int32_t TreasureLayer = -1;

    // Each layer number from the layer-name table (data asset "engine/Layers"); a name missing
    // from it gives -1 with an error.
    static void Setup();
    static std::int32_t NameToLayer(const std::string& name);
};

struct MyTags {
    static constexpr const char* Monster = "Monster";
    static constexpr const char* Player = "Player";
    static constexpr const char* Treasure = "Treasure";
};

// The process start-up hook: run once when the program starts.
class GameInitializer {
public:
    static void OnGameStart();
};

class RewardMetaTypeExtensions {
public:
    // "ui/meta/" + the lower-case name.
    static std::string GetIconKey(RewardMetaType type) { return "ui/meta/" + EnumNameLower(type); }
};

}  // namespace solvane
