/*
 * Owns SDL's video subsystem, a window and its OpenGL ES context, and runs the engine's frame loop
 * in them. Attach hooks Present onto the draw phase; each turn of Run then passes the waiting
 * events on, measures the drawable and runs a frame. The members are declared as subsystem,
 * window, context, so they are destroyed in the reverse order, each before what it depends on.
 */
#include "engine/platform/Window.h"

#include "engine/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <charconv>
#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr int kPausedWaitMilliseconds = 100;
/// Of the desktop's height, leaving room for the title bar.
constexpr float kLargestShareOfDisplay = 0.95f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// The number must fill the whole text, so "540px" and "540 " are refused, as is a number too large
// for an int.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool isValid = error == std::errc() && end == text.data() + text.size();
    return isValid && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

// Shrinks a window taller than the usable part of the first display and keeps its proportions.
// With 1000 points usable, 600x1900 is scaled by 950 / 1900 = 0.5 to 300x950. The width alone
// never causes a change.
Vec2Int FitDisplay(Vec2Int size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h)
        return size;
    return Vec2(size) * (float(usable.h) * kLargestShareOfDisplay / float(size.y));
}

} // namespace

std::optional<Vec2Int> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2Int(*width, *height)) : std::nullopt;
}

Window::Video::Video(bool isHidden) {
    // Hints are read when the subsystem starts, so they come before it. Without this one SDL would
    // put its own handlers on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (isHidden) {
        // The override priority beats a driver named in the environment, which a plain SDL_SetHint
        // gives way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
        // Left to itself, SDL ends up on a driver that shows nothing. The environment's own choice still comes first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : m_video(options.isHidden), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2Int size = options.isHidden ? Vec2Int(kSmallestSide) : FitDisplay(options.size);
    const Uint32 flags = options.isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | flags));
    if (m_window)
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    // This catches a failed window too, since no context is tried without one.
    if (!m_context)
        Fail("OpenGL ES 3.0 is not available");
    // Creating the context also made it current, which this call needs. Where the driver supports
    // it, each swap then waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    Gpu::OnContextCreated();
}

Window::~Window() {
    // The destructor's body runs before the members go, so the context still exists at this point.
    Gpu::OnContextDestroyed();
}

void Window::Attach(Engine& engine) {
    MeasureScreen();
    engine.On(FramePhase::Draw).Add(this, [this] { Present(); });
}

void Window::Run(Engine& engine) {
    const QuitSignals signals;
    while (!engine.IsQuitRequested() && !signals.WasReceived()) {
        // A null event leaves what arrives in the queue for the loop below. The time limit lets a
        // paused game still notice a signal and run about ten frames a second.
        if (engine.IsPaused())
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, engine);
        MeasureScreen();
        engine.RunFrame();
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) const {
    // SDL_Event is a union, so its window part is read only when the type says that it is there.
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int(SDL_WINDOWEVENT_NONE);
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING)
        engine.RequestQuit();
    else if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED)
        engine.SetPaused(true);
    else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
             change == SDL_WINDOWEVENT_MAXIMIZED)
        engine.SetPaused(false);
    else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
        engine.SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);

    // Every event goes on to the input code, even one acted on above, along with the window's size
    // in points, not pixels.
    Vec2Int points(0);
    SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
    FeedSdlEvent(event, points);
}

void Window::MeasureScreen() const {
    Vec2Int pixels(0);
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels);
}

void Window::Present() const {
    Rendering::DrawFrame().Present();
    SDL_GL_SwapWindow(m_window.get());
}

} // namespace Zorvik
