/*
 * Holds what the forge needs to know about a displayed tool: its type, the currency it farms and
 * whether it is unlocked.
 */
#pragma once

#include "core/economy/CurrencyType.h"
#include "world/interaction/AInteractable.h"
#include "world/visuals/Tool.h"

namespace Zorvik {

/// A tool on display at the forge, until a level that gives it is bought.
class ToolUnlockerInteractable : public AInteractable {
public:
    void Describe(Fields& fields) override;

    // Empty because ToolFactoryUpgrade hands the tool over itself.
    void Interact(InteractData&) override {}
    bool InteractPredicate(Entity& entity) override { return EntityInteractPrediction(entity) && m_isUnlocked; }
    bool EntityInteractPrediction(Entity&) override { return true; }

    Tool::Type ToolType() const { return m_tool; }
    CurrencyType CurrencyToFarmWithTool() const { return m_currencyToFarmWithTool; }
    const Ref<Transform>& ToolTRS() const { return m_toolTRS; }
    bool IsUnlocked() const { return m_isUnlocked; }
    // Changes the flag only; hiding the object is left to the caller.
    void SetIsUnlocked(bool isUnlocked) { m_isUnlocked = isUnlocked; }

protected:
    void OnCreate() override { Init(); }

private:
    Tool::Type m_tool = Tool::Type::None;
    CurrencyType m_currencyToFarmWithTool = CurrencyType::Unknown;
    Ref<Transform> m_toolTRS;
    // Tells ToolFactoryUpgrade whether a bought level brings a new tool or improves one already
    // owned.
    bool m_isUnlocked = false;
};

} // namespace Zorvik
