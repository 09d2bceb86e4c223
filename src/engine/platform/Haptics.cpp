/*
 * Plays preset vibrations through SDL's haptic API and counts each one, whether or not a device is
 * there to feel it. An interactive engine opens one device for as long as the object lives;
 * otherwise Play only keeps its record and Stop does nothing.
 */
#include "engine/platform/Haptics.h"

#include "engine/Engine.h"

#include <SDL.h>

#include <array>

namespace Zorvik {

namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

/// In the order of HapticPreset.
constexpr std::array<Rumble, 9> kRumbles = {{
    {0.35f, 25},
    {0.6f, 140},
    {0.75f, 200},
    {0.9f, 320},
    {0.25f, 40},
    {0.5f, 70},
    {1.0f, 130},
    {1.0f, 40},
    {0.2f, 130},
}};

} // namespace

/// The first device that can rumble.
struct Haptics::Motor {
    Motor() {
        for (int i = 0; isStarted && !device && i < SDL_NumHaptics(); ++i) {
            device = SDL_HapticOpen(i);
            // A device that opens but cannot rumble is closed and the pointer set back to null, so
            // the search goes on to the next.
            if (device && SDL_HapticRumbleInit(device) != 0)
                SDL_HapticClose(std::exchange(device, nullptr));
        }
    }

    ~Motor() {
        if (device)
            SDL_HapticClose(device);
        if (isStarted)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    const bool isStarted = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    SDL_Haptic* device = nullptr;
};

Haptics::Haptics() {
    if (Engine::Get().Options().isInteractive)
        m_motor = std::make_unique<Motor>();
}

Haptics::~Haptics() = default;

Haptics& Haptics::Get() {
    return Engine::Get().System<Haptics>();
}

void Haptics::Play(HapticPreset preset) {
    if (!isEnabled || preset == HapticPreset::None)
        return;
    // None, which is -1, was turned away above, so the cast gives an index from 0 to 8: Warning is
    // 2 and gets 0.75 for 200 milliseconds.
    const Rumble& rumble = kRumbles.at(size_t(preset));
    m_lastPlayed = preset;
    ++m_playCount;
    if (m_motor && m_motor->device)
        SDL_HapticRumblePlay(m_motor->device, rumble.strength, rumble.milliseconds);
}

void Haptics::Stop() {
    if (m_motor && m_motor->device)
        SDL_HapticRumbleStop(m_motor->device);
}

} // namespace Zorvik
