/*
 * Fills a type registry with the engine's built-in components and assets. The Engine constructor
 * calls it before the game's own callback and before it creates the content, so these types are in
 * place by the time the content receives the registry.
 */
#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/TargetGroup.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Ground.h"
#include "engine/render/KeptInSight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Scatter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/AnimationSequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Veil.h"

namespace Zorvik {

// Runs once for each Engine, on the registry that this engine has just made. A call passes only a
// type, with no name or settings, so whatever else the registry records has to come from the type
// itself. A new built-in type needs a line here and its full declaration from one of the headers
// above.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();

    // The box, capsule and sphere colliders have no include of their own name; their declarations
    // arrive through the other engine headers.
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
    types.Add<KeptInSight>();
    types.Add<LineRenderer>();
    types.Add<Model>();
    types.Add<ModelOutline>();
    types.Add<ModelRenderer>();
    types.Add<Scatter>();
    types.Add<SpriteRenderer>();

    types.Add<AudioClip>();
    types.Add<AudioListener>();
    types.Add<AudioSource>();

    types.Add<AnimationSequence>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<Graphic>();
    types.Add<HorizontalLayout>();
    types.Add<Image>();
    types.Add<LayoutElement>();
    types.Add<Mask>();
    types.Add<RawImage>();
    types.Add<Raycaster>();
    types.Add<RectTransform>();
    types.Add<RoundedImage>();
    types.Add<SafeArea>();
    types.Add<ScrollView>();
    types.Add<Selectable>();
    types.Add<SizeFitter>();
    types.Add<Slider>();
    types.Add<SoftShadow>();
    types.Add<Sprite>();
    types.Add<Text>();
    types.Add<TextStyle>();
    types.Add<Toggle>();
    types.Add<Veil>();
    types.Add<VeilHole>();
    types.Add<VerticalLayout>();
    // An AnimationGraph is an asset; Animator is the component that refers to it by its "graph"
    // field, or to a single Clip by its "clip" field, so these three belong together.
    types.Add<AnimationGraph>();
    types.Add<Animator>();
    types.Add<Clip>();
    types.Add<CanvasParticles>();
    types.Add<ParticleSystem>();
    types.Add<CameraBlendTable>();
    types.Add<CameraBrain>();
    types.Add<CameraNoise>();
    types.Add<NoiseProfile>();
    types.Add<TargetGroup>();
    types.Add<VirtualCamera>();
}

} // namespace Zorvik
