#include "allocations/AllocationCounter.h"
#include "core/economy/StructureInterfaces.h"
#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "playtest/Commands.h"
#include "playtest/Farmhand.h"
#include "playtest/Survey.h"
#include "progression/worlds/GameManager.h"

#include <sys/resource.h>

#include <ctime>
#include <numeric>

namespace Zorvik {
namespace {

/// Game seconds in which the helpers get to work and the queues fill.
constexpr double kWarmUp = 90;
/// Drawing every frame of a tour would take minutes.
constexpr int kDrawEvery = 6;

double MillisecondsOf(const std::function<void()>& work) {
    const RealClock clock;
    const double start = clock.Now();
    work();
    return (clock.Now() - start) * 1000;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(std::max<size_t>(values.size(), 1));
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

class Benchmark {
public:
    explicit Benchmark(Session& session)
        : m_session(session), m_fingers([&session] { session.Frame(); }), m_farmhand(m_fingers) {
        m_farmhand.onErrand = [](const std::string&) {};
    }

    void MeasureSimulation() {
        m_session.Start();
        ForEachWorld([this] {
            std::vector<double> times;
            size_t allocations = 0;
            const std::function<void()> frame = [&] {
                const AllocationCounter counter;
                Engine::Get().RunFrame();
                allocations += counter.Count();
            };
            Tour([&] { times.push_back(MillisecondsOf(frame)); });
            KeepWorst("sim_ms_mean", Mean(times));
            KeepWorst("sim_ms_p99", Percentile99(times));
            KeepWorst("allocations_per_frame", double(allocations) / double(times.size()));
        });
        m_session.Quit();
    }

    /// `processMilliseconds` is what the process took to reach main.
    void MeasureDrawing(double processMilliseconds) {
        KeepWorst("startup_ms", processMilliseconds + MillisecondsOf([this] {
                                    m_session.Start();
                                    Rendering::RequireContext();
                                    while (!Map::Current()) {
                                        m_session.Frame();
                                        Draw();
                                    }
                                }));
        ForEachWorld([this] {
            std::vector<double> times;
            int frame = 0;
            Draw();
            Tour([&] {
                Engine::Get().RunFrame();
                if (++frame % kDrawEvery != 0)
                    return;
                times.push_back(MillisecondsOf(Draw));
                KeepWorst("draw_calls", Rendering::statistics().drawCalls);
                KeepWorst("triangles", Rendering::statistics().triangles);
            });
            KeepWorst("draw_ms_mean", Mean(times));
        });
        m_session.Quit();
    }

    void KeepWorst(const char* key, double value) {
        figures[key] = std::max(figures.value(key, 0.0), Round(value * 1000) / 1000);
    }

    nlohmann::ordered_json figures = nlohmann::ordered_json::object();

private:
    static void Draw() {
        Rendering::DrawFrame();
        Gpu::Finish();
    }

    /// Every world that the save has reached, ending in the one where it was.
    void ForEachWorld(const std::function<void()>& measure) {
        while (!Session::IsInWorld())
            m_session.Frame();
        const int home = GameDatas::current().currentMapIndex;
        const int count = GameDatas::current().highestMapUnlocked + 1;
        for (int i = 1; i <= count; ++i) {
            GameManager::Instance()->GoToWorld((home + i) % count, false);
            m_fingers.Wait(kWarmUp);
            measure();
        }
    }

    /// Walks past every station, always on to the nearest.
    void Tour(std::function<void()> runFrame) {
        std::vector<Ref<Component>> stops;
        for (const Ref<IBuildableStructure>& station : Survey::All<IBuildableStructure>())
            stops.push_back(station.As<Component>());
        std::swap(m_session.runFrame, runFrame);
        m_fingers.Wait(1);
        while (const Ref<Component> stop = Survey::Nearest(stops, [](const Component&) { return true; })) {
            m_farmhand.StandAt(stop->GetTransform());
            RemoveFirst(stops, stop);
        }
        std::swap(m_session.runFrame, runFrame);
    }

    Session& m_session;
    Fingers m_fingers;
    Farmhand m_farmhand;
};

} // namespace

Report Bench(Session& session) {
    const double processMilliseconds = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    if (!std::filesystem::exists(session.Options().dataFolder / GameDatas::defaultSaveFile)) {
        if (Report playthrough = Play(session, {}); !playthrough.isSuccess)
            return playthrough;
    }

    Benchmark benchmark(session);
    try {
        benchmark.MeasureSimulation();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        benchmark.KeepWorst("peak_rss_mb", double(usage.ru_maxrss) / 1024);
        benchmark.MeasureDrawing(processMilliseconds);
    } catch (const TimeIsUp&) {
        fmt::print("The time is up before everything is measured.\n");
        return {benchmark.figures, false};
    }
    benchmark.figures["errors"] = session.ErrorCount();
    return {benchmark.figures, session.ErrorCount() == 0};
}

} // namespace Zorvik
