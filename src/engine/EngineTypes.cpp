#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace Zorvik {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();

    types.Add<AudioClip>();
    types.Add<AudioListener>();
    types.Add<AudioSource>();
}

} // namespace Zorvik
