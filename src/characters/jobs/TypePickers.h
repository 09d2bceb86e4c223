#pragma once

#include "characters/jobs/RegistryNodes.h"

namespace Zorvik {

/// Any job at all: one by chance, or the first that was registered.
class GetAvailableTaskNode final : public TaskPickerNode {
public:
    void Describe(Fields& fields) override;

protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override;

private:
    bool m_searchRandomly = true;
};

/// A job of one kind.
class GetTaskFromTypeNode : public TaskPickerNode {
public:
    void Describe(Fields& fields) override;

protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override;

    DataTaskType m_taskType{this};
};

/// The same, in a zone that admits all of some roles, and not all of the blacklist.
class GetTaskFromTypeAndEntityLayerNode final : public GetTaskFromTypeNode {
public:
    void Describe(Fields& fields) override;

protected:
    Task Pick(const InteractableManager& registry, Entity& worker) const override;

private:
    DataEntityLayer m_entityLayer{this};
    DataEntityLayer m_entityLayerBlacklist{this};
};

/// A job of one of several kinds, which are tried in order, or from a random start.
class GetTaskFromTypeListNode final : public TaskPickerNode {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    Task Pick(const InteractableManager& registry, Entity& worker) const override;

private:
    DataTaskTypeList m_taskType{this};
    DataBool m_fetchRandomly{this, true};
    std::vector<std::type_index> m_taskTypeList;
};

} // namespace Zorvik
