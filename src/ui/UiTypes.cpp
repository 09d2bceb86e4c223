/*
 * Registers the UI component types with the type registry, all from one function that takes the
 * registry and keeps nothing itself. Types are named only as template arguments, so the headers
 * above must supply their full definitions. A new UI component of this kind needs both its header
 * and an Add line here.
 */
#include "engine/content/TypeRegistry.h"
#include "ui/animation/AutoAnimateGraphicColor.h"
#include "ui/animation/GraphicColorAnimation.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/animation/RectTransformMultiAnimation.h"
#include "ui/bubbles/IncubatorBubble.h"
#include "ui/bubbles/RequirementBubble.h"
#include "ui/bubbles/WorldMessageDisplay.h"
#include "ui/buttons/BlackVeilables.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/buttons/ZorvikButtonAddons.h"
#include "ui/buttons/ZorvikButtonWorldTouch.h"
#include "ui/colors/ColorChangers.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/counters/CounterDisplayBubble.h"
#include "ui/counters/JobDisplay.h"
#include "ui/currency/CurrencyDisplay.h"
#include "ui/currency/CurrencyTopCanvas.h"
#include "ui/currency/MultiCurrencyDisplay.h"
#include "ui/fade/FadeEffects.h"
#include "ui/fade/FadeManager.h"
#include "ui/flying/FlyingNumber.h"
#include "ui/flying/FlyingNumberManager.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/visibility/MultiPoseRTV.h"
#include "ui/visibility/SpriteRendererGroup.h"
#include "ui/visibility/TwoPoseRTV.h"
#include "ui/widgets/AnimalProductionGauge.h"
#include "ui/widgets/FPSCounter.h"
#include "ui/widgets/GenericDisplay.h"
#include "ui/widgets/Markers.h"
#include "ui/widgets/PointerAreas.h"
#include "ui/widgets/RawImgScroll.h"
#include "ui/widgets/RotateModelOnTouchUI.h"
#include "ui/widgets/ScaleWithScroll.h"
#include "ui/widgets/ViewCover.h"
#include "ui/windows/AUITopCanvas.h"
#include "ui/windows/AUIWindow.h"
#include "ui/windows/ProcessingPopup.h"
#include "ui/windows/UICanvasParent.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<GenericDisplay>();
    types.Add<RotateModelOnTouchUI>();
    // Registered in its own right, next to the separate entries for CurrencyTopCanvas and
    // CurrencyListTopCanvas further down.
    types.Add<AUITopCanvas>();
    types.Add<TapOutBtn>();
    types.Add<ProcessingPopup>();
    types.Add<UICanvasParent>();
    types.Add<UIManager>();

    types.Add<FreezeScreenFade>();
    types.Add<LogoFade>();
    types.Add<SimpleFade>();
    types.Add<FadeManager>();

    types.Add<CompleteRTV>();
    types.Add<MoveFadeScaleAnchorRTV>();
    types.Add<SpriteRendererGroup>();
    types.Add<LayoutMinSizeRTV>();
    // The spelling with one "r" is the class's own, here and in the next line, and has to be
    // repeated exactly.
    types.Add<LayoutPreferedSizeRTV>();
    types.Add<LayoutSplitPreferedSizeRTV>();
    types.Add<MoveFadeRTV>();
    types.Add<ScaleRTV>();
    types.Add<SizeDeltaRTV>();

    // Two different ways to colour a graphic: AutoAnimateGraphicColor blinks by itself for as long
    // as it is enabled, while GraphicColorAnimation plays a chosen animation on request. Their
    // common base, UIElementBehaviour, has no entry of its own.
    types.Add<AutoAnimateGraphicColor>();
    types.Add<GraphicColorAnimation>();
    types.Add<RectTransformAnimation>();
    types.Add<RectTransformMultiAnimation>();

    types.Add<BlackVeilableCustomColor>();
    types.Add<BlackVeilableGreyScaleImage>();
    types.Add<BlackVeilableRoundedImage>();
    types.Add<BlackVeilableTextFont>();
    // This name is spelled differently from its neighbours. It must match the class declaration,
    // so correcting it here alone would not compile.
    types.Add<BlackVeilbableComponentToggler>();
    types.Add<ZorvikButton>();
    types.Add<ZorvikButtonBlackVeil>();
    types.Add<ZorvikButtonContent>();
    types.Add<ZorvikButtonVFX>();
    types.Add<ZorvikButtonWorldTouch>();

    types.Add<ColorChangerManager>();
    types.Add<ColorChangerPreset>();
    types.Add<GraphicColorChanger>();
    types.Add<RoundedImageColorChanger>();
    types.Add<SoftShadowColorChanger>();

    types.Add<CounterDisplay>();
    types.Add<CounterDisplayBubble>();
    types.Add<JobDisplay>();

    types.Add<CurrencyDisplay>();
    types.Add<CurrencyDisplayHandler>();
    types.Add<CurrencyListTopCanvas>();
    types.Add<CurrencyTopCanvas>();
    types.Add<MultiCurrencyDisplay>();

    types.Add<IncubatorBubble>();
    types.Add<RequirementBubble>();
    types.Add<WorldMessageDisplay>();

    // The plain and the UI variant are distinct types and get an entry each, as do the two
    // managers after them.
    types.Add<FlyingNumber>();
    types.Add<UIFlyingNumber>();
    types.Add<FlyingNumberManager>();
    types.Add<UIFlyToTargetManager>();

    types.Add<AnimalProductionGauge>();
    types.Add<FPSCounter>();
    types.Add<ColorInHierarchy>();
    types.Add<SimpleCollectBtnGroup>();
    types.Add<DragAction>();
    types.Add<HoldArea>();
    types.Add<RawImgScroll>();
    types.Add<ScaleWithScroll>();
    types.Add<ViewCover>();
}

} // namespace Zorvik
