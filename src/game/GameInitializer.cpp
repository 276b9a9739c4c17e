/*
 * Prepares the engine at game start: it sets the tween capacity, resolves the layer numbers by
 * name and initialises the game time.
 */
#include "app/GameInitializer.h"

#include "battle/GameTime.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

namespace solvane {

// Returns the number of the first row with this name and skips malformed rows. A missing table or
// an unknown name both end in a logged error and -1.
std::int32_t MyLayers::NameToLayer(const std::string& name) {
    engine::JsonPtr table = engine::Assets::LoadData("engine/Layers");
    if (table && table->is_object()) {
        const auto layers = table->find("layers");
        if (layers != table->end() && layers->is_array()) {
            for (const auto& row : *layers) {
                if (!row.is_object()) continue;
                const auto rowName = row.find("name");
                const auto number = row.find("number");
                if (rowName == row.end() || number == row.end() || !rowName->is_string() ||
                    !number->is_number_integer())
                    continue;
                if (rowName->get<std::string>() == name) return number->get<std::int32_t>();
            }
        }
    }
    engine::Log::ErrorF("layer \"{}\" is not in the layer table", name);
    return -1;
}

// Until this has run the three fields do not hold the table's numbers; a name that is not found
// leaves -1.
void MyLayers::Setup() {
    PlayerLayer = NameToLayer(PlayerLayerName);
    MonsterLayer = NameToLayer(MonsterLayerName);
    TreasureLayer = NameToLayer(TreasureLayerName);
}

void GameInitializer::OnGameStart() {
    engine::Log::Info("<color=#8888ff>GameInitializer.OnGameStart</color>");
    engine::Tweens::SetCapacity(1250, 50);
    MyLayers::Setup();
    GameTime::Initialize();
}

}  // namespace solvane
