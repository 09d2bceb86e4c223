/*
 * Photographs models, templates and scenes in a hidden window and joins the pictures into one
 * sheet. Names are first resolved to subjects, and each subject is paired with each requested
 * time. For every pair a new engine starts, the subject is staged, frames run until its moment,
 * and the camera is placed just before the last frame so that it fits what the subject has become.
 * Failures are thrown as runtime errors, and content mistakes found on the way are reported only
 * after the sheet has been saved.
 */
#include "authoring/Preview.h"

#include "engine/content/Content.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr float kGameYaw = -28;
constexpr float kGamePitch = 46;
constexpr float kModelPitch = 30;
constexpr float kGameDistance = 40;
constexpr int kGap = 4;
constexpr float kLabelPixels = 15;
constexpr Bitmap::Pixel kSheetColor{255, 245, 222, 255};

struct Subject {
    enum class Kind { Model, Template, Scene };

    Kind kind;
    std::string name;
};

/// The subjects that a name stands for: one file, or all in a folder.
std::vector<Subject> FindSubjects(const std::string& name) {
    using enum Subject::Kind;
    constexpr std::pair<Subject::Kind, std::string_view> kFolders[] = {
        {Model, "models/"}, {Template, "templates/"}, {Scene, "scenes/"}};
    std::vector<Subject> subjects;
    for (const auto& [kind, folder] : kFolders) {
        // The folder may be left out: "hen" is tried as models/hen, then templates/hen, then
        // scenes/hen, and the first folder with a match ends the search.
        const std::string path = name.starts_with(folder) ? name : fmt::format("{}{}", folder, name);
        for (const std::string& file : Content::Get().ListFiles(folder.substr(0, folder.size() - 1))) {
            // A trailing slash takes every file whose path starts that way, at any depth listed.
            // Otherwise one exact file must match. The subject keeps neither folder nor extension,
            // so models/nature/tree.yaml becomes nature/tree.
            if (name.ends_with('/') ? file.starts_with(path) : file == path + ".yaml")
                subjects.push_back({kind, file.substr(folder.size(), file.rfind('.') - folder.size())});
        }
        if (!subjects.empty())
            return subjects;
    }
    throw std::runtime_error(fmt::format("there is no model, template or scene '{}'", name));
}

/// Sets up one subject after another in the running engine and photographs it.
class Studio {
public:
    Studio(const PreviewOptions& options, bool hasLabels) : m_options(options), m_hasLabels(hasLabels) {}

    Bitmap Photograph(const Subject& subject, std::optional<float> seconds);

private:
    SceneObject& Spawn(const std::string& yaml);
    SceneObject* Stage(const Subject& subject);
    void PlaceCamera(const Subject& subject, const SceneObject* staged);
    void AddLabel(const std::string& text);

    // This is a reference, so the options must outlive the studio.
    const PreviewOptions& m_options;
    bool m_hasLabels;
    int m_spawnCount = 0;
};

SceneObject& Studio::Spawn(const std::string& yaml) {
    // The counter gives each parsed piece a name of its own, preview1, preview2 and so on.
    SceneObject* source = Content::Get().ParseTemplate(yaml, fmt::format("preview{}", ++m_spawnCount));
    if (!source)
        throw std::runtime_error("the content has mistakes");
    return *Instantiate(Ref<SceneObject>(source));
}

SceneObject* Studio::Stage(const Subject& subject) {
    // A scene brings many objects and no single one to point at. The null return tells PlaceCamera
    // not to fit the camera to a box.
    if (subject.kind == Subject::Kind::Scene) {
        Engine::Get().Launch(subject.name);
        return nullptr;
    }
    const std::string animator = m_options.clip.empty() ? "" : fmt::format(", Animator: {{clip: {}}}", m_options.clip);
    SceneObject& staged =
        Spawn(subject.kind == Subject::Kind::Model
                  ? fmt::format("{{name: Model, rotation: [0, 180, 0], components: [ModelRenderer: {{model: {}, "
                                "shadow: Baked}}{}]}}",
                                subject.name, animator)
                  : fmt::format("{{base: {}, active: true}}", subject.name));
    // An interface element without a canvas gets one as its parent. Keeping the local pose lets
    // its layout values count relative to that canvas.
    if (staged.GetComponent<RectTransform>() && !staged.GetComponent<Canvas>())
        staged.GetTransform().SetParent(Spawn("{name: Screen, rect: {}, components: [Canvas]}").GetTransform(),
                                        Keep::LocalPose);
    // A lawn is laid only where the subject brings no ground.
    if (RenderScene::Get().grounds.empty())
        Spawn("{name: Lawn, components: [Ground: {size: 40, colors: {grass: B5E27F, darkGrass: B5E27F}}]}");
    return &staged;
}

/// How far a camera has to stand from the middle of a box to see all of it.
float FittingDistance(const Bounds& bounds, Quat rotation, float fieldOfView) {
    // The slope is how far the view widens per unit of depth. The field of view is vertical, so
    // the x part is scaled by width over height.
    const Vec2 slope = std::tan(fieldOfView * kDegToRad / 2) * Vec2(Screen::size()) / float(Screen::height());
    float distance = 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        // Turns the corner into the camera's axes, where z points away from the camera.
        const Vec3 seen = glm::conjugate(rotation) * (bounds.size() * side);
        // A corner nearer to the camera needs more room. With a slope of 1 and a box 2 wide, deep
        // and high seen straight on, a near corner at x = 1, z = -1 needs 1 / 1 + 1 = 2, and a far
        // one needs 0.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    return distance;
}

void Studio::PlaceCamera(const Subject& subject, const SceneObject* staged) {
    // A yaw of 0 counts as not given. If no aim is given, a camera that the subject brought along
    // is kept as it is.
    const bool isAimed = !m_options.at.empty() || m_options.distance || m_options.pitch || m_options.yaw != 0;
    if (Camera::Main() && !isAimed)
        return;
    // Switching off one main camera may let another take its place, so this goes on until none is
    // left and the new camera has no rival.
    while (Camera::Main())
        Camera::Main()->SetEnabled(false);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();

    Bounds bounds;
    for (const Ref<Renderer>& renderer : RenderScene::Get().renderers())
        bounds.Add(renderer->WorldBounds());
    const bool isModel = subject.kind == Subject::Kind::Model;
    const bool isFitted = staged && !bounds.empty() && m_options.at.empty();
    const std::vector<float>& at = m_options.at;
    Vec3 target = isFitted ? bounds.center() : Vec3(0);
    if (!at.empty())
        target = {at.front(), at.size() == 3 ? at[1] : 0, at.back()};

    const Quat rotation =
        FromEuler({m_options.pitch.value_or(isModel ? kModelPitch : kGamePitch), kGameYaw + m_options.yaw, 0});
    const float distance =
        m_options.distance.value_or(isFitted ? FittingDistance(bounds, rotation, camera.fieldOfView) : kGameDistance);
    // The clip planes follow the distance, so a tiny model is not cut off in front and a far scene
    // not behind. At a distance of 40 they lie at 4 and 260.
    camera.nearClip = distance / 10;
    camera.farClip = distance * 4 + 100;
    camera.GetTransform().SetRotation(rotation);
    // Steps back from the target along the view direction, which puts the target in the middle of
    // the picture.
    camera.GetTransform().SetPosition(target - rotation * kForward * distance);
}

void Studio::AddLabel(const std::string& text) {
    // Canvas units are scaled to the screen, so dividing by the scale keeps the text at 15 pixels:
    // a scale of 0.5 asks for a size of 30.
    const float size = kLabelPixels / Canvas::ScreenScale();
    // The doubled braces come out as single ones after formatting. The high sort order is meant to
    // put the strip above the subject's own canvases.
    Spawn(fmt::format(R"({{name: Label, rect: {{}}, components: [Canvas: {{sortOrder: 30000}}], children: [
        {{name: Strip, rect: {{anchor: BottomRow, size: [0, {}]}}, components: [RoundedImage: {{color: FFF5DE, radius: 0}},
            Text: {{text: "{}", size: {}, color: 43303F, fit: true}}]}}]}})",
                      size * 1.5f, text, size));
}

Bitmap Studio::Photograph(const Subject& subject, std::optional<float> seconds) {
    const SceneObject* staged = Stage(subject);
    if (m_hasLabels) {
        // A timed picture is labelled with its second and an untimed model with its triangle
        // count.
        std::string label = subject.name;
        if (seconds)
            label += fmt::format("  {} s", *seconds);
        else if (subject.kind == Subject::Kind::Model)
            label += fmt::format("  {}", Content::Get().Load<Model>(subject.name)->GetMesh()->TriangleCount());
        AddLabel(label);
    }
    // The count includes the frame that runs after the camera is placed. With a frame cap of 60,
    // half a second is 30 frames: the loop runs 29 and the last follows below. A time of 0 still
    // gets one frame.
    const int frames = seconds ? std::max(RoundToInt(*seconds * float(Time::FrameCap())), 1) : m_options.frames;
    for (int frame = 1; frame < frames; ++frame)
        Engine::Get().RunFrame();
    // Late, to frame the subject as it has become, but with a frame left for what turns to face the camera.
    PlaceCamera(subject, staged);
    Engine::Get().RunFrame();
    // The first frame also draws the shadow mask, which a running game does not pay for.
    Rendering::DrawFrame();
    Bitmap picture = Rendering::CaptureFrame();
    if (subject.kind != Subject::Kind::Model) {
        const RenderStatistics cost = Rendering::statistics();
        fmt::print("{}: {} draw calls, {} triangles\n", subject.name, cost.drawCalls, cost.triangles);
    }
    return picture;
}

Vec2Int PictureSize(const PreviewOptions& options, const std::vector<Subject>& subjects, size_t pictureCount) {
    // A size that was asked for wins. Otherwise the first subject decides for the whole sheet, so
    // there must be at least one.
    if (!options.size.empty())
        return *ParseWindowSize(options.size);
    if (subjects.front().kind == Subject::Kind::Scene)
        return Screen::kDefaultSize;
    // Pictures shrink as the sheet fills: one alone gets 720 pixels a side, up to twelve get 380,
    // and from thirteen on 260.
    return Vec2Int(pictureCount == 1 ? 720 : pictureCount <= 12 ? 380 : 260);
}

} // namespace

void Preview(const PreviewOptions& options, const EngineOptions& engineOptions) {
    const Window window({.isHidden = true});
    VirtualClock clock;
    // This first engine serves only to look up the names, since the search reads the content. The
    // loop below replaces it.
    std::optional<Engine> engine(std::in_place, engineOptions, clock);
    std::vector<Subject> subjects;
    for (const std::string& name : options.names)
        std::ranges::copy(FindSubjects(name), std::back_inserter(subjects));
    std::vector<std::optional<float>> times(options.times.begin(), options.times.end());
    if (times.empty())
        times.emplace_back();

    const int count = int(subjects.size() * times.size());
    const Vec2Int size = PictureSize(options, subjects, count);
    // With several times, a row holds one subject through all of them. Otherwise the sheet is a
    // little wider than high: 10 pictures give the root of 13, rounded up to 4 columns.
    const int fitting = times.size() > 1 ? int(times.size()) : int(std::ceil(std::sqrt(float(count) * 1.3f)));
    const int columns = std::min(count, options.columns > 0 ? options.columns : fitting);
    // Rows are rounded up, so 10 pictures in 4 columns take (10 + 3) / 4 = 3 rows. Gaps lie
    // between pictures only, which is why one is taken off at the end.
    Bitmap sheet(columns * (size.x + kGap) - kGap, (count + columns - 1) / columns * (size.y + kGap) - kGap,
                 kSheetColor);

    bool hasMistakes = false;
    for (int i = 0; i < count; ++i) {
        // A new engine for each picture keeps the objects and the game time of one subject out of
        // the next. The screen size is set again after each start.
        engine.reset();
        engine.emplace(engineOptions, clock);
        Screen::SetSize(size);
        const Bitmap picture =
            Studio(options, count > 1).Photograph(subjects[i / times.size()], times[i % times.size()]);
        sheet.Blend(picture, i % columns * (size.x + kGap), i / columns * (size.y + kGap));
        hasMistakes |= !Content::Get().Errors().empty();
    }
    sheet.SavePng(options.out);
    // Thrown only after saving, so the caller learns of the mistakes and still has the picture.
    if (hasMistakes)
        throw std::runtime_error("the picture is written, but the content has mistakes");
}

} // namespace Zorvik
