#pragma once

#include "core/save/SerializableDictionary.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

enum class ShaderPropertyType { Color, Vector, Float, Range };
/// Whose shared values an override is held against: each renderer's own, or those of the component's `material`.
enum class PropertyBlockReference { First, Self };

struct SerializedPropertyValue {
    void Describe(Fields& fields);
    /// The value of its type, as a renderer holds it.
    Vec4 Packed() const;
    void Unpack(Vec4 packed);

    ShaderPropertyType type = ShaderPropertyType::Float;
    float floatValue = 0;
    Color colorValue;
    Vec4 vectorValue;
    /// It differs from the shared value, and has to be applied.
    bool hasChanged = false;
};

/// Gives some renderers shader values of their own, by name, without costing them their batching. Left empty in
/// content, it takes the renderers on and below its object, and every property that they offer.
class InstancedRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// A name that is not in the table is logged; it reads as zero, sets nothing and gives no tween.
    Color GetColor(std::string_view name) const { return Color::FromVec4(GetVector(name)); }
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    /// The same, and before the component is created it keeps the value for then.
    void PresetFloat(std::string_view name, float value);
    /// `Tween::KillAll(component)` stops these.
    Tween DOFloat(float to, std::string_view name, float duration) { return TweenTo(to, name, duration); }
    Tween DOColor(Color to, std::string_view name, float duration) { return TweenTo(to, name, duration); }
    void ResetProperty(std::string_view name);
    void ResetAllProperty();

    /// A renderer that joins gets a value when that is next set.
    void AttachRenderers(const std::vector<Ref<Renderer>>& renderers);
    void AddRenderers(const std::vector<Ref<Renderer>>& renderers);
    void RemoveRenderers(const std::vector<Ref<Renderer>>& renderers);
    /// The first renderer, whose shared values stand for all.
    Ref<Renderer> material() const { return attachedRenderer.empty() ? Ref<Renderer>() : attachedRenderer.front(); }

    /// Whether a property of the material is offered for overriding, and under which heading.
    bool ShouldDrawProperty(size_t index, std::string& header) const;
    /// Copies a shared value into the table; false if the name is there already.
    bool AddSerializedProperty(size_t index, const Renderer& source);
    /// Keeps only the entries that have changed.
    void ClearSerializedProperty();
    /// The entries that differ from the shared values. Those that are no property any more leave the table.
    PropertyBlock GetMaterialPropertyBlockWithoutEmpty(const Renderer& renderer);
    /// Gives each renderer just that block.
    void OnUndo();

    PropertyBlockReference reference = PropertyBlockReference::First;
    SerializableDictionary<std::string, SerializedPropertyValue> serializedPropertyValues;

protected:
    void OnLink() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Logs the name if it is not in the table.
    bool Knows(std::string_view name) const;
    Tween TweenTo(TweenValue to, std::string_view name, float duration);
    void RemoveEntries(const auto& isUnwanted);

    std::vector<Ref<Renderer>> attachedRenderer;
    /// Whether the table has been applied, which setting has to wait for.
    bool m_hasPropertyBlock = false;
};

} // namespace Zorvik
