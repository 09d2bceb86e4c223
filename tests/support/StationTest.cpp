/*
 * Records structure events as text, puts a seed in an actor's hands and counts the sources playing
 * a sound. Tests act on a station and then compare what these helpers saw.
 */
#include "support/StationTest.h"

#include "engine/audio/AudioSource.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManager.h"
#include "world/stacks/Items.h"

namespace Zorvik {

void StructureSpy::Watch(MissionEvent& event, std::string verb) {
    // One spy can watch several events, each with its own verb; all write to `heard` in the order
    // they fire. The event's context must be a StructureContext.
    event.Subscribe(this, [this, verb = std::move(verb)](const GenericContext& context) {
        const auto* structure = context.GetCurrentContext<StructureContext>();
        heard.push_back(fmt::format("{} {} {}", verb, structure->key, structure->level));
        return false;
    });
}

void StationTest::HandSeedTo(Entity& actor) {
    // The seed is spawned where the actor stands.
    actor.Stack()->SetCarriedCurrency(SpawnItem(CurrencyType::Seed, actor.GetTransform().Position()));
}

int StationTest::Sounding(std::string_view name) {
    const SoundManager& manager = *SoundManager::Instance();
    // Sounds are matched by clip, so the name must be one the manager knows.
    const Ref<AudioClip> clip = manager.FindKey(name)->clip;
    return int(std::ranges::count_if(manager.sounds, [&](const Sound& sound) {
        // A sound may have no source, so that is checked first.
        return sound.Source && sound.Source->IsPlaying() && sound.Source->clip == clip;
    }));
}

} // namespace Zorvik
