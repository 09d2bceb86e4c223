/*
 * Puts a worker without an upgrade into the asset lists and checks that it is reported while the
 * other stays available.
 */
#include "core/economy/AUpgradeAsset.h"
#include "support/InterfaceTest.h"
#include "world/visuals/WorkerEM.h"

namespace Zorvik {
namespace {

using GameAssetsTest = InterfaceTest;

TEST_F(GameAssetsTest, AWorkerWithNoUpgradeIsReportedAndTheOthersCanStillBeHired) {
    GameAssets& assets = GameAssets::current();
    const Ref<WorkerEM> hand = assets.workers.at(0);
    SceneObject& idler = Spawn("{name: Idler, active: false}");
    // The faulty worker comes first, so giving up at it would lose the second.
    assets.workers = {idler.AddComponent<WorkerEM>(), hand};
    assets.Initialize();
    EXPECT_EQ(TakeErrors("Worker Idler has no upgrade asset."), 1);
    EXPECT_EQ(assets.workersFromUpgrade.size(), 1u);
    EXPECT_EQ(assets.workersFromUpgrade.At(hand->upgradeAsset()), hand);
}

} // namespace
} // namespace Zorvik
