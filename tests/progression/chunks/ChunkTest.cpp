/*
 * Scenery is switched on and off here by the chunk windows of the loaders around it. The tests
 * place loaders and elements at offsets from one far point, move them a frame at a time, and read
 * whether the element's object is active.
 */
#include "progression/chunks/ChunkElements.h"
#include "support/GameTest.h"

namespace Zorvik {
namespace {

/// Far from the camera, which has a loader of its own.
constexpr Vec3 kFar(-1000, 0, 1000);

class Chunks : public ManagersTest {
protected:
    template <class T>
    Ref<T> Put(std::string_view component, float x, float z = 0) {
        return Spawn<T>(fmt::format("{{position: [{}, 0, {}], components: [{}]}}", kFar.x + x, kFar.z + z, component));
    }
    Ref<AChunkDependentElement> Scenery(float x, float z = 0) {
        return Put<AChunkDependentElement>("EnableInChunkElement", x, z);
    }
    // The frame after the move lets the loaders and elements take note of the new position.
    void Move(const Ref<Component>& element, float x) {
        element->GetTransform().SetPosition(kFar + Vec3(x, 0, 0));
        Step();
    }
    static bool IsOn(const Ref<Component>& element) { return element->GetObject().IsActive(); }
};

// Chunks are 10 m wide. The 4 by 2 window grows to 5 by 3 around the loader's chunk, which spans 0
// to 10 both ways, so it covers x from -20 up to but not including 30, and z up to 20. A width of
// 0 loads nothing, not even the loader's own chunk at 105.
TEST_F(Chunks, AWindowIsRoundedUpToOddSidesAndEndsOnChunkBorders) {
    Put<ChunkLoader>("ChunkLoader: {m_chunkWidth: 4, m_chunkHeight: 2}", 5, 5);
    Put<ChunkLoader>("ChunkLoader: {m_chunkWidth: 0}", 105);
    const std::tuple<float, float, bool> cases[] = {{29.9f, 0, true}, {30, 0, false},     {-20, 0, true},
                                                    {0, 19.9f, true}, {-20.5f, 0, false}, {0, 20, false},
                                                    {105, 0, false}};
    for (const auto& [x, z, isLoaded] : cases)
        EXPECT_EQ(IsOn(Scenery(x, z)), isLoaded) << x << ", " << z;
}

TEST_F(Chunks, SceneryStaysWhileAnyLoaderCoversItAndReturnsWithOne) {
    const auto scenery = Scenery(0);
    EXPECT_FALSE(IsOn(scenery));
    const auto first = Put<ChunkLoader>("ChunkLoader", 0);
    const auto second = Put<ChunkLoader>("ChunkLoader", 15);
    // The default window reaches one chunk each way. The second loader at 15 therefore still
    // covers the chunk at 0, and lets go of it on moving to 20.
    Move(first, 55);
    EXPECT_TRUE(IsOn(scenery));
    Move(second, 20);
    EXPECT_FALSE(IsOn(scenery));
    Move(first, -5);
    EXPECT_TRUE(IsOn(scenery));

    Move(scenery, 25);
    first->DestroyObject();
    Step();
    EXPECT_TRUE(IsOn(scenery)) << "it has moved to the second loader";
    // Switching a loader off releases its chunks at once, without a frame in between.
    second->SetIsActive(false);
    EXPECT_FALSE(IsOn(scenery));
}

TEST_F(Chunks, AStoppedElementIgnoresItsChunkUntilItIsResumed) {
    const auto loader = Put<ChunkLoader>("ChunkLoader", 0);
    const auto scenery = Scenery(0);
    scenery->Stop();
    Move(loader, 50);
    EXPECT_TRUE(IsOn(scenery));
    scenery->Resume();
    // The loader returns and leaves again, so that the element meets a new unloading after it has
    // resumed.
    Move(loader, 0);
    Move(loader, 50);
    EXPECT_FALSE(IsOn(scenery));
}

} // namespace
} // namespace Zorvik
