#include "playtest/Eyes.h"

#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Veil.h"
#include "playtest/Survey.h"
#include "progression/chunks/ChunkElements.h"
#include "progression/guidance/DirectionalLine.h"
#include "progression/guidance/IndicatorArrows.h"
#include "progression/guidance/LineMarkers.h"
#include "progression/guidance/TaskManager.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/PaddockManager.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/widgets/RawImgScroll.h"
#include "world/entities/Entity.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/map/Map.h"

namespace Zorvik::Eyes {
namespace {

/// Below this, what is drawn over the world lets it show through.
constexpr float kOpaque = 0.5f;
/// A shape smaller than this, in pixels or in its own scale, is too small to be seen.
constexpr float kLeastArea = 4;
constexpr float kLeastScale = 0.2f;
/// Draws of a point before the hand gives up on a thing that is mostly covered.
constexpr int kTries = 40;
/// How many levels above a place its marking is looked for, and how far from it the marking may lie.
constexpr int kDeepestPlace = 1;
constexpr float kMarkingReach = 1.2f;

/// Between these heights above the ground, in metres, what is drawn stands in the farmer's way: from what he steps over
/// to his hips, below the crowns of trees. Further than a stride from where a thing stands, what is drawn belongs to
/// something else.
constexpr float kKnee = 0.15f;
constexpr float kHip = 0.6f;
constexpr float kStride = 0.5f;
/// How high a person looks at the farmer to see how wide his legs are, and how wide he is with his arms.
constexpr float kShin = 0.3f;
constexpr float kWaist = 0.4f;
/// Metres; a footprint no smaller than this is still there.
constexpr float kLeastExtent = 0.01f;

/// One graphic of the screen's interface as it is painted.
struct Painted {
    Ref<Graphic> graphic;
    float opacity = 1;
    /// Where the masks above it let it show, in pixels.
    Rect clip;
};

Rect Everywhere() {
    return {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
}

Rect Intersect(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The bounds on the screen of a rectangle of the interface; absent if part of it cannot be placed.
std::optional<Rect> ScreenBounds(const RectTransform& rect) {
    const Rect local = rect.LocalRect();
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const std::optional<Vec2> pixel = rect.LocalToScreen(corner);
        if (!pixel)
            return std::nullopt;
        bounds = {glm::min(bounds.min, *pixel), glm::max(bounds.max, *pixel)};
    }
    return bounds;
}

/// Whether a kind of graphic paints: a bare graphic, such as the sheet that takes the stick's drags, is only a hit
/// area.
bool Paints(const Graphic& graphic) {
    return dynamic_cast<const Image*>(&graphic) || dynamic_cast<const Text*>(&graphic) ||
           dynamic_cast<const RawImage*>(&graphic);
}

/// A veil dims what is under it, and a hole in it shows what is there: neither hides anything.
bool Hides(const Painted& painted) {
    return painted.opacity >= kOpaque && !dynamic_cast<const Veil*>(&*painted.graphic) &&
           !dynamic_cast<const VeilHole*>(&*painted.graphic);
}

bool Covers(const Painted& painted, Vec2 pixel) {
    if (!painted.clip.Contains(pixel))
        return false;
    const RectTransform& rect = painted.graphic->GetRect();
    const std::optional<Vec2> local = rect.ScreenToLocal(pixel);
    return local && rect.LocalRect().Contains(*local) && painted.graphic->Covers(*local);
}

void Walk(const Transform& node, const Canvas& layer, float opacity, Rect clip, std::vector<Painted>& painted) {
    const SceneObject& object = node.GetObject();
    if (!object.IsActiveInHierarchy())
        return;
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled() || (&*canvas != &layer && canvas->overrideSorting))
            return;
    }
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>())
        opacity *= group->alpha;
    if (opacity < 0.01f)
        return;
    if (const Ref<Mask> mask = object.GetComponent<Mask>(); mask && mask->IsEnabled()) {
        if (const std::optional<Rect> bounds = ScreenBounds(mask->GetRect()))
            clip = Intersect(clip, *bounds);
    }
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled() && Paints(*graphic))
            painted.push_back({graphic, opacity * graphic->color.a * graphic->renderAlpha, clip});
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Walk(node.Child(i), layer, opacity, clip, painted);
}

/// The screen's interface as it is painted this frame, from back to front.
const std::vector<Painted>& ScreenPaint() {
    struct Memory {
        int frame = -1;
        std::vector<Painted> painted;
    };
    static Static<Memory> memory;
    if (memory->frame == Time::FrameCount())
        return memory->painted;
    memory->frame = Time::FrameCount();
    memory->painted.clear();
    for (const CanvasSystem::Layer& layer : CanvasSystem::Get().Layers(nullptr))
        Walk(layer.canvas->GetTransform(), *layer.canvas, 1, Everywhere(), memory->painted);
    return memory->painted;
}

const Painted* FrontmostAt(Vec2 pixel) {
    const std::vector<Painted>& painted = ScreenPaint();
    for (auto entry = painted.rbegin(); entry != painted.rend(); ++entry) {
        if (entry->graphic && Hides(*entry) && Covers(*entry, pixel))
            return &*entry;
    }
    return nullptr;
}

bool IsOnScreen(Vec2 pixel) {
    return Rect{{1, 1}, Vec2(Screen::size()) - 1.0f}.Contains(pixel);
}

float QuadArea(const Rect& local, const RectTransform& rect) {
    const std::optional<Vec2> a = rect.LocalToScreen(local.min);
    const std::optional<Vec2> b = rect.LocalToScreen({local.max.x, local.min.y});
    const std::optional<Vec2> c = rect.LocalToScreen({local.min.x, local.max.y});
    if (!a || !b || !c)
        return 0;
    const Vec2 u = *b - *a;
    const Vec2 v = *c - *a;
    return std::abs(u.x * v.y - u.y * v.x);
}

/// The graphics that an object draws, and the area of each on the screen.
std::vector<std::pair<Ref<Graphic>, float>> DrawnParts(const SceneObject& object) {
    std::vector<std::pair<Ref<Graphic>, float>> parts;
    if (!object.IsActiveInHierarchy())
        return parts;
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        if (!IsDrawn(*graphic))
            continue;
        const RectTransform& rect = graphic->GetRect();
        if (const float area = QuadArea(rect.LocalRect(), rect); area >= kLeastArea)
            parts.emplace_back(graphic, area);
    }
    return parts;
}

/// How full the gauges that an object draws are, added up. A gauge is a picture drawn in part, cut by its fill amount,
/// or for a round end, by where its rectangle ends across the bar; a full one stands for any other picture, unless its
/// stripes run to show it at work.
float GaugesOn(const SceneObject& object) {
    float filled = 0;
    for (const auto& [part, area] : DrawnParts(object)) {
        const Image* image = dynamic_cast<const Image*>(&*part);
        const RectTransform& rect = part->GetRect();
        if (image && image->fillAmount < 1)
            filled += image->fillAmount;
        else if (image && rect.AnchorMin().x == 0 && rect.AnchorMax().x < 1)
            filled += rect.AnchorMax().x;
        else if (const Ref<RawImgScroll> stripes = part->GetComponent<RawImgScroll>(); stripes && stripes->IsEnabled())
            filled += 1;
    }
    return filled;
}

/// Whether the pixel of a drawn part can be seen, or something in front hides it there.
bool IsSeen(const SceneObject& object, const Graphic& part, Vec2 pixel) {
    if (!IsOnScreen(pixel))
        return false;
    const Canvas* root = Canvas::RootOf(part.GetObject());
    if (!root || !root->IsOnScreen())
        return !IsUnderInterface(pixel);
    const Painted* front = FrontmostAt(pixel);
    return front && front->graphic->GetTransform().IsChildOf(object.GetTransform());
}

bool IsFlat(const Canvas& canvas) {
    return std::abs(canvas.GetTransform().Forward().y) > 0.9f;
}

Patch PatchOf(const Canvas& canvas) {
    const RectTransform& rect = canvas.GetRect();
    const Rect local = rect.LocalRect();
    const Vec3 corner = rect.TransformPoint(Vec3(local.min, 0));
    return {Ref<Canvas>(&const_cast<Canvas&>(canvas)), corner,
            rect.TransformPoint(Vec3(local.max.x, local.min.y, 0)) - corner,
            rect.TransformPoint(Vec3(local.min.x, local.max.y, 0)) - corner};
}

/// Whether a canvas is a marking: it lies on the ground of the world and draws something.
bool IsOnTheGround(const Canvas& canvas) {
    return canvas.IsEnabled() && canvas.IsRoot() && !canvas.IsOnScreen() && !canvas.faceCamera && IsFlat(canvas) &&
           !DrawnParts(canvas.GetObject()).empty();
}

std::vector<Ref<Canvas>> GroundCanvases() {
    std::vector<Ref<Canvas>> found = Survey::All<Canvas>();
    std::erase_if(found, [](const Ref<Canvas>& canvas) { return !IsOnTheGround(*canvas); });
    return found;
}

/// The canvases on the ground beside one, which together make its marking: a plate and the ribbon that hangs from it.
Marking MarkingAround(const Canvas& canvas, const std::vector<Ref<Canvas>>& ground) {
    constexpr float kBeside = 1;
    const Patch found = PatchOf(canvas);
    Marking marking{found};
    const Ref<Transform> parent = canvas.GetTransform().Parent();
    const Ref<Transform> family = parent ? parent->Parent() : nullptr;
    for (const Ref<Canvas>& other : ground) {
        const Patch patch = PatchOf(*other);
        if (&*other != &canvas && family && other->GetTransform().IsChildOf(*family) &&
            found.DistanceTo(patch.corner + (patch.across + patch.along) / 2.0f) <= kBeside)
            marking.push_back(patch);
    }
    return marking;
}

/// The marking, among some on the ground, that lies nearest to a point, within a reach.
Marking MarkingNearest(const std::vector<Ref<Canvas>>& ground, Vec3 point, float reach) {
    Ref<Canvas> best;
    float bestDistance = reach;
    for (const Ref<Canvas>& canvas : ground) {
        if (const float distance = PatchOf(*canvas).DistanceTo(point); distance <= bestDistance) {
            best = canvas;
            bestDistance = distance;
        }
    }
    return best ? MarkingAround(*best, ground) : Marking{};
}

/// Whether a model stays where it is drawn: it is part of the world, not of someone who walks about or of what he
/// carries. One that is out of sight for the distance is there all the same.
bool StandsStill(const ModelRenderer& renderer) {
    if (!renderer.IsEnabled() || renderer.GetComponentInParent<Rigidbody>(Inactive::Include) ||
        renderer.GetComponentInParent<Entity>(Inactive::Include))
        return false;
    for (const SceneObject* object = &renderer.GetObject(); object; object = object->Parent()) {
        if (!object->IsActive() && !object->GetComponent<AChunkDependentElement>())
            return false;
    }
    return true;
}

/// The points at which the triangles of a model cross the heights of the farmer's legs, or lie between them.
void AddLegHeightPoints(ModelRenderer& renderer, float ground, std::vector<Vec3>& points, float top = kHip) {
    const std::shared_ptr<Mesh>& mesh = renderer.model() ? renderer.model()->GetMesh() : nullptr;
    if (!mesh)
        return;
    const Mat4& pose = renderer.GetTransform().LocalToWorld();
    const float low = ground + kKnee;
    const float high = ground + top;
    for (const std::vector<uint32_t>* list : {&mesh->indices, &mesh->detailIndices}) {
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            std::array<Vec3, 3> corners;
            for (size_t k = 0; k < 3; ++k)
                corners[k] = pose * Vec4(mesh->vertices[(*list)[i + k]].position, 1);
            for (size_t k = 0; k < 3; ++k) {
                const Vec3 a = corners[k];
                const Vec3 b = corners[(k + 1) % 3];
                if (a.y >= low && a.y <= high)
                    points.push_back(a);
                for (const float level : {low, high}) {
                    if ((a.y < level) != (b.y < level))
                        points.push_back(Lerp(a, b, (level - a.y) / (b.y - a.y)));
                }
            }
        }
    }
}

/// The footprint of what is drawn of a thing near where it stands: the smaller of the turned rectangle and the circle
/// around it. Empty if nothing is.
Footprint SeenFootprint(const Footprint& footprint, const std::vector<Vec3>& drawn) {
    const Quat turn = AngleAxis(footprint.yaw, kUp);
    const Quat back = glm::inverse(turn);
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    std::vector<Vec2> near;
    for (const Vec3 point : drawn) {
        const Vec3 local = back * (point - footprint.center);
        const Vec2 flat(local.x, local.z);
        const bool isNear = footprint.isRound ? glm::length(flat) <= footprint.extents.x + kStride
                                              : std::abs(flat.x) <= footprint.extents.x + kStride &&
                                                    std::abs(flat.y) <= footprint.extents.y + kStride;
        if (!isNear)
            continue;
        near.push_back(flat);
        box = {glm::min(box.min, flat), glm::max(box.max, flat)};
    }
    if (near.empty())
        return {};
    const Vec2 middle = box.Center();
    float radius = 0;
    for (const Vec2 point : near)
        radius = std::max(radius, glm::distance(point, middle));
    const Vec3 center = footprint.center + turn * Vec3(middle.x, 0, middle.y);
    const Vec2 extents = glm::max(box.Size() / 2.0f, Vec2(kLeastExtent));
    if (glm::pi<float>() * radius * radius < 4 * extents.x * extents.y)
        return {center, Vec2(radius), 0, true};
    return {center, extents, footprint.yaw, false};
}

/// How far the farmer is drawn from his middle, from his boots up to a height.
float Girth(float ground, float top) {
    const Entity& player = Survey::Player();
    const Vec3 feet = player.GetTransform().Position();
    std::vector<Vec3> drawn;
    for (const Ref<ModelRenderer>& renderer : player.GetComponentsInChildren<ModelRenderer>()) {
        // His body, not what he carries.
        if (renderer->GetComponent<Animator>())
            AddLegHeightPoints(*renderer, ground, drawn, top);
    }
    float girth = 0;
    for (const Vec3 point : drawn)
        girth = std::max(girth, glm::length(Flatten(point - feet)));
    return girth;
}

} // namespace

float Patch::Area() const {
    return glm::length(glm::cross(across, along));
}

bool Patch::Contains(Vec3 point) const {
    constexpr float kRounding = 1e-3f;
    return DistanceTo(point) < kRounding;
}

float Patch::DistanceTo(Vec3 point) const {
    // In the ground's plane: the point's share of each side, then how far outside it lies.
    const Vec2 u(across.x, across.z);
    const Vec2 v(along.x, along.z);
    const Vec2 d(point.x - corner.x, point.z - corner.z);
    const float determinant = u.x * v.y - u.y * v.x;
    if (std::abs(determinant) < 1e-6f)
        return std::numeric_limits<float>::max();
    const Vec2 share((d.x * v.y - d.y * v.x) / determinant, (u.x * d.y - u.y * d.x) / determinant);
    const Vec2 clamped = glm::clamp(share, Vec2(0), Vec2(1));
    return glm::length(d - (u * clamped.x + v * clamped.y));
}

bool IsDrawn(const Graphic& graphic, float leastOpacity) {
    if (!graphic.IsActiveAndEnabled() || !Paints(graphic) || graphic.color.a * graphic.renderAlpha < leastOpacity)
        return false;
    float opacity = 1;
    for (const SceneObject* object = &graphic.GetObject(); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>())
            opacity *= group->alpha;
    }
    return opacity * graphic.color.a * graphic.renderAlpha >= leastOpacity;
}

bool IsUnderInterface(Vec2 pixel) {
    return FrontmostAt(pixel) != nullptr;
}

std::optional<Vec2> PointOn(const SceneObject& object, RandomStream& chance) {
    const std::vector<std::pair<Ref<Graphic>, float>> parts = DrawnParts(object);
    float total = 0;
    for (const auto& part : parts)
        total += part.second;
    for (int attempt = 0; attempt < kTries && total > 0; ++attempt) {
        float pick = chance.Range(0.0f, total);
        auto part = parts.begin();
        while (part + 1 != parts.end() && pick > part->second)
            pick -= (part++)->second;
        const RectTransform& rect = part->first->GetRect();
        const Rect local = rect.LocalRect();
        const Vec2 point = local.min + Vec2(chance.Value(), chance.Value()) * local.Size();
        std::optional<Vec2> pixel = rect.LocalToScreen(point);
        if (pixel && part->first->Covers(point) && IsSeen(object, *part->first, *pixel))
            return pixel;
    }
    return std::nullopt;
}

bool IsOn(const SceneObject& object, Vec2 pixel) {
    return std::ranges::any_of(DrawnParts(object), [&](const auto& part) {
        const RectTransform& rect = part.first->GetRect();
        const std::optional<Vec2> local = rect.ScreenToLocal(pixel);
        return local && rect.LocalRect().Contains(*local);
    });
}

Ref<ZorvikButton> ButtonAt(Vec2 pixel) {
    const std::vector<Painted>& painted = ScreenPaint();
    for (auto entry = painted.rbegin(); entry != painted.rend(); ++entry) {
        if (!entry->graphic || entry->opacity < kOpaque || !Covers(*entry, pixel))
            continue;
        if (const Ref<ZorvikButton> button = entry->graphic->GetComponentInParent<ZorvikButton>())
            return button;
    }
    for (const Ref<ZorvikButton>& button : WorldButtons()) {
        if (IsOn(button->GetObject(), pixel))
            return button;
    }
    return nullptr;
}

Marking MarkingNear(Vec3 point, float reach) {
    return MarkingNearest(GroundCanvases(), point, reach);
}

Marking MarkingOf(const Transform& place) {
    const Transform* level = &place;
    for (int depth = 0; level && depth <= kDeepestPlace; ++depth, level = level->Parent().Get()) {
        std::vector<Ref<Canvas>> own = level->GetComponentsInChildren<Canvas>();
        std::erase_if(own, [](const Ref<Canvas>& canvas) { return !IsOnTheGround(*canvas); });
        if (Marking marking = MarkingNearest(own, place.Position(), kMarkingReach); !marking.empty())
            return marking;
    }
    return {};
}

Vec3 PointOn(const Marking& marking, RandomStream& chance) {
    float total = 0;
    for (const Patch& patch : marking)
        total += patch.Area();
    float pick = chance.Range(0.0f, total);
    auto patch = marking.begin();
    while (patch + 1 != marking.end() && pick > patch->Area())
        pick -= (patch++)->Area();
    return patch->corner + patch->across * chance.Value() + patch->along * chance.Value();
}

bool IsOn(const Marking& marking, Vec3 point) {
    return std::ranges::any_of(marking, [&](const Patch& patch) { return patch.Contains(point); });
}

Guidance ReadGuidance() {
    Guidance seen;
    const Ref<TaskManager> guide = TaskManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (!guide || !camera)
        return seen;
    const Vec3 feet = Survey::Player().GetTransform().Position();
    const auto isVisible = [&](Vec3 point) {
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        return pixel.z > 0 && IsOnScreen(Vec2(pixel)) && !IsUnderInterface(Vec2(pixel));
    };
    // Best the ring that marks the end of the line, on the ground itself.
    for (const Ref<DirectionalLine>& line : guide->GetComponentsInChildren<DirectionalLine>()) {
        const Transform& row = line->GetTransform();
        for (int i = 0; i < row.ChildCount(); ++i) {
            const Transform& part = row.Child(i);
            if (part.GetObject().Name() == "Ring" && part.GetObject().IsActiveInHierarchy() &&
                isVisible(part.Position()))
                seen.pointedAt = Vec3(part.Position().x, feet.y, part.Position().z);
        }
    }
    // Else the ground under the arrow, which may stand higher, over the bubbles there.
    for (const Ref<PointingDownArrow>& arrow : guide->GetComponentsInChildren<PointingDownArrow>()) {
        const Ref<SpriteRenderer> picture = arrow->GetComponentInChildren<SpriteRenderer>();
        if (!seen.pointedAt && picture && picture->IsActiveAndEnabled() &&
            picture->GetTransform().WorldScale().x > kLeastScale && isVisible(picture->GetTransform().Position())) {
            const Vec3 tip = picture->GetTransform().Position();
            seen.pointedAt = Vec3(tip.x, feet.y, tip.z);
        }
    }
    for (const Ref<AroundPlayerArrow>& arrow : guide->GetComponentsInChildren<AroundPlayerArrow>()) {
        const Ref<SpriteRenderer> picture = arrow->GetComponentInChildren<SpriteRenderer>();
        if (picture && picture->IsActiveAndEnabled() && picture->GetTransform().WorldScale().x > kLeastScale)
            seen.heading = Normalized(Flatten(arrow->GetTransform().Forward()));
    }
    for (const Ref<LineMarkers>& row : guide->GetComponentsInChildren<LineMarkers>()) {
        const Transform& markers = row->GetTransform();
        for (int i = 0; i < markers.ChildCount() && !seen.heading; ++i) {
            if (markers.Child(i).GetObject().IsActiveInHierarchy() && markers.Child(i).LocalScale().x > kLeastScale)
                seen.heading = Normalized(Flatten(markers.Forward()));
        }
    }
    return seen;
}

std::vector<Ref<ZorvikButton>> WorldButtons() {
    std::vector<Ref<ZorvikButton>> buttons = Survey::All<ZorvikButton>();
    std::erase_if(buttons, [](const Ref<ZorvikButton>& button) {
        const Canvas* root = Canvas::RootOf(button->GetObject());
        return !root || root->IsOnScreen() || !button->isInteractable() || button->AdButton() ||
               DrawnParts(button->GetObject()).empty();
    });
    std::ranges::stable_sort(buttons, {}, [](const Ref<ZorvikButton>& button) { return Survey::DistanceTo(*button); });
    return buttons;
}

bool IsProgressShown() {
    const Ref<InteractionCircularFill> ring = Survey::Player().GetComponentInChildren<InteractionCircularFill>();
    return ring && !DrawnParts(ring->GetObject()).empty();
}

std::unique_ptr<NavigationMesh> GroundAsSeen(NavigationSurface& surface) {
    const float ground = surface.GetTransform().Position().y;
    struct Drawn {
        Ref<ModelRenderer> renderer;
        Bounds bounds;
    };
    std::vector<Drawn> models;
    for (const Ref<ModelRenderer>& renderer : surface.GetComponentsInChildren<ModelRenderer>(Inactive::Include)) {
        if (!StandsStill(*renderer))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!bounds.empty() && bounds.min.y <= ground + kHip && bounds.max.y >= ground + kKnee)
            models.push_back({renderer, bounds});
    }
    // A person steers the farmer as he is drawn just clear of a thing that stands for good as it is drawn, where the
    // world's own ways keep further off; one that is no wider than the farmer he walks into, to be turned aside round
    // it. Stations he gives the berth that helpers do: people come and go about them.
    const float nearer = std::max(surface.AgentRadius() - Girth(ground, kShin), 0.0f);
    const float slim = Girth(ground, kWaist);
    std::vector<Vec3> drawn;
    return surface.AsSeen([&](const Component& solid, const Footprint& footprint) {
        if (dynamic_cast<const NavigationObstacle*>(&solid))
            return footprint;
        const float reach = std::max(footprint.extents.x, footprint.extents.y) * std::sqrt(2.0f) + kStride;
        drawn.clear();
        for (Drawn& model : models) {
            const Bounds& bounds = model.bounds;
            if (bounds.min.x <= footprint.center.x + reach && bounds.max.x >= footprint.center.x - reach &&
                bounds.min.z <= footprint.center.z + reach && bounds.max.z >= footprint.center.z - reach)
                AddLegHeightPoints(*model.renderer, ground, drawn);
        }
        Footprint seen = SeenFootprint(footprint, drawn);
        if (std::max(seen.extents.x, seen.extents.y) <= slim)
            return Footprint();
        if (!seen.IsEmpty())
            seen.extents = glm::max(seen.extents - nearer, Vec2(kLeastExtent));
        return seen;
    });
}

float GaugesShownAt(const Marking& marking) {
    const Ref<Map> map = Map::Current();
    if (marking.empty() || !marking.front().canvas || !map)
        return 0;
    // The station: the thing that stands in one of the world's groups.
    const SceneObject* station = &marking.front().canvas->GetObject();
    while (station->Parent() && station->Parent()->Parent() && station->Parent()->Parent() != &map->GetObject())
        station = station->Parent();
    if (!station->Parent() || !station->Parent()->Parent())
        return 0;
    float filled = GaugesOn(*station);
    // A pen is at work while the gauges over the animals in it fill.
    if (const Ref<PaddockManager> pen = station->GetComponent<PaddockManager>()) {
        for (const Ref<AnimalInPaddockEM>& animal : Survey::All<AnimalInPaddockEM>()) {
            if (animal->LinkedPaddock() == pen)
                filled += GaugesOn(animal->GetObject());
        }
    }
    return filled;
}

} // namespace Zorvik::Eyes
