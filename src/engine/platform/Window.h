#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace Zorvik {

class Engine;

struct WindowOptions {
    std::string title;
    /// In points, which a dense display makes of several pixels.
    Vec2Int size{540, 960};
    /// Gives a graphics context with no display at all.
    bool isHidden = false;
};

/// Reads "540x960"; nothing for any other text, or a side under 16 or over 8192.
std::optional<Vec2Int> ParseWindowSize(std::string_view text);

/// The game's window and its graphics context. There is one at a time.
class Window : public Object {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Makes it the screen of an engine, which then draws every frame in it.
    void Attach(Engine& engine);
    /// Runs frames until the window is closed, a signal comes or the game asks to quit.
    void Run(Engine& engine);

private:
    /// Keeps the video subsystem up.
    struct Video {
        explicit Video(bool isHidden);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Handle(const SDL_Event& event, Engine& engine) const;
    void MeasureScreen() const;
    void Present() const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

} // namespace Zorvik
