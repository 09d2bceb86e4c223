#pragma once

#include "characters/jobs/TaskNodes.h"
#include "characters/jobs/TaskType.h"
#include "world/interaction/InteractableManager.h"

namespace Zorvik {

/// Asks the registry for a job that fits the helper, and stores it. When there is none it fails, and the job that was
/// stored before stays.
class TaskPickerNode : public EntityNode {
public:
    void Describe(Fields& fields) override;

protected:
    using Task = InteractableManager::Task;

    State OnUpdate() final;
    virtual Task Pick(const InteractableManager& registry, Entity& worker) const = 0;

private:
    DataVariable m_storeTo{this, kTaskKey};
};

/// Asks the registry a question about the stations that admit the helper.
class StationCheckNode : public EntityNode {
protected:
    State OnUpdate() final;
    virtual bool Ask(const InteractableManager& registry, Entity& worker) const = 0;
};

/// Makes a picker or a check be about one good.
template <class Base>
class AboutGood : public Base {
public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields.Required("m_currencyType", m_currencyType);
    }

protected:
    CurrencyType Good() const { return m_currencyType.Value(); }

private:
    DataCurrencyType m_currencyType{this, CurrencyType::Unknown};
};

/// The same for converters, which can be told apart by their other inputs.
template <class Base>
class AboutInput : public AboutGood<Base> {
public:
    void Describe(Fields& fields) override {
        AboutGood<Base>::Describe(fields);
        fields("m_matchInput", m_matchInput);
        fields("m_inputsToMatch", m_inputsToMatch);
    }

protected:
    InteractableManager::Pattern Pattern() const {
        return m_matchInput ? m_inputsToMatch : InteractableManager::Pattern();
    }

private:
    bool m_matchInput = false;
    std::vector<CurrencyType> m_inputsToMatch;
};

} // namespace Zorvik
