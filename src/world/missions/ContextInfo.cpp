/*
 * Binds the words and icons of missions to the field names used in content. A library maps each
 * context type to an asset, and that asset holds a ContextConfig per currency, structure layer,
 * upgrade key or character. The strings here must match the content, so renaming one means
 * changing both.
 */
#include "world/missions/ContextInfo.h"

#include "engine/ui/Sprite.h"

namespace Zorvik {

void ContextConfig::Describe(Fields& fields) {
    fields("wording", wording);
    fields("pluralWording", pluralWording);
    fields("key", key);
    fields("icon", icon);
    fields("iconOutline", iconOutline);
}

void CurrencyContextInfo::Describe(Fields& fields) {
    fields("currencyContextConfig", currencyContextConfig);
}

void CurrencyContextInfo::InitCurrency() {
    for (const CurrencyType type : EnumValues<CurrencyType>())
        currencyContextConfig.Add(type, {});
}

void StructureContextInfo::Describe(Fields& fields) {
    fields("structureContextConfig", structureContextConfig);
}

void PlayerContextInfo::Describe(Fields& fields) {
    fields("playerContextConfig", playerContextConfig);
    fields("workerContextConfig", workerContextConfig);
}

void CharacterContextInfo::Describe(Fields& fields) {
    fields("characterContextConfig", characterContextConfig);
}

// An entry with no asset would give its context type neither words nor icons, so this field is
// declared with Required, unlike the others here.
void GenericContextInfo::Describe(Fields& fields) {
    fields.Required("contextInfo", contextInfo);
}

void ContextInfoLibrairy::Describe(Fields& fields) {
    fields("contextConfigDictionary", contextConfigDictionary);
}

} // namespace Zorvik
