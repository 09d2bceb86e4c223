#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Ground.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Scatter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace Zorvik {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();

    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<GroundCollider>();
    types.Add<SphereCollider>();
    types.Add<Rigidbody>();
    types.Add<NavigationAgent>();
    types.Add<NavigationObstacle>();
    types.Add<NavigationSurface>();
    types.Add<Camera>();
    types.Add<Ground>();
    types.Add<GroundPatch>();
    types.Add<LineRenderer>();
    types.Add<Model>();
    types.Add<ModelOutline>();
    types.Add<ModelRenderer>();
    types.Add<Scatter>();
    types.Add<SpriteRenderer>();

    types.Add<AudioClip>();
    types.Add<AudioListener>();
    types.Add<AudioSource>();
}

} // namespace Zorvik
