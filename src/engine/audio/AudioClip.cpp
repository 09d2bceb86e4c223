/*
 * Decodes a WAV file from memory with SDL and keeps a copy of its samples; a refused file leaves
 * the clip's fields unchanged.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/Fields.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

namespace Zorvik {

void AudioClip::ReadBytes(std::string bytes, std::string_view, ContentReader& reader) {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream itself, even on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &format, &decoded, &size)) {
        reader.Error(Where(), fmt::format("not a WAV file: {}", SDL_GetError()));
        return;
    }
    // Frees SDL's buffer on the early return below as well.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(decoded, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) {
        reader.Error(Where(), "a sound must hold 16-bit samples, mono or stereo");
        return;
    }

    m_channels = format.channels;
    m_sampleRate = format.freq;
    // The size is in bytes.
    m_samples.resize(size / sizeof(int16_t));
    std::memcpy(m_samples.data(), decoded, m_samples.size() * sizeof(int16_t));
}

} // namespace Zorvik
