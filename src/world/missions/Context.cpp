/*
 * Describes the subject of a mission: its wording, its configuration and whether it matches
 * another. A GenericContext holds a type and an optional slot per kind; SetContext fills the slot
 * for the given type, and GetCurrentContext reads the one that the type selects. Each matching
 * test asks the other side for its own kind and fails if there is none. Configurations come from a
 * library in the game settings; without it they are null and their wording is empty.
 */
#include "world/missions/Context.h"

#include "core/economy/Currency.h"
#include "core/settings/GameConfig.h"
#include "world/missions/ContextInfo.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

// Null if the settings name no library, and the ConfigFor overloads below pass that on as null.
Ref<ContextInfo> InfoFor(ContextType type) {
    const Ref<ContextInfoLibrairy>& library = GameConfig::current().mission.contextInfoLibrairy;
    return library ? library->contextConfigDictionary.ValueOr(type).contextInfo : nullptr;
}

const ContextConfig* ConfigFor(CurrencyType currency) {
    const auto info = InfoFor(ContextType::Currency).As<CurrencyContextInfo>();
    return info ? info->currencyContextConfig.Find(currency) : nullptr;
}

const ContextConfig* ConfigFor(StructureContext::StructureLayer layer) {
    const auto info = InfoFor(ContextType::Structure).As<StructureContextInfo>();
    return info ? info->structureContextConfig.Find(layer) : nullptr;
}

const ContextConfig* ConfigFor(const std::string& upgradeKey) {
    const auto info = InfoFor(ContextType::Player).As<PlayerContextInfo>();
    if (!info)
        return nullptr;
    const ContextConfig* config = info->playerContextConfig.Find(upgradeKey);
    // A key without an entry of its own falls back to the worker configuration, so null here means
    // that the player info itself is missing.
    return config ? config : &info->workerContextConfig;
}

const ContextConfig* ConfigFor(DialogCharacterName name) {
    const auto info = InfoFor(ContextType::Character).As<CharacterContextInfo>();
    return info ? info->characterContextConfig.Find(name) : nullptr;
}

std::string Wording(const ContextConfig* config, bool isPlural = false) {
    // An absent configuration gives an empty text, so callers can put the result into a sentence
    // unchecked.
    if (!config)
        return {};
    return isPlural ? config->pluralWording : config->wording;
}

// Called once for each slot. A slot of another kind returns at once and keeps its value. If the
// type fits but the class of the context does not, the slot is emptied, so that an old value is
// not read under the new type.
template <class T>
void Store(std::optional<T>& slot, const Context& context, ContextType type) {
    if (type != T::kType)
        return;
    const T* fitting = dynamic_cast<const T*>(&context);
    slot = fitting ? std::optional(*fitting) : std::nullopt;
}

// Points into the slot itself, so the result is good until the slot is refilled or its
// GenericContext goes away.
template <class T>
const Context* Held(const std::optional<T>& slot) {
    return slot ? &*slot : nullptr;
}

} // namespace

CurrencyContext::CurrencyContext(CurrencyType type, uint64_t count, CurrencyRemoveMode mode)
    : currencyType(type), removeMode(mode) {
    amount = count;
}

void CurrencyContext::Describe(Fields& fields) {
    // Far beyond what a world's economy earns in a mission; a larger one could never be reached.
    constexpr double kLargestAmount = 100'000;
    fields("amount", amount).InRange(0, kLargestAmount);
    fields("currencyType", currencyType);
    fields("removeMode", removeMode);
}

std::string CurrencyContext::ContextWording() const {
    // Amounts of 0 and 1 take the singular wording, 2 and above the plural.
    return fmt::format(" {} {}", amount, Wording(ConfigFor(currencyType), amount >= 2));
}

// Amounts play no part: a context of 5 matches one of 500 if currency and mode agree.
bool CurrencyContext::IsContextMatching(const GenericContext& other) const {
    const auto* theirs = other.GetCurrentContext<CurrencyContext>();
    if (!theirs)
        return false;
    const bool modesAgree = removeMode == theirs->removeMode || removeMode == CurrencyRemoveMode::Any ||
                            theirs->removeMode == CurrencyRemoveMode::Any;
    // Both sides are resolved first, so two different values that resolve to the same currency
    // match.
    return modesAgree && Currency::Resolve(currencyType) == Currency::Resolve(theirs->currencyType);
}

void StructureContext::Describe(Fields& fields) {
    fields("key", key);
    fields("structureLayer", structureLayer);
    fields("level", level).InRange(0, 1000);
}

std::string StructureContext::ContextWording() const {
    const std::string name = Wording(ConfigFor(structureLayer));
    // Level 1 is the building itself. With the name "Oven", level 1 reads "Build a Oven" and level
    // 3 "Upgrade Oven to Lv 3".
    return level == 1 ? "Build a " + name : fmt::format("Upgrade {} to Lv {}", name, level);
}

bool StructureContext::IsContextMatching(const GenericContext& other) const {
    const auto* theirs = other.GetCurrentContext<StructureContext>();
    if (!theirs)
        return false;
    // Without a key, the other side stands for a whole layer, or with NONE for every structure,
    // and its level is ignored. An empty key on this side has no such effect, so swapping the two
    // can change the answer.
    if (theirs->key.empty())
        return theirs->structureLayer == StructureLayer::NONE || theirs->structureLayer == structureLayer;
    // Any upgrade counts for any other, but building counts only for building.
    return key == theirs->key && (level == theirs->level || (level > 1 && theirs->level > 1));
}

void PlayerContext::Describe(Fields& fields) {
    fields("upgradeKey", upgradeKey);
    fields("level", level).InRange(0, 1000);
    fields("isWorker", isWorker);
}

std::string PlayerContext::ContextWording() const {
    return fmt::format(" {}to Lv {}", upgradeKey.empty() ? "Player" : Wording(ConfigFor(upgradeKey)), level);
}

bool PlayerContext::IsContextMatching(const GenericContext& other) const {
    const auto* theirs = other.GetCurrentContext<PlayerContext>();
    if (!theirs)
        return false;
    // An empty key on either side matches any upgrade, and the levels are not looked at.
    if (upgradeKey.empty() || theirs->upgradeKey.empty())
        return true;
    // This side has to have reached the other's level: level 3 matches 2 but not 4. The test is
    // therefore not symmetric, and callers must keep the sides in order.
    return upgradeKey == theirs->upgradeKey && level >= theirs->level;
}

void CharacterContext::Describe(Fields& fields) {
    fields("characterName", characterName);
}

std::string CharacterContext::ContextWording() const {
    return "Go talk to " + EnumName(characterName);
}

bool CharacterContext::IsContextMatching(const GenericContext& other) const {
    const auto* theirs = other.GetCurrentContext<CharacterContext>();
    return theirs && theirs->characterName == characterName;
}

void GenericContext::Describe(Fields& fields) {
    fields("contextType", contextType);
    fields("m_currencyContext", m_currencyContext);
    fields("m_structureContext", m_structureContext);
    fields("m_playerContext", m_playerContext);
    fields("m_characterContext", m_characterContext);
}

// Other slots may still hold values from content or from an earlier SetContext; the type decides
// which one counts. Null if that slot is empty or the type has none.
const Context* GenericContext::GetCurrentContext() const {
    switch (contextType) {
    case ContextType::Currency:
        return Held(m_currencyContext);
    case ContextType::Structure:
        return Held(m_structureContext);
    case ContextType::Player:
        return Held(m_playerContext);
    case ContextType::Character:
        return Held(m_characterContext);
    default:
        return nullptr;
    }
}

GenericContext& GenericContext::SetContext(const Context& context, ContextType type) {
    contextType = type;
    Store(m_currencyContext, context, type);
    Store(m_structureContext, context, type);
    Store(m_playerContext, context, type);
    Store(m_characterContext, context, type);
    return *this;
}

Ref<ContextInfo> GenericContext::GetContextInfo() const {
    return InfoFor(contextType);
}

// The first kind found settles the result: if its configuration is missing, null is returned and
// no further kind is tried. A currency is resolved before its entry is looked up.
const ContextConfig* GenericContext::GetCurrentContextConfig() const {
    if (const auto* currency = GetCurrentContext<CurrencyContext>())
        return ConfigFor(Currency::Resolve(currency->currencyType));
    if (const auto* structure = GetCurrentContext<StructureContext>())
        return ConfigFor(structure->structureLayer);
    if (const auto* player = GetCurrentContext<PlayerContext>())
        return ConfigFor(player->upgradeKey);
    if (const auto* character = GetCurrentContext<CharacterContext>())
        return ConfigFor(character->characterName);
    return nullptr;
}

} // namespace Zorvik
