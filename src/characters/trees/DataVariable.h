#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/content/Fields.h"
#include "world/entities/EntityLayer.h"

#include <any>
#include <memory>
#include <string>

namespace Zorvik {

class AInteractable;
class Animator;
class BehaviourTree;
class Datas;
class Entity;
class Node;
class ParticleSystem;
class Transform;

/// An entry of a blackboard, or a parameter of a node. It holds a value of its own, or refers to a key on the
/// blackboard of its node. This bare kind has no value: nodes use it to name a key.
class DataVariable {
public:
    DataVariable() = default;
    /// A parameter that refers to a key. Content writes one as `$key`.
    DataVariable(Node* node, std::string key);
    DataVariable(const DataVariable&) = delete;
    DataVariable& operator=(const DataVariable&) = delete;
    virtual ~DataVariable() = default;

    bool useTarget() const { return m_useTarget; }
    const std::string& targetKey() const { return m_targetKey; }
    const Ref<Node>& linkedNode() const { return m_linkedNode; }
    void SetLinkedNode(const Ref<Node>& node) { m_linkedNode = node; }

    /// Empty for an absent reference, and for a bare variable that refers to nothing.
    virtual std::any GetRawValue() const;
    /// The value as the log shows it.
    virtual std::string ToString() const;

    /// Reads a parameter: `$key`, or a value.
    void Read(const DataNode& node, ContentReader& reader);
    /// Reads a value, even one that starts with a dollar sign.
    virtual void ReadValue(const DataNode& node, ContentReader& reader);
    /// Takes over the key and the value of a variable of the same kind, and stays linked to its own node.
    virtual void CopyFrom(const DataVariable& original, FieldCopier& copier);
    /// A new variable of the same kind, with no value yet.
    virtual std::shared_ptr<DataVariable> CreateLike() const { return std::make_shared<DataVariable>(); }

protected:
    /// The entry under the key; null if there is none.
    DataVariable* FindTarget() const;
    void ReplaceTarget(std::shared_ptr<DataVariable> entry) const;
    [[noreturn]] void ThrowMissingTarget() const;

    bool m_useTarget = true;

private:
    std::string m_targetKey;
    Ref<Node> m_linkedNode;
};

/// A value in the form in which content would write it.
std::string DescribeValue(const DataNode& value);

/// A variable with a value of one type. Reading through a key that is absent, or of another kind, throws.
template <class T>
class TypedVariable final : public DataVariable {
public:
    TypedVariable(T value = {}) : m_value(std::move(value)) { m_useTarget = false; }
    /// A parameter that holds a value until content says otherwise: `DataFloat duration{this, 1}`.
    explicit TypedVariable(Node* node, T value = {}) : DataVariable(node, ""), m_value(std::move(value)) {
        m_useTarget = false;
    }

    /// A parameter that refers to a key until content says otherwise.
    static TypedVariable Reference(Node* node, std::string key) { return {node, std::move(key), T{}}; }

    /// Whether Value can be read.
    bool HasValue() const { return !m_useTarget || Target(); }

    const T& Value() const {
        if (!m_useTarget)
            return m_value;
        const TypedVariable* target = Target();
        if (!target)
            ThrowMissingTarget();
        return target->Value();
    }

    /// A reference writes through to its entry, and replaces one that is absent or of another kind.
    void SetValue(T value) {
        if (!m_useTarget)
            m_value = std::move(value);
        else if (TypedVariable* target = Target())
            target->SetValue(std::move(value));
        else
            ReplaceTarget(std::make_shared<TypedVariable>(std::move(value)));
    }

    std::any GetRawValue() const override {
        if constexpr (kIsReference) {
            if (!Value())
                return {};
        }
        return Value();
    }

    std::string ToString() const override {
        if constexpr (kIsReference)
            return Value() ? Value().Id().Resolve()->DebugName() : "";
        else
            return DescribeValue(WriteField(Value()));
    }

    void ReadValue(const DataNode& node, ContentReader& reader) override;
    void CopyFrom(const DataVariable& original, FieldCopier& copier) override;
    std::shared_ptr<DataVariable> CreateLike() const override { return std::make_shared<TypedVariable>(); }

private:
    static constexpr bool kIsReference = requires(T value) { value.Id(); };

    TypedVariable(Node* node, std::string key, T value) : DataVariable(node, std::move(key)), m_value(value) {}

    TypedVariable* Target() const { return dynamic_cast<TypedVariable*>(FindTarget()); }

    T m_value;
};

template <class T>
void TypedVariable<T>::ReadValue(const DataNode& node, ContentReader& reader) {
    m_useTarget = false;
    reader.Read(m_value, node);
}

template <class T>
void TypedVariable<T>::CopyFrom(const DataVariable& original, FieldCopier& copier) {
    DataVariable::CopyFrom(original, copier);
    copier.Copy(static_cast<const TypedVariable&>(original).m_value, m_value);
}

using DataBool = TypedVariable<bool>;
using DataInt = TypedVariable<int>;
using DataString = TypedVariable<std::string>;
using DataFloat = TypedVariable<float>;
using DataVector2 = TypedVariable<Vec2>;
using DataVector3 = TypedVariable<Vec3>;
using DataTransform = TypedVariable<Ref<Transform>>;
using DataSceneObject = TypedVariable<Ref<SceneObject>>;
using DataAnimator = TypedVariable<Ref<Animator>>;
using DataBehaviourTree = TypedVariable<Ref<BehaviourTree>>;
using DataParticleSystem = TypedVariable<Ref<ParticleSystem>>;
using DataEntity = TypedVariable<Ref<Entity>>;
using DataEntityLayer = TypedVariable<EntityLayer>;
using DataAInteractable = TypedVariable<Ref<AInteractable>>;
using DataCurrencyType = TypedVariable<CurrencyType>;

// Compiled once, beside the table of kinds, so that naming one of these needs no header of its target.
extern template class TypedVariable<Ref<Transform>>;
extern template class TypedVariable<Ref<SceneObject>>;
extern template class TypedVariable<Ref<Animator>>;
extern template class TypedVariable<Ref<BehaviourTree>>;
extern template class TypedVariable<Ref<ParticleSystem>>;
extern template class TypedVariable<Ref<Entity>>;
extern template class TypedVariable<Ref<AInteractable>>;

template <std::derived_from<DataVariable> Variable>
struct FieldTraits<Variable> {
    static void Read(Variable& value, const DataNode& node, ContentReader& reader) { value.Read(node, reader); }
    static void Copy(const Variable& from, Variable& to, FieldCopier& copier) { to.CopyFrom(from, copier); }
};

} // namespace Zorvik
