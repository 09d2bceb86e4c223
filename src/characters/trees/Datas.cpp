/*
 * Takes blackboard entries from content to the live dictionary in two stages. Reading looks up
 * each entry's kind in a table and appends the key and the variable to two parallel lists;
 * BuildDatas then enters them in the dictionary, which is what the lookups search. Copying a
 * blackboard duplicates only the lists, so a copy needs its own BuildDatas before its authored
 * entries can be found.
 */
#include "characters/trees/Datas.h"

#include "characters/jobs/TaskType.h"
#include "characters/trees/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "world/entities/Entity.h"
#include "world/interaction/AInteractable.h"

#include <fmt/format.h>

namespace Zorvik {

// ToString calls DebugName on the resolved target, so these need the complete types included
// above. Each matches an extern declaration in DataVariable.h, which by itself generates no code.
template class TypedVariable<Ref<Transform>>;
template class TypedVariable<Ref<SceneObject>>;
template class TypedVariable<Ref<Animator>>;
template class TypedVariable<Ref<BehaviourTree>>;
template class TypedVariable<Ref<ParticleSystem>>;
template class TypedVariable<Ref<Entity>>;
template class TypedVariable<Ref<AInteractable>>;

namespace {

struct Kind {
    std::string_view name;
    Datas::Variable (*create)();
};

template <class Variable>
Datas::Variable Create() {
    return std::make_shared<Variable>();
}

// ReadEntry accepts only the names listed here. A kind that is left out can still be stored from
// code, but content cannot write it.
constexpr Kind kKinds[] = {
    {"DataBool", Create<DataBool>},
    {"DataInt", Create<DataInt>},
    {"DataString", Create<DataString>},
    {"DataFloat", Create<DataFloat>},
    {"DataVector2", Create<DataVector2>},
    {"DataVector3", Create<DataVector3>},
    {"DataTransform", Create<DataTransform>},
    {"DataSceneObject", Create<DataSceneObject>},
    {"DataAnimator", Create<DataAnimator>},
    {"DataBehaviourTree", Create<DataBehaviourTree>},
    {"DataParticleSystem", Create<DataParticleSystem>},
    {"DataEntity", Create<DataEntity>},
    {"DataEntityLayer", Create<DataEntityLayer>},
    {"DataAInteractable", Create<DataAInteractable>},
    {"DataCurrencyType", Create<DataCurrencyType>},
    {"DataTaskType", Create<DataTaskType>},
    {"DataTaskTypeList", Create<DataTaskTypeList>},
};

/// Null after a mistake.
Datas::Variable ReadEntry(const DataNode& entry, ContentReader& reader) {
    if (!entry.IsMap() || entry.items.size() != 1) {
        reader.Error(entry, "expected a kind and its value, such as {DataFloat: 2}");
        return nullptr;
    }
    const DataNode& value = entry.items.front();
    const Kind* kind = std::ranges::find(kKinds, value.key, &Kind::name);
    if (kind == std::end(kKinds)) {
        reader.Error(entry, fmt::format("unknown kind of variable '{}'", value.key));
        return nullptr;
    }
    Datas::Variable variable = kind->create();
    // ReadValue, not Read, so that `{DataString: $5}` holds the text `$5`. The new variable has no
    // linked node through which a key could be looked up.
    variable->ReadValue(value, reader);
    return variable;
}

} // namespace

Datas::Datas(const Datas& other) : Object(other) {
    FieldCopier copier;
    CopyAuthoredEntries(other, copier);
}

void Datas::BuildDatas() {
    // The dictionary shares its variables with the list. Setting a value through an entry
    // therefore also changes what a later copy of this blackboard starts from, whereas SetData
    // swaps only the dictionary's pointer.
    for (size_t i = 0; i < std::min(m_variablesKeys.size(), m_variables.size()); ++i)
        m_datas.Add(m_variablesKeys[i], m_variables[i]);
    m_builtData = true;
}

void Datas::AddData(std::string key, Variable value) {
    if (HasData(key))
        throw std::invalid_argument(fmt::format("The blackboard already has '{}'.", key));
    m_datas.Add(std::move(key), std::move(value));
}

void Datas::AddDatas(const Datas& other) {
    for (const auto& [key, variable] : other.m_datas)
        m_datas.Add(key, variable);
}

DataVariable* Datas::Find(std::string_view key) const {
    const Variable* variable = m_datas.Find(key);
    return variable ? variable->get() : nullptr;
}

void Datas::CopyAuthoredEntries(const Datas& original, FieldCopier& copier) {
    m_variablesKeys = original.m_variablesKeys;
    m_variables.clear();
    // CreateLike has to come first: the typed CopyFrom casts the original to its own type without
    // a check, so both sides must be of the same kind.
    for (const Variable& variable : original.m_variables)
        m_variables.emplace_back(variable->CreateLike())->CopyFrom(*variable, copier);
}

void FieldTraits<Datas>::Read(Datas& datas, const DataNode& node, ContentReader& reader) {
    if (!reader.Expect(node, DataNode::Kind::Map))
        return;
    for (const DataNode& entry : node.items) {
        // A faulty entry adds neither key nor variable, which keeps the two lists in step by
        // index.
        if (Datas::Variable variable = ReadEntry(entry, reader)) {
            datas.m_variablesKeys.push_back(entry.key);
            datas.m_variables.push_back(std::move(variable));
        }
    }
}

} // namespace Zorvik
