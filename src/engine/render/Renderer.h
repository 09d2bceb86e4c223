#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/Bounds.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace Zorvik {

class DrawList;
struct View;

/// Values by property name. A float is kept in x.
using PropertyBlock = OrderedMap<std::string, Vec4>;

/// Anything that cameras draw in the world. It shows while it is enabled.
class Renderer : public Component {
public:
    /// The properties that this kind of renderer reads.
    virtual std::span<const ShaderProperty> Properties() const { return {}; }
    /// The shader variants that it is drawn with.
    virtual std::span<const std::string_view> Keywords() const { return {}; }
    /// What a property is without an override; nothing for a name that is not one.
    virtual std::optional<Vec4> SharedValue(std::string_view /*name*/) const { return std::nullopt; }
    /// The override if there is one, else the shared value, else zero.
    Vec4 Value(std::string_view name) const;

    virtual Bounds WorldBounds() = 0;
    /// Adds whatever of it the view can see.
    virtual void Submit(DrawList& list, const View& view) = 0;
    /// Called once in each drawn frame, to report changes to the shadow mask. `isAtRest` skips the wait for things to
    /// settle.
    virtual void TrackShadow(bool /*isAtRest*/) {}
    /// Adds what it has in the shadow mask within an area.
    virtual void SubmitShadow(DrawList& /*list*/, const Rect& /*area*/) {}

    /// This renderer's own values: `overrides["_Brightness"] = Vec4(0.25f)`.
    PropertyBlock overrides;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    size_t m_sceneIndex = 0;
};

} // namespace Zorvik
