#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/Enum.h"
#include "engine/base/Object.h"
#include "world/missions/DialogCharacterName.h"

#include <optional>
#include <string>
#include <utility>

namespace Zorvik {

class ContextInfo;
class GenericContext;
struct ContextConfig;

enum class ContextType { None = 0, Currency = 1, Structure = 2, Player = 4, Character = 8, Everything = -1 };

template <>
inline constexpr bool kIsFlags<ContextType> = true;

/// What a mission, an event or a place is about.
class Context {
public:
    virtual ~Context() = default;

    /// The words of an automatic mission title.
    virtual std::string ContextWording() const = 0;
    /// Whether an event or a place counts for a mission with this context. One of another kind never does.
    virtual bool IsContextMatching(const GenericContext& other) const = 0;
    /// What one event adds to a mission's progress.
    virtual uint64_t GetContextAmount() const { return 1; }
};

/// A context that counts for more than one.
class QuantifiableContext : public Context {
public:
    uint64_t GetContextAmount() const override { return amount; }

    uint64_t amount = 0;
};

/// An amount of a currency. `AnyMoney` stands for the money of the current world.
class CurrencyContext final : public QuantifiableContext {
public:
    static constexpr ContextType kType = ContextType::Currency;

    CurrencyContext() = default;
    explicit CurrencyContext(CurrencyType type, uint64_t count = 0, CurrencyRemoveMode mode = CurrencyRemoveMode::Any);
    void Describe(Fields& fields);

    std::string ContextWording() const override;
    bool IsContextMatching(const GenericContext& other) const override;

    CurrencyType currencyType = CurrencyType::Unknown;
    CurrencyRemoveMode removeMode = CurrencyRemoveMode::Any;
};

/// A structure at a level, named by its save key or, with none, by its kind.
class StructureContext final : public Context {
public:
    enum class StructureLayer { NONE, WATER_WHEEL, WORLD_MAP, WORKER, TRAVEL_CAR };
    static constexpr ContextType kType = ContextType::Structure;

    StructureContext() = default;
    explicit StructureContext(std::string saveKey, uint64_t reached = 1) : key(std::move(saveKey)), level(reached) {}
    explicit StructureContext(StructureLayer layer) : structureLayer(layer) {}
    void Describe(Fields& fields);

    std::string ContextWording() const override;
    bool IsContextMatching(const GenericContext& other) const override;

    std::string key;
    StructureLayer structureLayer = StructureLayer::NONE;
    uint64_t level = 1;
};

/// An upgrade at a level; with no key, any upgrade.
class PlayerContext final : public Context {
public:
    static constexpr ContextType kType = ContextType::Player;

    PlayerContext() = default;
    explicit PlayerContext(std::string key, uint64_t reached = 1) : upgradeKey(std::move(key)), level(reached) {}
    void Describe(Fields& fields);

    std::string ContextWording() const override;
    bool IsContextMatching(const GenericContext& other) const override;

    std::string upgradeKey;
    uint64_t level = 1;
    bool isWorker = true;
};

/// A character of the story.
class CharacterContext final : public Context {
public:
    static constexpr ContextType kType = ContextType::Character;

    CharacterContext() = default;
    explicit CharacterContext(DialogCharacterName name) : characterName(name) {}
    void Describe(Fields& fields);

    std::string ContextWording() const override;
    bool IsContextMatching(const GenericContext& other) const override;

    DialogCharacterName characterName = DialogCharacterName::Bastrel;
};

/// Holds a context of any kind, and converts from one: `target.context = StructureContext(key, level)`. In content:
/// `{contextType: Currency, m_currencyContext: {currencyType: Wheat, amount: 5}}`.
class GenericContext {
public:
    GenericContext() = default;
    template <std::derived_from<Context> T>
    GenericContext(const T& context) {
        SetContext(context, T::kType);
    }
    void Describe(Fields& fields);

    /// Null if the type is not one of the four kinds, or was set with a context of another kind.
    const Context* GetCurrentContext() const;
    /// Null if the context is of another kind.
    template <class T>
    const T* GetCurrentContext() const {
        return dynamic_cast<const T*>(GetCurrentContext());
    }
    GenericContext& SetContext(const Context& context, ContextType type);

    /// The words and icons of this kind of context, from the settings; absent if there are none.
    Ref<ContextInfo> GetContextInfo() const;
    /// Those of this very context; null if there are none.
    const ContextConfig* GetCurrentContextConfig() const;

    ContextType contextType = ContextType::None;

private:
    std::optional<CurrencyContext> m_currencyContext;
    std::optional<StructureContext> m_structureContext;
    std::optional<PlayerContext> m_playerContext;
    std::optional<CharacterContext> m_characterContext;
};

} // namespace Zorvik
