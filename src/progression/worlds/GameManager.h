#pragma once

#include "core/loading/Singleton.h"
#include "engine/camera/CameraBrain.h"
#include "ui/fade/FadeManager.h"
#include "world/map/Map.h"

namespace Zorvik {

/// Builds the saved world when the game scene opens, and swaps it for another when the player travels.
class GameManager : public SingletonPersistant<GameManager> {
public:
    enum class GameState { None, Menu, Game, Win, Lose };

    void Describe(Fields& fields) override;

    /// With a fade, the switch happens behind the covered screen some seconds later; without, inside this call.
    void GoToWorld(int worldIndex, bool useFade);
    bool HasWorld(int worldIndex) const { return worldIndex >= 0 && worldIndex < int(maps.size()); }

    GameState State() const { return m_gameState; }
    void SetState(GameState state);

    static inline StaticEvent<> onRenovButtonClick;
    static inline StaticEvent<GameState> onStateExit;
    static inline StaticEvent<GameState> onStateEnter;
    /// After every switch, before the missions of the new world start.
    static inline StaticEvent<> onWorldEntered;
    /// After a switch without a fade.
    static inline StaticEvent<> OnNewWorldSetupDone;

    /// The templates, in the order of the worlds.
    std::vector<Ref<Map>> maps;
    /// The world being played. It is set once the world is built; a station's OnCreate uses Map::Current().
    Ref<Map> map;

protected:
    void OnCreate() override;

private:
    Routine TravelBehindFade(int worldIndex);
    /// After a journey.
    Routine SaveOnceSettled();
    void ResetCurrentWorld();
    void SetupNewWorld(int worldIndex);

    GameState m_gameState = GameState::Menu;
    /// How a journey covers the screen, and uncovers it on the new world.
    FadeEffect m_journeyFade = FadeEffect::Simple;
    /// The camera that the new world is first seen through, if any; the view glides from it onto the farmer.
    std::string m_arrivalCameraId;
    CameraBlend m_arrivalBlend;
};

} // namespace Zorvik
