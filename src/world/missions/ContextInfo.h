#pragma once

#include "core/save/SerializableDictionary.h"
#include "engine/content/Asset.h"
#include "world/missions/Context.h"

namespace Zorvik {

class Sprite;

/// How a mission names and pictures one thing.
struct ContextConfig {
    void Describe(Fields& fields);

    std::string wording;
    std::string pluralWording;
    /// Selects a variant of the verb.
    std::string key;
    Ref<Sprite> icon;
    Ref<Sprite> iconOutline;
};

/// The words and icons for one kind of context.
class ContextInfo : public Asset {};

class CurrencyContextInfo final : public ContextInfo {
public:
    void Describe(Fields& fields) override;
    /// Adds an empty entry for each currency that has none.
    void InitCurrency();

    SerializableDictionary<CurrencyType, ContextConfig> currencyContextConfig;
};

class StructureContextInfo final : public ContextInfo {
public:
    void Describe(Fields& fields) override;

    SerializableDictionary<StructureContext::StructureLayer, ContextConfig> structureContextConfig;
};

class PlayerContextInfo final : public ContextInfo {
public:
    void Describe(Fields& fields) override;

    SerializableDictionary<std::string, ContextConfig> playerContextConfig;
    /// For every key that is not listed above.
    ContextConfig workerContextConfig;
};

class CharacterContextInfo final : public ContextInfo {
public:
    void Describe(Fields& fields) override;

    SerializableDictionary<DialogCharacterName, ContextConfig> characterContextConfig;
};

struct GenericContextInfo {
    void Describe(Fields& fields);

    Ref<ContextInfo> contextInfo;
};

/// The words and icons for every kind of context.
class ContextInfoLibrairy : public Asset {
public:
    void Describe(Fields& fields) override;

    SerializableDictionary<ContextType, GenericContextInfo> contextConfigDictionary;
};

} // namespace Zorvik
