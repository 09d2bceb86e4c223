/*
 * Runs a callback from a routine that first waits in real seconds, apart from the caller's own
 * flow.
 */
#include "services/backends/AnswerLater.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace Zorvik {

namespace {

// The callback is taken by value because the routine outlives the call that started it.
Routine Answer(Callback<> answer, float seconds) {
    co_await RealSeconds(seconds);
    answer();
}

} // namespace

void AnswerLater(const Callback<>& answer, float seconds) {
    Engine::Get().Routines().Start(World::Get(), Answer(answer, seconds));
}

} // namespace Zorvik
