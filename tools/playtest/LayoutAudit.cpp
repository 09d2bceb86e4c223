#include "playtest/LayoutAudit.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "ui/buttons/ZorvikButton.h"

#include <ranges>
#include <typeinfo>

namespace Zorvik {
namespace {

/// Pixels of overlap or of cut that nobody notices: outlines, edge smoothing, a bounce.
constexpr float kSlack = 3;
/// Things fainter than this are on their way in or out.
constexpr float kFaint = 0.3f;
/// What is at least this opaque hides what is under it.
constexpr float kSolid = 0.9f;
/// A graphic of the interface at least this share of the screen is a backdrop, not something in the way.
constexpr float kBackdrop = 0.4f;
constexpr size_t kLongestName = 28;

/// The last is any other graphic of the interface.
enum class Kind { Text, Bubble, Plate, Button, Hand, Arrow, Farmer, Marking, Pile, Interface };

constexpr std::array<std::string_view, 10> kKindNames{"text",  "bubble", "plate",   "button", "hand",
                                                      "arrow", "farmer", "marking", "pile",   "interface"};

using Quad = std::array<Vec2, 4>;

/// What the main camera sees; none without one.
std::optional<View> MainView() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(camera->view()) : std::nullopt;
}

Quad CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// A canvas that is drawn on its own.
struct Piece {
    const Canvas* canvas;
    /// What it stands in with the pieces that are drawn with it, such as a plate and its name.
    const SceneObject* group;
    bool isWorld;
    /// What it paints, in drawing order, the faint left out.
    std::vector<PaintedGraphic> graphics;
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    /// What it would paint where it stands, before it makes way; empty if it never does.
    Rect place{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
};

/// Something that a player must be able to see whole.
struct Item {
    Kind kind;
    std::string name;
    Rect area;
    Quad corners = CornersOf(area);
    /// Null for what is not interface.
    const Piece* piece;
    size_t order;
    /// Of its graphic among those of its piece; of the last for an item made of several.
    size_t paint = 0;
};

bool IsEmpty(const Rect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// How far two convex shapes reach into each other along the direction in which they do least.
float Depth(const Quad& a, const Quad& b) {
    float depth = std::numeric_limits<float>::max();
    for (const Quad* shape : {&a, &b}) {
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
            if (SqrLength(edge) == 0)
                continue;
            const Vec2 axis = glm::normalize(Vec2(-edge.y, edge.x));
            const auto span = [&](const Quad& quad) {
                const auto [low, high] = std::ranges::minmax(
                    quad | std::views::transform([&](Vec2 corner) { return glm::dot(corner, axis); }));
                return std::pair(low, high);
            };
            const auto [lowA, highA] = span(a);
            const auto [lowB, highB] = span(b);
            depth = std::min(depth, std::min(highA, highB) - std::max(lowA, lowB));
        }
    }
    return depth;
}

/// Whether two shapes share more than the slack.
bool AreOver(const Quad& a, const Quad& b) {
    return Depth(a, b) > kSlack;
}

bool AreOver(const Rect& a, const Rect& b) {
    return AreOver(CornersOf(a), CornersOf(b));
}

/// How far an area reaches out of a frame on the side where it does most; 0 if it is inside.
float Overhang(const Rect& area, const Rect& frame) {
    const Vec2 out = glm::max(glm::max(frame.min - area.min, area.max - frame.max), Vec2(0));
    return std::max(out.x, out.y);
}

/// Whether an area reaches out of another by more than the slack.
bool IsCutBy(const Rect& area, const Rect& frame) {
    return glm::any(glm::lessThan(area.min, frame.min - kSlack)) ||
           glm::any(glm::greaterThan(area.max, frame.max + kSlack));
}

std::string Quoted(std::string_view text) {
    std::string plain;
    for (bool isInTag = false; const char letter : text) {
        if (letter == '<' || letter == '>')
            isInTag = letter == '<';
        else if (!isInTag)
            plain += letter == '\n' ? ' ' : letter;
    }
    if (plain.size() > kLongestName)
        return fmt::format("\"{}...\"", std::string_view(plain).substr(0, kLongestName));
    return fmt::format("\"{}\"", plain);
}

/// The names of an object and of its parent.
std::string ShortPath(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return fmt::format("\"{}{}\"", parent ? parent->Name() + "/" : "", object.Name());
}

/// Its first text, or the name of what holds it.
std::string NameOf(const Piece& piece) {
    for (const PaintedGraphic& painted : piece.graphics) {
        if (const auto* text = dynamic_cast<const Text*>(painted.graphic); text && !text->GetText().empty())
            return Quoted(text->GetText());
    }
    return ShortPath(piece.canvas->GetObject());
}

/// With where it is, in pixels from the top left of the picture.
std::string Describe(const Item& item) {
    const Vec2 middle = item.area.Center();
    return fmt::format("{}{}{} at ({:.0f}, {:.0f})", kKindNames.at(size_t(item.kind)), item.name.empty() ? "" : " ",
                       item.name, middle.x, float(Screen::height()) - middle.y);
}

bool IsHand(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->sprite && image->sprite->Path().ends_with("guidance/hand");
}

class Audit {
public:
    Audit(bool isInMotion, const Overhangs* before) : m_isInMotion(isInMotion), m_before(before) {}

    Overhangs Measure() {
        Gather();
        Overhangs overhangs;
        for (const Piece& piece : m_pieces) {
            if (piece.isWorld && piece.canvas->clearance > 1)
                overhangs.emplace_back(piece.canvas, Overhang(piece.area, Safe()));
        }
        return overhangs;
    }

    std::vector<std::string> Run() {
        Gather();
        FindItems();
        FindCuts();
        FindCovered();
        FindOverFarmer();
        FindOverOtherPlaces();
        if (!m_isInMotion)
            FindHandFaults();
        return std::move(m_faults);
    }

private:
    void Gather() {
        if (const std::optional<View> seen = MainView()) {
            const View& view = *seen;
            const std::span<const CanvasSystem::Layer> shown = CanvasSystem::Get().Layers(&view);
            const std::vector<CanvasSystem::Layer> layers(shown.begin(), shown.end());
            for (const CanvasSystem::Layer& layer : layers)
                AddPiece(*layer.canvas, &view);
        }
        const std::span<const CanvasSystem::Layer> shown = CanvasSystem::Get().Layers(nullptr);
        const std::vector<CanvasSystem::Layer> layers(shown.begin(), shown.end());
        for (const CanvasSystem::Layer& layer : layers)
            AddPiece(*layer.canvas, nullptr);
    }

    void AddPiece(const Canvas& canvas, const View* view) {
        // The markings of the ground are the world's, as its paths are, but a name or a price on one reads as its own.
        if (view && !canvas.faceCamera && canvas.clearance == 0 && !canvas.alwaysOnTop)
            return AddMarking(canvas, *view);
        Piece piece{&canvas, Canvas::RootOf(canvas.GetObject())->GetObject().Parent(), view != nullptr, {}};
        std::vector<PaintedGraphic> painted;
        ListPainted(canvas, view, painted, canvas.clearance > 0 ? canvas.ShownShift() : Vec2(0));
        for (PaintedGraphic& graphic : painted) {
            // A plain graphic is an area for the pointer, and paints nothing.
            if (typeid(*graphic.graphic) == typeid(Graphic) || graphic.alpha * graphic.graphic->color.a < kFaint)
                continue;
            const auto* text = dynamic_cast<const Text*>(graphic.graphic);
            if (text && (text->GetText().empty() || text->visibleCharacters == 0))
                continue;
            const Rect shown = Intersection(graphic.area, graphic.clip);
            if (IsEmpty(shown))
                continue;
            if (shown != graphic.area)
                graphic.corners = CornersOf(shown);
            graphic.area = shown;
            piece.area = Union(piece.area, graphic.area);
            piece.graphics.push_back(graphic);
        }
        if (piece.graphics.empty())
            return;
        if (view && canvas.clearance > 1) {
            painted.clear();
            ListPainted(canvas, view, painted);
            for (const PaintedGraphic& graphic : painted) {
                if (typeid(*graphic.graphic) != typeid(Graphic) && graphic.alpha * graphic.graphic->color.a >= kFaint)
                    piece.place = Union(piece.place, Intersection(graphic.area, graphic.clip));
            }
        }
        m_pieces.push_back(std::move(piece));
    }

    static Rect Safe() { return SafeArea::insets->Shrink({Vec2(0), Vec2(Screen::size())}); }

    /// A bubble or a label on its way out of the screen after its place, or on its way in from out of it: once all has
    /// settled, one whose place is out of the screen is wholly out, and none is on its way in.
    bool IsCrossingEdge(const Piece* piece) const {
        if (!piece || !piece->isWorld || piece->canvas->clearance < 2)
            return false;
        if (IsEmpty(piece->place) || !AreOver(piece->place, Safe()))
            return true;
        if (!m_before)
            return false;
        const auto before = std::ranges::find(*m_before, piece->canvas, &std::pair<const Canvas*, float>::first);
        return before != m_before->end() && before->second > Overhang(piece->area, Safe()) + 0.5f;
    }

    /// The square that marks a place to stand, by all that it paints.
    void AddMarking(const Canvas& canvas, const View& view) {
        std::vector<PaintedGraphic> painted;
        ListPainted(canvas, &view, painted);
        const PaintedGraphic* widest = nullptr;
        for (const PaintedGraphic& graphic : painted) {
            if (typeid(*graphic.graphic) == typeid(Graphic) || graphic.alpha * graphic.graphic->color.a < kFaint)
                continue;
            if (!widest ||
                graphic.area.Size().x * graphic.area.Size().y > widest->area.Size().x * widest->area.Size().y)
                widest = &graphic;
        }
        // The farmer's own, as the cone in which he sees the birds he chases, go with him.
        const SceneObject* farmer = World::Get().FindWithTag("Player");
        if (farmer && canvas.GetTransform().IsChildOf(farmer->GetTransform()))
            return;
        const SceneObject* marking = canvas.GetObject().Parent() ? canvas.GetObject().Parent()->Parent() : nullptr;
        if (widest && marking)
            m_places.push_back({Kind::Marking, ShortPath(*marking), widest->area, widest->corners, nullptr, 0});
    }

    /// The bills that lie in piles, as they stand on the screen.
    void FindPiles() {
        const std::optional<View> seen = MainView();
        if (!seen)
            return;
        const View& view = *seen;
        for (const Ref<MoneyStackInteractable>& pile : World::Get().FindAll<MoneyStackInteractable>()) {
            Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Ref<ModelRenderer>& bill : pile->GetObject().GetComponentsInChildren<ModelRenderer>()) {
                if (!bill->IsEnabled())
                    continue;
                const Bounds bounds = bill->WorldBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                     corner & 4 ? bounds.max.z : bounds.min.z);
                    if (const std::optional<Vec2> pixel = view.PixelOf(point))
                        area = Union(area, {*pixel, *pixel});
                }
            }
            if (!IsEmpty(area))
                m_places.push_back({Kind::Pile, ShortPath(pile->GetObject()), area, CornersOf(area), nullptr, 0});
        }
    }

    void FindItems() {
        for (const Piece& piece : m_pieces) {
            if (piece.isWorld && piece.canvas->clearance > 0) {
                const Kind kind = piece.canvas->clearance == 1 ? Kind::Plate : Kind::Bubble;
                m_items.push_back({kind, NameOf(piece), piece.area, CornersOf(piece.area), &piece, m_items.size()});
                if (kind == Kind::Bubble)
                    continue;
            }
            std::map<const ZorvikButton*, Rect> buttons;
            for (size_t paint = 0; paint < piece.graphics.size(); ++paint) {
                const PaintedGraphic& painted = piece.graphics[paint];
                const Graphic& graphic = *painted.graphic;
                if (const auto* text = dynamic_cast<const Text*>(&graphic))
                    m_items.push_back({Kind::Text, Quoted(text->GetText()), painted.area, painted.corners, &piece,
                                       m_items.size(), paint});
                else if (IsHand(graphic))
                    m_items.push_back({Kind::Hand, "", painted.area, painted.corners, &piece, m_items.size(), paint});
                if (const Ref<ZorvikButton> button = graphic.GetComponentInParent<ZorvikButton>()) {
                    Rect& area = buttons.try_emplace(button.Get(), painted.area).first->second;
                    area = Union(area, painted.area);
                }
            }
            for (const auto& [button, area] : buttons) {
                if (!IsBackdrop(area))
                    m_items.push_back({Kind::Button, Quoted(button->GetObject().Name()), area, CornersOf(area), &piece,
                                       m_items.size(), piece.graphics.size()});
            }
        }
        FindArrows();
        if (m_isInMotion)
            std::erase_if(m_items, [](const Item& item) { return !item.piece || !item.piece->isWorld; });
    }

    /// The arrows that point the way stand in the world, over everything but the interface.
    void FindArrows() {
        const std::optional<View> seen = MainView();
        if (!seen)
            return;
        const View& view = *seen;
        for (const Ref<SpriteRenderer>& arrow : World::Get().FindAll<SpriteRenderer>()) {
            if (!arrow->IsEnabled() || !arrow->isOnTop || !arrow->sprite ||
                !arrow->sprite->Path().ends_with("guidance/arrow") || arrow->color.a < kFaint)
                continue;
            const Vec3 middle = arrow->GetTransform().Position();
            const Vec2 half = arrow->HalfSize();
            Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec2 corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
                if (const std::optional<Vec2> pixel = view.PixelOf(middle + view.right * corner.x + view.up * corner.y))
                    area = Union(area, {*pixel, *pixel});
            }
            if (!IsEmpty(area))
                m_items.push_back({Kind::Arrow, "", area, CornersOf(area), nullptr, m_items.size()});
        }
    }

    void FindCuts() {
        const Rect safe = Safe();
        for (const Item& item : m_items) {
            if (IsCrossingEdge(item.piece))
                continue;
            // The ground scrolls under the edge, but a price or a name on it is read where it is drawn: cut, it
            // reads as another.
            const bool isWhole = item.kind == Kind::Bubble || (item.kind == Kind::Text && !IsInBubble(item));
            if (isWhole && !IsUnderVeil(item) && AreOver(item.area, safe) && IsCutBy(item.area, safe))
                Report("{} cut by the edge of the screen", Describe(item));
        }
    }

    static bool IsOnScreen(const Item& item) { return AreOver(item.area, {Vec2(0), Vec2(Screen::size())}); }

    static bool IsInBubble(const Item& item) {
        return item.piece && item.piece->isWorld && item.piece->canvas->clearance > 1;
    }

    /// What lies on the ground, such as a plate with its name and price, is the world's, which scrolls under the
    /// screen's edge and the interface as its paths do.
    static bool IsOnGround(const Item& item) {
        return item.piece && item.piece->isWorld && !item.piece->canvas->faceCamera;
    }

    /// Under a window that dims the whole screen, as a popup does, and is meant to lie over what it dims.
    bool IsUnderVeil(const Item& item) const {
        const auto behind = std::ranges::find(m_pieces, item.piece, [](const Piece& piece) { return &piece; });
        return std::any_of(item.piece ? std::next(behind) : m_pieces.begin(), m_pieces.end(), [](const Piece& piece) {
            return piece.canvas->covers && std::ranges::any_of(piece.graphics, [](const PaintedGraphic& painted) {
                       return IsBackdrop(painted.area);
                   });
        });
    }

    /// Each item against what is drawn after it.
    void FindCovered() {
        for (const Item& item : m_items) {
            if ((item.kind == Kind::Text && IsInBubble(item)) || IsUnderVeil(item) || !IsOnScreen(item) ||
                IsCrossingEdge(item.piece))
                continue;
            const auto behind = item.piece
                                    ? std::ranges::find(m_pieces, item.piece, [](const Piece& piece) { return &piece; })
                                    : m_pieces.begin();
            if (item.piece)
                FindTextsOver(item);
            for (auto front = item.piece ? std::next(behind) : behind; front != m_pieces.end(); ++front) {
                // Arrows stand in the world, and under all of its interface.
                if ((item.kind == Kind::Arrow && front->isWorld) || front->canvas->covers ||
                    (IsOnGround(item) && !front->isWorld) || IsCrossingEdge(&*front))
                    continue;
                if (const std::optional<Item> over = CoverOf(item, *front)) {
                    Report("{} under {}", Describe(item), Describe(*over));
                    break;
                }
            }
        }
    }

    /// Where the farmer stands on the screen: from his boots to the top of his hat, as wide as his model is narrow.
    /// None without a farmer in sight.
    std::optional<Rect> FarmerArea() const {
        const SceneObject* farmer = World::Get().FindWithTag("Player");
        const std::optional<View> seen = MainView();
        const Ref<ModelRenderer> model = farmer ? farmer->GetComponentInChildren<ModelRenderer>() : nullptr;
        if (!model || !seen)
            return std::nullopt;
        const View& view = *seen;
        const Bounds bounds = model->WorldBounds();
        const Vec3 feet = farmer->GetTransform().Position();
        const float halfWidth = 0.5f * std::min(bounds.size().x, bounds.size().z);
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3 point :
             {feet - view.right * halfWidth, feet + view.right * halfWidth, Vec3(feet.x, bounds.max.y, feet.z)}) {
            if (const std::optional<Vec2> pixel = view.PixelOf(point))
                area = Union(area, {*pixel, *pixel});
        }
        return IsEmpty(area) ? std::nullopt : std::optional(area);
    }

    /// The names and prices that lie on the ground are drawn over whoever stands on them, or hidden under him: either
    /// way they are not read while the farmer is there.
    void FindOverFarmer() {
        const std::optional<Rect> farmer = FarmerArea();
        if (!farmer)
            return;
        const SceneObject* self = World::Get().FindWithTag("Player");
        const Item body{Kind::Farmer, "", *farmer, CornersOf(*farmer), nullptr, m_items.size()};
        for (const Item& item : m_items) {
            const bool isRead = item.kind == Kind::Text || item.kind == Kind::Bubble;
            if (!isRead || !IsOnGround(item) || IsUnderVeil(item) ||
                item.piece->canvas->GetObject().GetTransform().IsChildOf(self->GetTransform()))
                continue;
            if (AreOver(item.corners, body.corners))
                Report("{} over the {}", Describe(item), Describe(body));
        }
    }

    /// A name or a price on the ground stays with its own plate: one that slides over the marking of another place to
    /// stand, or over a pile of bills, reads as theirs, and hides them.
    void FindOverOtherPlaces() {
        FindPiles();
        const Rect screen{Vec2(0), Vec2(Screen::size())};
        for (const Item& item : m_items) {
            const bool isRead = item.kind == Kind::Text || item.kind == Kind::Bubble;
            if (!isRead || !IsOnGround(item) || IsUnderVeil(item) || !IsOnScreen(item) || IsCrossingEdge(item.piece))
                continue;
            for (const Item& place : m_places) {
                if (AreOver(item.corners, place.corners) && AreOver(Intersection(item.area, place.area), screen))
                    Report("{} over the {}", Describe(item), Describe(place));
            }
        }
    }

    /// Two texts of one piece, unless something solid is painted between them, as a card over those of another.
    void FindTextsOver(const Item& item) {
        if (item.kind != Kind::Text)
            return;
        for (const Item& other : m_items) {
            if (other.order > item.order && other.kind == Kind::Text && other.piece == item.piece &&
                AreOver(item.corners, other.corners) && !IsHiddenBetween(item, other.paint))
                Report("{} over {}", Describe(other), Describe(item));
        }
    }

    static bool IsHiddenBetween(const Item& item, size_t paint) {
        const std::vector<PaintedGraphic>& graphics = item.piece->graphics;
        return std::any_of(graphics.begin() + ptrdiff_t(item.paint) + 1, graphics.begin() + ptrdiff_t(paint),
                           [&](const PaintedGraphic& painted) {
                               return painted.alpha * painted.graphic->color.a >= kSolid &&
                                      !dynamic_cast<const Text*>(painted.graphic) && !IsCutBy(item.area, painted.area);
                           });
    }

    static bool IsBackdrop(const Rect& area) {
        const Vec2 size = area.Size();
        const Vec2 screen(Screen::size());
        return size.x * size.y >= kBackdrop * screen.x * screen.y;
    }

    /// What of a piece in front of an item lies over it.
    std::optional<Item> CoverOf(const Item& item, const Piece& front) const {
        const bool isSameGroup = item.piece && item.piece->isWorld && front.isWorld && item.piece->group == front.group;
        // A plate and its name are made to overlap, but not over the price.
        if (isSameGroup && item.kind != Kind::Text)
            return std::nullopt;
        const Rect screen{Vec2(0), Vec2(Screen::size())};
        for (const PaintedGraphic& painted : front.graphics) {
            // What lies over it out of the screen hides nothing.
            if (IsBackdrop(painted.area) || !AreOver(item.corners, painted.corners) ||
                !AreOver(Intersection(item.area, painted.area), screen))
                continue;
            if (front.isWorld)
                return Item{front.canvas->clearance == 1 ? Kind::Plate : Kind::Bubble, NameOf(front), front.area};
            return Item{Kind::Interface, NameOfInterface(*painted.graphic), painted.area};
        }
        return std::nullopt;
    }

    static std::string NameOfInterface(const Graphic& graphic) {
        if (const auto* text = dynamic_cast<const Text*>(&graphic))
            return Quoted(text->GetText());
        return ShortPath(graphic.GetObject());
    }

    void FindHandFaults() {
        std::vector<const Item*> hands;
        for (const Item& item : m_items) {
            if (item.kind == Kind::Hand)
                hands.push_back(&item);
        }
        if (hands.size() > 1)
            Report("{} hands at once", hands.size());
        // A hand in a window points at one of its buttons, once that is there; before that, or in a window without
        // buttons, its fingertip is still on something. The hint of the stick lies on the HUD, which is no window, and
        // its finger drags rather than points.
        for (const Item* hand : hands) {
            if (!hand->piece->canvas->covers)
                continue;
            const bool hasButtons = std::ranges::any_of(
                m_items, [&](const Item& item) { return item.kind == Kind::Button && item.piece == hand->piece; });
            const bool isOnOne = std::ranges::any_of(m_items, [&](const Item& item) {
                return item.kind == Kind::Button && item.piece == hand->piece && AreOver(item.corners, hand->corners);
            });
            const Vec2 tip = FingertipOf(*hand);
            if (hasButtons && !isOnOne)
                Report("hand points at no button of {}", NameOf(*hand->piece));
            else if (!IsOnSomething(tip))
                Report("hand at ({:.0f}, {:.0f}) points at nothing", tip.x, float(Screen::height()) - tip.y);
        }
    }

    /// The pivot of a hand, the origin of its own space, is the tip of its finger.
    static Vec2 FingertipOf(const Item& hand) {
        const Rect painted = hand.piece->graphics.at(hand.paint).graphic->PaintedRect();
        const Vec2 share = -painted.min / glm::max(painted.Size(), Vec2(1e-6f));
        const Quad& corners = hand.corners;
        return corners[0] + (corners[1] - corners[0]) * share.x + (corners[3] - corners[0]) * share.y;
    }

    /// A button anywhere, or whatever else is painted there but the backdrops and the hands.
    bool IsOnSomething(Vec2 point) const {
        const bool isOnButton = std::ranges::any_of(
            m_items, [&](const Item& item) { return item.kind == Kind::Button && Contains(item.corners, point); });
        return isOnButton || std::ranges::any_of(m_pieces, [&](const Piece& piece) {
                   return std::ranges::any_of(piece.graphics, [&](const PaintedGraphic& painted) {
                       return !IsHand(*painted.graphic) && !IsBackdrop(painted.area) &&
                              Contains(painted.corners, point);
                   });
               });
    }

    /// Within the slack of a convex shape.
    static bool Contains(const Quad& shape, Vec2 point) {
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        const float turn = cross(shape[1] - shape[0], shape[2] - shape[1]) < 0 ? -1.0f : 1.0f;
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 edge = shape[(i + 1) % 4] - shape[i];
            const float length = glm::length(edge);
            if (length > 0 && turn * cross(edge, point - shape[i]) / length < -kSlack)
                return false;
        }
        return true;
    }

    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        m_faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    bool m_isInMotion;
    const Overhangs* m_before;
    std::vector<Piece> m_pieces;
    std::vector<Item> m_items;
    /// The markings of the places to stand and the piles of bills, on the ground.
    std::vector<Item> m_places;
    std::vector<std::string> m_faults;
};

} // namespace

std::vector<std::string> AuditLayout(bool isInMotion, const Overhangs* before) {
    return Audit(isInMotion, before).Run();
}

Overhangs MeasureOverhangs() {
    return Audit(true, nullptr).Measure();
}

int CountGuidanceHands() {
    return int(std::ranges::count_if(World::Get().FindAll<Image>(), [](const Ref<Image>& image) {
        return image->IsEnabled() && image->GetObject().IsActiveInHierarchy() && IsHand(*image);
    }));
}

} // namespace Zorvik
