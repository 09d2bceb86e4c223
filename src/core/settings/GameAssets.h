#pragma once

#include "core/economy/CurrencyType.h"
#include "core/save/SerializableDictionary.h"
#include "engine/content/Asset.h"

#include <vector>

namespace Zorvik {

class ARectTransformVisibility;
class AUpgradeAsset;
class CanvasGroup;
class Currency;
class CustomerEM;
class DialogueCharacter;
class DialogueData;
class MapConfig;
class Sprite;
class StructuresUpgrades;
class TextStyle;
class WorkerEM;
class WorldMessageDisplay;
enum class DialogCharacterName;

/// The registry of the assets and templates that the whole game shares.
class GameAssets : public Asset {
public:
    /// The icon of a job, above helpers and in requirement bubbles.
    struct InteractionAsset {
        enum class InteractionType { PlantSeed, HarvestField, Fish, Chop, Pickaxe, None };

        void Describe(Fields& fields);

        Ref<Sprite> icon;
        Ref<Sprite> outline;
    };

    struct UI {
        void Describe(Fields& fields);

        Ref<CanvasGroup> modal;
        Ref<ARectTransformVisibility> popupWindow;
        /// Whether the pictures on a veiled button are drawn in greys.
        bool uiGrayScaleMat = true;
        Ref<TextStyle> defaultFontAsset;
        Ref<TextStyle> defaultBlackVeilFontAsset;
        Color currentUIColorInHierarchy;
        Ref<WorldMessageDisplay> worldMessageDisplay;
        Ref<SceneObject> worldMessageCanvas;
    };

    /// The registry of the running game; throws before the ApplicationManager exists.
    static GameAssets& current();

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    /// Fills `workersFromUpgrade`.
    void Initialize();

    Ref<StructuresUpgrades> structuresUpgrades;
    SerializableDictionary<CurrencyType, Ref<Currency>> currencies;
    SerializableDictionary<InteractionAsset::InteractionType, InteractionAsset> interactionAssets;
    SerializableDictionary<DialogCharacterName, Ref<DialogueCharacter>> dialogCharacters;
    std::vector<Ref<AUpgradeAsset>> upgrades;
    /// In the order in which the upgrade popup lists them.
    std::vector<Ref<WorkerEM>> workers;
    /// By world index.
    std::vector<Ref<MapConfig>> mapConfigArray;
    std::vector<Ref<DialogueData>> allDialogues;
    Ref<CustomerEM> customer;
    /// The worker that each helper upgrade hires.
    OrderedMap<Ref<AUpgradeAsset>, Ref<WorkerEM>> workersFromUpgrade;
    UI ui;
};

} // namespace Zorvik
