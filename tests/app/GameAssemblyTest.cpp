/*
 * Assembles the game into a test engine and checks that launching a scene called Nowhere returns
 * false.
 */
#include "app/Game.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

class GameAssemblyTest : public EngineTest {
    void Configure(EngineOptions& options) override { AssembleGame(options); }
};

TEST_F(GameAssemblyTest, AnUnknownSceneIsRefused) {
    EXPECT_FALSE(m_engine->Launch("Nowhere"));
}

} // namespace
} // namespace Zorvik
