/*
 * Keeps a table of named shader values and writes them as overrides to the attached renderers.
 * OnLink fills an empty table from the first renderer's shared values, and OnCreate raises
 * m_hasPropertyBlock and applies the entries marked as changed. From then on colours, floats,
 * tweens and resets go through SetVector, which updates the table and the renderers together, with
 * Vec4 as the common form of each type. OnUndo works the other way and rebuilds each renderer's
 * overrides from the table.
 */
#include "world/visuals/InstancedRenderer.h"

#include "engine/Essentials.h"

namespace Zorvik {
namespace {

/// Squared; colours and vectors that are closer count as equal.
constexpr float kSameDistance = 1e-10f;

bool IsNumber(ShaderPropertyType type) {
    return type == ShaderPropertyType::Float || type == ShaderPropertyType::Range;
}

// Numbers are compared exactly, and by x alone since Packed repeats them. For the rest the squared
// length of the gap decides: a gap of 0.001 in one channel gives 1e-6 and counts as different,
// while 0.000001 gives 1e-12 and does not.
bool Differs(const SerializedPropertyValue& entry, Vec4 shared) {
    const Vec4 gap = entry.Packed() - shared;
    return IsNumber(entry.type) ? gap.x != 0 : glm::dot(gap, gap) >= kSameDistance;
}

} // namespace

void SerializedPropertyValue::Describe(Fields& fields) {
    fields("type", type);
    fields("floatValue", floatValue);
    fields("colorValue", colorValue);
    fields("vectorValue", vectorValue);
    fields("hasChanged", hasChanged);
}

// A number fills all four channels, so 0.5 becomes (0.5, 0.5, 0.5, 0.5), and Unpack gets it back
// from x.
Vec4 SerializedPropertyValue::Packed() const {
    if (IsNumber(type))
        return Vec4(floatValue);
    return type == ShaderPropertyType::Color ? colorValue.ToVec4() : vectorValue;
}

void SerializedPropertyValue::Unpack(Vec4 packed) {
    if (IsNumber(type))
        floatValue = packed.x;
    else if (type == ShaderPropertyType::Color)
        colorValue = Color::FromVec4(packed);
    else
        vectorValue = packed;
}

void InstancedRenderer::Describe(Fields& fields) {
    fields("reference", reference);
    fields("serializedPropertyValues", serializedPropertyValues);
    fields("attachedRenderer", attachedRenderer);
}

Vec4 InstancedRenderer::GetVector(std::string_view name) const {
    return Knows(name) ? serializedPropertyValues.At(name).Packed() : Vec4(0);
}

void InstancedRenderer::SetVector(std::string_view name, Vec4 value) {
    // Before OnCreate nothing is stored either; PresetFloat is the way to leave a value for then.
    if (!m_hasPropertyBlock) {
        Log::Error(this, "Property block is null");
        return;
    }
    if (!Knows(name))
        return;
    SerializedPropertyValue& entry = serializedPropertyValues.At(name);
    entry.Unpack(value);
    entry.hasChanged = true;
    for (const Ref<Renderer>& renderer : attachedRenderer) {
        if (renderer)
            renderer->overrides[std::string(name)] = value;
    }
}

void InstancedRenderer::PresetFloat(std::string_view name, float value) {
    if (m_hasPropertyBlock) {
        SetFloat(name, value);
    } else if (Knows(name)) {
        // Writes the table only. The mark makes OnCreate pass the value on to the renderers.
        SerializedPropertyValue& entry = serializedPropertyValues.At(name);
        entry.floatValue = value;
        entry.hasChanged = true;
    }
}

// A property without a shared value goes to zero, and without a material nothing happens. The
// reset is itself an override, so the entry ends up marked as changed.
void InstancedRenderer::ResetProperty(std::string_view name) {
    if (material())
        SetVector(name, material()->SharedValue(name).value_or(Vec4(0)));
}

void InstancedRenderer::ResetAllProperty() {
    for (const auto& [name, entry] : serializedPropertyValues)
        ResetProperty(name);
}

void InstancedRenderer::AttachRenderers(const std::vector<Ref<Renderer>>& renderers) {
    attachedRenderer = renderers;
    std::erase(attachedRenderer, nullptr);
}

void InstancedRenderer::AddRenderers(const std::vector<Ref<Renderer>>& renderers) {
    // Appends the list as given, nulls and repeats included. The loops that write to renderers
    // test each one before use.
    attachedRenderer.insert(attachedRenderer.end(), renderers.begin(), renderers.end());
}

void InstancedRenderer::RemoveRenderers(const std::vector<Ref<Renderer>>& renderers) {
    std::erase_if(attachedRenderer, [&](const Ref<Renderer>& renderer) { return Contains(renderers, renderer); });
}

bool InstancedRenderer::ShouldDrawProperty(size_t index, std::string& header) const {
    const Ref<Renderer> source = material();
    return source && index < source->Properties().size() &&
           IsOffered(source->Properties()[index], source->Keywords(), header);
}

bool InstancedRenderer::AddSerializedProperty(size_t index, const Renderer& source) {
    const ShaderProperty& property = source.Properties()[index];
    SerializedPropertyValue entry;
    // The type has to be set before Unpack, which chooses the field to fill by it. What is not a
    // colour is stored as a float and keeps only x.
    entry.type = property.isColor ? ShaderPropertyType::Color : ShaderPropertyType::Float;
    entry.Unpack(source.SharedValue(property.name).value_or(Vec4(0)));
    return serializedPropertyValues.Add(std::string(property.name), entry);
}

void InstancedRenderer::RemoveEntries(const auto& isUnwanted) {
    // Walks a copy of the table, because removing from the one being walked would upset the loop
    // and destroy the name in use.
    for (const auto& [name, entry] : SerializableDictionary(serializedPropertyValues)) {
        if (isUnwanted(name, entry))
            serializedPropertyValues.Remove(name);
    }
}

void InstancedRenderer::ClearSerializedProperty() {
    RemoveEntries([](const std::string&, const SerializedPropertyValue& entry) { return !entry.hasChanged; });
}

PropertyBlock InstancedRenderer::GetMaterialPropertyBlockWithoutEmpty(const Renderer& renderer) {
    // Self without a first renderer falls back to the renderer passed in.
    const Renderer& source = reference == PropertyBlockReference::Self && material() ? *material() : renderer;
    // This has to come before the loop, which reads each shared value without testing that there
    // is one.
    RemoveEntries([&](const std::string& name, const SerializedPropertyValue&) { return !source.SharedValue(name); });
    PropertyBlock block;
    for (const auto& [name, entry] : serializedPropertyValues) {
        if (Differs(entry, *source.SharedValue(name)))
            block.Add(name, entry.Packed());
    }
    return block;
}

void InstancedRenderer::OnUndo() {
    for (const Ref<Renderer>& renderer : attachedRenderer) {
        if (renderer)
            renderer->overrides = GetMaterialPropertyBlockWithoutEmpty(*renderer);
    }
}

void InstancedRenderer::OnLink() {
    if (attachedRenderer.empty())
        attachedRenderer = GetComponentsInChildren<Renderer>(Inactive::Include);
    // A table that already has entries is left alone, so properties picked in content are not
    // added to here.
    if (!material() || !serializedPropertyValues.empty())
        return;
    std::string header;
    for (size_t i = 0; i < material()->Properties().size(); ++i) {
        if (ShouldDrawProperty(i, header))
            AddSerializedProperty(i, *material());
    }
}

void InstancedRenderer::OnCreate() {
    // Raised before the loop, since SetVector refuses to work without it.
    m_hasPropertyBlock = true;
    for (const auto& [name, entry] : serializedPropertyValues) {
        if (entry.hasChanged)
            SetVector(name, entry.Packed());
    }
}

void InstancedRenderer::OnDestroy() {
    for (const Ref<Renderer>& renderer : attachedRenderer) {
        if (renderer)
            renderer->overrides.clear();
    }
}

bool InstancedRenderer::Knows(std::string_view name) const {
    if (serializedPropertyValues.Contains(name))
        return true;
    Log::Error(this, "Property {} is not serialized on this instanced renderer ({})", name, Name());
    return false;
}

Tween InstancedRenderer::TweenTo(TweenValue to, std::string_view name, float duration) {
    if (!Knows(name))
        return {};
    // The tween outlives this call, and the view may not, so both lambdas hold their own copy of
    // the name.
    const std::string key(name);
    return Tween::To(
        this, [this, key] { return GetVector(key); }, [this, key](Vec4 value) { SetVector(key, value); }, to.channels,
        duration);
}

} // namespace Zorvik
