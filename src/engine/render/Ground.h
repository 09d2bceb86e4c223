#pragma once

#include "engine/base/Color.h"
#include "engine/render/Region.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Zorvik {

class GroundSurface;
struct View;

/// `Land` rises out of water; a ground whose first area is `Land` is otherwise sea.
enum class GroundPaint { None, Grass, Sand, Soil, Land, Water };

struct GroundArea {
    void Describe(Fields& fields);
    bool operator==(const GroundArea&) const = default;

    GroundPaint paint = GroundPaint::Sand;
    Region region;
    /// Metres of sand between the grass and the waterline of `Land` or `Water`.
    float beach = 1.2f;
    /// How far the edge strays from the drawn one; 1 is a hand's breadth or so.
    float wobble = 1;
    /// Metres added all round.
    float grow = 0;
};

/// What lies at a point, as metres outside each thing: negative inside, and no more than a few metres either way.
struct GroundSample {
    /// How far down the bank it is: 0 on flat land, 1 at the water.
    float Descent() const;

    float sand;
    float soil;
    float water;
};

struct GroundColors {
    void Describe(Fields& fields);

    Color grass = Color::FromRgb(0x8FD14F);
    Color darkGrass = Color::FromRgb(0x7CC447);
    Color sand = Color::FromRgb(0xF6DCA0);
    Color soil = Color::FromRgb(0x9A5F3C);
    Color shallow = Color::FromRgb(0x72E0DC);
    Color deep = Color::FromRgb(0x2BA9E0);
};

/// The painted land and water of a world, and the shadows on them. Land is flat at its object's height; over its last
/// metre it slopes down to "Global_WaterLevel". The object may be moved, but not turned or scaled. A
/// GroundCollider beside it gives it its coast and rivers.
class Ground : public Component {
public:
    static constexpr float kBankWidth = 1;

    Ground();
    ~Ground() override;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// At a point of the world, patches aside. Needs no window.
    GroundSample Sample(Vec3 point) const;
    /// The x and z that are painted. The edges stretch on to the horizon.
    Rect WorldArea() const;

    /// Paints and shades what the view is about to show. Unless `isStill`, shadows catch up over a few frames.
    void Prepare(const View& view, bool isStill);
    void Draw(const View& view);
    void InvalidateShadows(const Rect& area);

    GroundColors colors;

protected:
    void OnLink() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 m_size{96};
    std::vector<GroundArea> m_authoredAreas;
    /// The beaches along the collider's outlines and along its holes.
    float m_beach = 1.6f;
    float m_riverBeach = 0.7f;
    /// The collider's land and water, then the authored areas.
    std::vector<GroundArea> m_areas;
    std::unique_ptr<GroundSurface> m_surface;
};

/// A rounded rectangle that goes with its object. Nothing is scattered on it, even while the object is off, and while
/// it is on it can paint the ground: the yard under a building.
class GroundPatch : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the world's x and z. It follows the object's position and yaw, not its scale.
    const GroundArea& Area();

    GroundPaint paint = GroundPaint::None;
    Vec2 size{3};
    float round = 1.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GroundArea m_area;
    std::optional<uint32_t> m_revision;
};

/// Smooth noise from 0 to 1, with bumps about a unit apart.
float GroundNoise(Vec2 point);
/// Lays an area over what is there. `point` is in the area's own x and z.
void PaintOver(GroundSample& sample, const GroundArea& area, Vec2 point);

} // namespace Zorvik
