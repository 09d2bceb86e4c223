#include "app/Game.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/QuitSignals.h"
#include "engine/time/Clock.h"

int main() {
    using namespace Zorvik;
    EngineOptions options{.contentFolders = {FindContentFolder()}};
    AssembleGame(options);
    const QuitSignals signals;
    RealClock clock;
    Engine engine(options, clock);
    if (!engine.Launch())
        return 1;
    while (!engine.IsQuitRequested() && !signals.WasReceived())
        engine.RunFrame();
}
