/*
 * Translates SDL events into calls of Input's Feed functions. Mouse positions in window points and
 * finger positions in shares of the window both pass through ToPixels. SDL can also report a
 * finger as a mouse and a mouse as a finger; those duplicates are dropped, so that one contact is
 * not fed twice.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL_events.h>

namespace Zorvik {
namespace {

constexpr int kMouseId = 0;

// By place rather than by letter, so that WASD is the same four keys on every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back},  {SDL_SCANCODE_AC_BACK, Key::Back}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},    {SDL_SCANCODE_W, Key::W},          {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},          {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_KP_1, Key::Keypad1}, {SDL_SCANCODE_KP_2, Key::Keypad2}, {SDL_SCANCODE_KP_3, Key::Keypad3},
    {SDL_SCANCODE_KP_4, Key::Keypad4}, {SDL_SCANCODE_KP_5, Key::Keypad5},
};

/// From shares of the window, counted from its top left.
Vec2 ToPixels(Vec2 share) {
    // SDL counts y downwards, so it is flipped: the share (0.25, 0.25) of an 800 by 600 screen
    // becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::size());
}

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.keysym.scancode && !event.repeat)
            Input::FeedKey(key, event.type == SDL_KEYDOWN);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress : Input::FeedRelease;
    // Dividing by the size in points allows for dense displays: x 400 in a window 800 points wide
    // is half, which is 800 on a screen of 1600 pixels.
    feed(ToPixels(Vec2(event.x, event.y) / windowSize), kMouseId);
}

void FeedMotion(const SDL_MouseMotionEvent& event, Vec2 windowSize) {
    // Motion is fed whether or not the button is down, because Input ignores moves of a touch that
    // has not begun.
    if (event.which != SDL_TOUCH_MOUSEID)
        Input::FeedMove(ToPixels(Vec2(event.x, event.y) / windowSize), kMouseId);
}

void FeedFinger(const SDL_TouchFingerEvent& event, void (*feed)(Vec2, int)) {
    // The low 24 bits fit an int with room for the offset, so finger ids run from 1 to 0x1000000
    // and never meet the mouse's 0.
    constexpr SDL_FingerID kIdMask = 0xFFFFFF;
    if (event.touchId != SDL_MOUSE_TOUCHID)
        feed(ToPixels({event.x, event.y}), kMouseId + 1 + int(event.fingerId & kIdMask));
}

} // namespace

void FeedSdlEvent(const SDL_Event& event, Vec2 windowSizeInPoints) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FeedKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FeedButton(event.button, windowSizeInPoints);
    case SDL_MOUSEMOTION:
        return FeedMotion(event.motion, windowSizeInPoints);
    case SDL_FINGERDOWN:
        return FeedFinger(event.tfinger, Input::FeedPress);
    case SDL_FINGERMOTION:
        return FeedFinger(event.tfinger, Input::FeedMove);
    case SDL_FINGERUP:
        return FeedFinger(event.tfinger, Input::FeedRelease);
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus may never arrive here, which
        // would leave keys and touches stuck.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::FeedCancel();
        return;
    default:
        return;
    }
}

} // namespace Zorvik
