/*
 * Checks what the visual components hand on to others: shading values to the shaders, overrides to
 * the renderers below an object, a walk to an animal's model, worn meshes to a merged one and
 * upgrade values to a worker. Most tests spawn a small object from YAML, change it through its
 * component and read the result at the far end, in a shader global, a child renderer or a
 * navigation agent. Animated results need the clock to be stepped first.
 */
#include "core/economy/UnlockableSavedInfos.h"
#include "core/economy/Upgrades.h"
#include "core/settings/ShadingSettingsInfo.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Shader.h"
#include "support/GameTest.h"
#include "world/movement/MovementAnimationEC.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/InstancedRenderer.h"
#include "world/visuals/SkinMeshCombiner.h"
#include "world/visuals/VisualEM.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {
namespace {

class VisualsTest : public ManagersTest {};

TEST_F(VisualsTest, ShadingReachesTheShadersAndTheirClockIgnoresPauses) {
    AddFile("assets/settings/shading.yaml", "{type: ShadingSettingsInfo, saturation: 1.5, skyColor: FF0000}");
    // The settings file was added after the first start, so a reboot is needed for it to be read.
    Reboot();
    EXPECT_EQ(ShaderGlobals::GetFloat("Global_Saturation"), 1.5f);
    // The red from the file does not arrive as plain red, while a colour passed to the setter in
    // code arrives unchanged.
    EXPECT_NE(ShaderGlobals::GetVector("Global_Sky_Color"), Vec4(1, 0, 0, 1));
    GameConfig::current().graphics.selectedShadingSettings->SetSkyColor({0, 0, 1, 1});
    EXPECT_EQ(ShaderGlobals::GetVector("Global_Sky_Color"), Vec4(0, 0, 1, 1));

    // Game time stands still for this second, but the shaders' own clock must move on by one.
    const float before = ShaderGlobals::GetFloat("Global_UnscaledTime");
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_NEAR(ShaderGlobals::GetFloat("Global_UnscaledTime") - before, 1, 0.02f);
}

TEST_F(VisualsTest, OverridesReachEveryRendererAndGoWithTheirComponent) {
    const Ref<InstancedRenderer> overrides = Spawn<InstancedRenderer>(R"(
        name: Oak
        components: [InstancedRenderer, ModelRenderer: {model: nature/trunk, brightness: 0.1}]
        children: [{name: Crown, components: [ModelRenderer: {model: nature/bush}]}]
    )");
    const Ref<Renderer> crown = Find<Renderer>("Crown");
    // The trunk's 0.1 is where the tween starts, so half of the linear second gives 0.1 + 0.4 / 2
    // = 0.3. The value is read on the crown, which sets no brightness of its own.
    overrides->DOFloat(0.5f, "_Brightness", 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(crown->Value("_Brightness").x, 0.3f, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(overrides->material()->Value("_Brightness").x, 0.5f);

    // A name that the table lacks is refused in all three calls: the tween does not play, the set
    // is dropped and the get gives 0. Each logs one error, hence three.
    EXPECT_FALSE(overrides->DOFloat(1, "_Sparkle", 1).IsPlaying());
    overrides->SetFloat("_Sparkle", 1);
    EXPECT_EQ(overrides->GetFloat("_Sparkle"), 0);
    EXPECT_EQ(TakeErrors("Property _Sparkle is not serialized on this instanced renderer (Oak)"), 3);

    overrides->ResetAllProperty();
    // A reset goes back to the trunk's 0.1, which the crown still receives. Only when the
    // component is gone does the crown show its own 0.
    EXPECT_EQ(crown->Value("_Brightness").x, 0.1f);
    overrides->DestroyComponent();
    Step();
    EXPECT_EQ(crown->Value("_Brightness").x, 0);
}

TEST_F(VisualsTest, CleaningAnOverrideTableKeepsOnlyWhatDiffers) {
    const Ref<InstancedRenderer> overrides =
        Spawn<InstancedRenderer>("components: [InstancedRenderer, ModelRenderer: {model: nature/trunk}]");
    auto& table = overrides->serializedPropertyValues;
    ASSERT_GT(table.size(), 1U);
    overrides->SetFloat("_Brightness", 0.5f);
    // This entry names a property that the table did not have, and OnUndo must throw it out again.
    // Of what remains, only the changed brightness reaches the material as an override.
    table.Add("_Sparkle", {});
    overrides->OnUndo();
    EXPECT_FALSE(table.Contains("_Sparkle"));
    EXPECT_EQ(overrides->material()->overrides.size(), 1U);
    overrides->ClearSerializedProperty();
    // Entries that change nothing are removed for good, and the one that was set keeps its value.
    EXPECT_EQ(table.size(), 1U);
    EXPECT_EQ(overrides->GetFloat("_Brightness"), 0.5f);
}

TEST(ShaderPropertyTest, AttributesDecideWhatIsOfferedForOverriding) {
    const std::string_view keywords[] = {"RIM_ON"};
    // With only RIM_ON switched on, ShowIf passes because one of its keywords matches, whatever
    // its case, and ShowOnlyIf fails because FOG_ON is off. A header is offered and also leaves
    // its title in the string, which the later cases do not clear.
    const std::pair<std::string_view, bool> cases[] = {
        {"Header(Toggles)", true},        {"MaterialToggle", false},     {"KeywordEnum(A, B)", false},
        {"ShowIf(FOG_ON, rim_on)", true}, {"ShowOnlyIf(FOG_ON)", false},
    };
    std::string header;
    for (const auto& [attribute, isOffered] : cases)
        EXPECT_EQ(IsOffered({"_Rim", false, false, {&attribute, 1}}, keywords, header), isOffered) << attribute;
    EXPECT_EQ(header, "Toggles");
}

TEST_F(VisualsTest, AnAnimalsNewModelReplacesTheOldAndTakesOverItsWalk) {
    // The template has a position of its own, far from the animal, so the hearts at (1, 0, 0)
    // further down show that the model took the animal's place.
    AddFile("templates/hen.yaml", R"(
        position: [4, 4, 4]
        components: [ChickenVisual: {m_destroyEffectTemplate: effects/hearts}, Animator, ModelRenderer]
    )");
    const Ref<VisualEM> looks = Spawn<VisualEM>(R"(
        position: [1, 0, 0]
        components: [Entity, TransformMovementEM, MovementAnimationEC, AnimalVisualEM: {m_possibleVisuals: [hen]}]
    )");
    const Ref<Visual> first = looks->CurrentVisual();
    first->Hide();
    EXPECT_FALSE(first->GetComponent<Renderer>()->IsEnabled());
    first->PlayDestroyEffect();
    // The swap comes right after the effect starts, so the hearts have to outlive the model that
    // released them.
    looks->ForceNewVisual(looks->PossibleVisuals()[0]);
    looks->linkedEntity()->movement()->SetInput(kForward);
    StepSeconds(0.5);

    // A reference turns false once its object is destroyed, which is how the test sees that the
    // old model is gone and, later, that the hearts have cleaned up after themselves.
    EXPECT_FALSE(first);
    EXPECT_GT(looks->CurrentVisual().As<AnimatedVisual>()->animator()->GetFloat("ForwardMovementSpeed"), 0.9f);
    const Ref<ParticleSystem> hearts = Find<ParticleSystem>("Hearts");
    EXPECT_EQ(hearts->GetTransform().Position(), Vec3(1, 0, 0));
    EXPECT_TRUE(hearts->IsPlaying());
    StepSeconds(2);
    EXPECT_FALSE(hearts);

    // A visual without an effect has nothing to play, and the call must pass quietly.
    Spawn<Visual>("components: [Visual]")->PlayDestroyEffect();
}

TEST_F(VisualsTest, BakingMergesWhatIsWornAndKeepsWhatWasMergedBefore) {
    const Ref<SkinMeshCombiner> combiner = Spawn<SkinMeshCombiner>(R"(
        components: [ModelRenderer, SkinMeshCombiner: {m_meshCombiner: ., m_skinMeshesList: [./Shirt, ./Hat]}]
        children:
          - {name: Shirt, components: [ModelRenderer: {model: nature/tree}]}
          - {name: Hat, active: false, components: [ModelRenderer: {model: nature/pebble}]}
    )");
    const Ref<Renderer> merged = combiner->GetComponent<Renderer>();
    // The height is read before baking, because the shirt's own object is switched off by it.
    const float height = Find<Renderer>("Shirt")->WorldBounds().max.y;
    combiner->BakeCurrentSkin();
    EXPECT_FALSE(FindObject("Shirt").IsActive());
    // The hat was inactive during the first bake, so it is left out and its renderer stays ready
    // for later.
    EXPECT_TRUE(Find<Renderer>("Hat")->IsEnabled());

    FindObject("Hat").SetActive(true);
    combiner->BakeCurrentSkin();
    EXPECT_FALSE(FindObject("Hat").IsActive());
    // The shirt is inactive by the second bake. Had only the active hat been merged, the tall tree
    // mesh would be lost and the height would drop.
    EXPECT_FLOAT_EQ(merged->WorldBounds().max.y, height);
}

TEST_F(VisualsTest, AWorkerGrowsInAndWalksAtTheSpeedOfItsUpgrade) {
    const Ref<WorkerEM> worker = Spawn<WorkerEM>(R"(
        scale: 2
        components:
          - Entity
          - NavigationAgent
          - WorkerMovementEM
          - WorkerEM:
              m_upgradeAsset: {m_saveKey: Mia, m_maxLevel: 2, m_customPrices: [1, 1], m_customValues: [1, 1, 1],
                               m_customSecondaryValues: [2, 3, 4]}
    )");
    EXPECT_EQ(worker->GetTransform().LocalScale(), Vec3(0));
    Step(5);
    // Switching the worker off and on in the middle of its growth must not make the half-grown
    // size its goal: it still reaches the 2 of its template.
    worker->SetObjectActive(false);
    worker->SetObjectActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(worker->GetTransform().LocalScale(), Vec3(2));

    // The main values are all 1, so a speed of 2 can only come from the first secondary value. One
    // upgrade moves the agent on to the second, 3.
    EXPECT_EQ(Find<NavigationAgent>()->speed, 2);
    Datas().unlockableSavedInfosDictionary["Mia"] = std::make_shared<UnlockableSavedInfos>();
    worker->upgradeAsset()->Upgrade(false);
    EXPECT_EQ(Find<NavigationAgent>()->speed, 3);
    // The movement's top speed is read as 4 while the agent's speed is 3, so the two numbers are
    // not interchangeable.
    EXPECT_EQ(worker->linkedEntity()->movement()->GetMaxSpeed(), 4);
}

} // namespace
} // namespace Zorvik
