#include "allocations/AllocationCounter.h"
#include "core/economy/Currency.h"
#include "core/economy/StructureInterfaces.h"
#include "core/loading/ApplicationManager.h"
#include "core/loading/LoadingElement.h"
#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "engine/render/Gpu.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "playtest/Bot.h"
#include "playtest/Survey.h"
#include "progression/worlds/GameManager.h"
#include "stations/animals/PaddockManager.h"
#include "stations/fields/FieldInteractables.h"
#include "world/entities/Entity.h"
#include "world/missions/MissionTarget.h"
#include "world/stacks/StackEM.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <numeric>

namespace Zorvik {
namespace {

/// Game seconds in which the helpers get to work and the queues fill.
constexpr double kWarmUp = 90;
/// Game seconds after which a chore is given up.
constexpr double kLongestChore = 60;
/// How often the walk asks for a save, as a purchase does, in frames.
constexpr int kFramesBetweenSaves = 120;

/// Of all the process's threads.
double ProcessorMilliseconds() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

/// How long each run of some work took.
class Timings {
public:
    template <class Work>
    void Measure(Work work) {
        const RealClock clock;
        const double processorStart = ProcessorMilliseconds();
        const double start = clock.Now();
        work();
        m_milliseconds.push_back((clock.Now() - start) * 1000);
        m_lastProcessorMilliseconds = ProcessorMilliseconds() - processorStart;
        m_processorMilliseconds += m_lastProcessorMilliseconds;
    }

    /// Hands the last run over to another list.
    void MoveLast(Timings& other) {
        other.m_milliseconds.push_back(m_milliseconds.back());
        m_milliseconds.pop_back();
        other.m_processorMilliseconds += m_lastProcessorMilliseconds;
        m_processorMilliseconds -= m_lastProcessorMilliseconds;
    }

    double Count() const { return double(m_milliseconds.size()); }
    double Worst() const { return m_milliseconds.empty() ? 0 : std::ranges::max(m_milliseconds); }
    double Mean() const { return std::reduce(m_milliseconds.begin(), m_milliseconds.end()) / Count(); }
    double ProcessorMean() const { return m_processorMilliseconds / Count(); }
    double Percentile99() {
        std::ranges::sort(m_milliseconds);
        return m_milliseconds.at(m_milliseconds.size() * 99 / 100);
    }
    /// With the processor's time, which other programs hardly change.
    std::string Summary() const { return fmt::format("{:.3f} ms ({:.3f} of processor time)", Mean(), ProcessorMean()); }

private:
    std::vector<double> m_milliseconds;
    double m_processorMilliseconds = 0;
    double m_lastProcessorMilliseconds = 0;
};

/// Milliseconds by stage, in the order that each first came.
class Stages {
public:
    void Add(std::string_view name, double milliseconds) {
        const auto found = std::ranges::find(m_stages, name, &Stage::name);
        if (found == m_stages.end()) {
            m_stages.push_back({std::string(name), milliseconds});
        } else {
            found->milliseconds += milliseconds;
            ++found->count;
        }
    }

    nlohmann::ordered_json ToJson(double share = 1) const {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        for (const Stage& stage : m_stages)
            json[stage.name] = Round(stage.milliseconds * share * 1000) / 1000;
        return json;
    }

    std::string Summary(double share = 1) const {
        std::string summary;
        for (const Stage& stage : m_stages)
            summary += fmt::format("{}{} {:.2f}{}", summary.empty() ? "" : ", ", stage.name, stage.milliseconds * share,
                                   share == 1 && stage.count > 1 ? fmt::format(" in {}", stage.count) : "");
        return summary;
    }

private:
    struct Stage {
        std::string name;
        double milliseconds = 0;
        int count = 1;
    };
    std::vector<Stage> m_stages;
};

/// Runs a part of the benchmark in a copy of this process, so that it finds no memory and no cache from another part.
Report InFreshProcess(const std::function<Report()>& part) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> result(std::tmpfile(), &std::fclose);
    std::fflush(stdout);
    const pid_t child = result ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0) {
        Report report;
        try {
            report = part();
        } catch (const TimeIsUp&) {
            fmt::print("The time is up before everything is measured.\n");
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
        }
        fmt::print(result.get(), "{}", report.figures.dump());
        std::fflush(nullptr);
        // The session and its temporary folder are the parent's to clean up.
        std::_Exit(report.isSuccess ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        throw std::runtime_error("a part of the benchmark crashed");
    std::rewind(result.get());
    return {nlohmann::ordered_json::parse(result.get()), WEXITSTATUS(status) == EXIT_SUCCESS};
}

/// Makes each world as busy as a player can, and measures a walk through it. It keeps the worst of each figure.
class Benchmark {
public:
    explicit Benchmark(Session& session) : m_session(session), m_bot(session, {}) {}

    /// Frames with a save in them are measured apart.
    Report MeasureSimulation() {
        m_session.Start();
        GameDatas::onAfterSave.AddStatic([this] { ++m_saveCount; });
        ForEachWorld([this] {
            Timings frames;
            Timings savingFrames;
            size_t allocations = 0;
            Tour([&] {
                if (Time::FrameCount() % kFramesBetweenSaves == 0)
                    ApplicationManager::RequestSave();
                const int savesBefore = m_saveCount;
                size_t count = 0;
                frames.Measure([&] {
                    const AllocationCounter counter;
                    Engine::Get().RunFrame();
                    count = counter.Count();
                });
                if (m_saveCount != savesBefore)
                    frames.MoveLast(savingFrames);
                else
                    allocations += count;
            });
            fmt::print("  a frame is simulated in {}, with {:.1f} allocations\n", frames.Summary(),
                       double(allocations) / frames.Count());
            fmt::print("  a frame with a save in it takes {}, and {:.3f} ms at worst, of {:.0f} such frames\n",
                       savingFrames.Summary(), savingFrames.Worst(), savingFrames.Count());
            KeepWorst("sim_ms_mean", frames.Mean());
            KeepWorst("sim_ms_p99", frames.Percentile99());
            KeepWorst("save_frame_ms", savingFrames.Worst());
            KeepWorst("allocations_per_frame", double(allocations) / frames.Count());
        });
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        KeepWorst("peak_rss_mb", double(usage.ru_maxrss) / 1024);
        return Finish();
    }

    /// `millisecondsBeforeMain` is what the process took to get going.
    Report MeasureDrawing(double millisecondsBeforeMain) {
        Timings startup;
        Stages stages;
        stages.Add("before_main", millisecondsBeforeMain);
        startup.Measure([&] {
            const RealClock clock;
            double mark = clock.Now();
            const auto lap = [&](std::string_view stage) {
                const double now = clock.Now();
                stages.Add(stage, (now - std::exchange(mark, now)) * 1000);
            };
            m_session.Start();
            stages.Add("content", m_session.contentMilliseconds);
            stages.Add("first_scene", m_session.launchMilliseconds);
            mark = clock.Now();
            Rendering::RequireContext();
            lap("graphics_context");
            const Ref<LoadingManager> loading = Engine::Get().GetWorld().FindFirst<LoadingManager>();
            // The element that is loading, if any.
            const auto loadingElement = [&]() -> std::string {
                const bool isLoading = loading && *LoadingManager::state == LoadingState::Loading &&
                                       size_t(loading->currentElementIndex) < loading->elementsToLoad.size();
                return isLoading ? loading->elementsToLoad[size_t(loading->currentElementIndex)]->Name() : "";
            };
            for (;;) {
                // A frame is put down to the part of the loading that it began in, and to the element that is loading
                // at its end if others began meanwhile: the frame in which the scene loader begins reads the world.
                const std::string began = loadingElement();
                std::string part = !began.empty()                                     ? "loading_" + began
                                   : *LoadingManager::state == LoadingState::Unloaded ? "before_loading"
                                                                                      : "after_loading";
                m_session.Frame();
                if (const std::string ended = loadingElement(); !began.empty() && !ended.empty() && ended != began)
                    part += "_to_" + ended;
                lap(part);
                if (Map::Current())
                    break;
                Draw();
                lap("drawing_the_loading_screen");
            }
            // The world is built at the end of a frame, and first seen in the next.
            m_session.Frame();
            lap("first_frame_of_the_world");
            Draw();
            lap("drawing_the_world");
        });
        fmt::print("The first frame of the world is drawn {:.0f} ms + {} after the start: {}\n", millisecondsBeforeMain,
                   startup.Summary(), stages.Summary());
        KeepWorst("startup_ms", millisecondsBeforeMain + startup.Mean());
        m_figures["startup_stages_ms"] = stages.ToJson();

        ForEachWorld([this] {
            // Nothing was drawn while the world was made busy, so this frame has all of that to catch up on.
            Draw();
            Timings frames;
            RenderStatistics most;
            // Every other frame waits for each of its stages to be drawn, to time them apart; it is not counted in
            // the frames' times, which the waits would lengthen.
            Stages stages;
            Stages processorStages;
            int stagedFrames = 0;
            Tour([&] {
                Engine::Get().RunFrame();
                if (Time::FrameCount() % 2 == 0) {
                    Rendering::TimeStages(true);
                    Draw();
                    Rendering::TimeStages(false);
                    for (size_t i = 0; i < kDrawStageCount; ++i) {
                        stages.Add(EnumName(DrawStage(i)), Rendering::stageTimes().wall[i]);
                        processorStages.Add(EnumName(DrawStage(i)), Rendering::stageTimes().processor[i]);
                    }
                    ++stagedFrames;
                } else {
                    frames.Measure(Draw);
                }
                most.drawCalls = std::max(most.drawCalls, Rendering::statistics().drawCalls);
                most.triangles = std::max(most.triangles, Rendering::statistics().triangles);
            });
            const double share = 1.0 / std::max(stagedFrames, 1);
            fmt::print("  a frame is drawn in {}, with at most {} calls and {} triangles\n", frames.Summary(),
                       most.drawCalls, most.triangles);
            fmt::print("  in stages, each waited for: {}\n", stages.Summary(share));
            fmt::print("  and in the processor's time: {}\n", processorStages.Summary(share));
            if (frames.Mean() >= m_figures.value("draw_ms_mean", 0.0)) {
                m_figures["draw_stages_ms"] = stages.ToJson(share);
                m_figures["draw_stages_processor_ms"] = processorStages.ToJson(share);
            }
            KeepWorst("draw_ms_mean", frames.Mean());
            KeepWorst("draw_processor_ms_mean", frames.ProcessorMean());
            KeepWorst("draw_calls", most.drawCalls);
            KeepWorst("triangles", most.triangles);
        });
        return Finish();
    }

private:
    static void Draw() {
        Rendering::DrawFrame();
        Gpu::Finish();
    }

    /// Every world that the save has reached, ending in the one where it was.
    void ForEachWorld(const std::function<void()>& measure) {
        Repeat([](Farmhand&) {}, Session::IsInWorld);
        const int home = GameDatas::current().currentMapIndex;
        const int count = GameDatas::current().highestMapUnlocked + 1;
        for (int i = 1; i <= count; ++i) {
            GameManager::Instance()->GoToWorld((home + i) % count, false);
            MakeBusy();
            measure();
        }
    }

    /// Animals and stocks are not saved, so a world starts out quiet.
    void MakeBusy() {
        for (const double end = m_session.GameSeconds() + kWarmUp; m_session.GameSeconds() < end;)
            m_bot.RunErrand([](Farmhand& farmhand) { farmhand.Earn(); });

        int animals = 0;
        for (const Ref<PaddockManager>& paddock : Survey::All<PaddockManager>()) {
            Stock(*paddock);
            animals += paddock->AnimalCount();
        }
        const StackEM& stack = *Survey::Player().Stack();
        const CurrencyType crop = Map::Current()->GetComponentInChildren<PlantCutInteractable>()->currencyType;
        Repeat([crop](Farmhand& farmhand) { farmhand.Obtain(crop); }, [&] { return stack.IsFull(); });
        fmt::print("{}: {} people and animals, {} of them in paddocks; the player sets off with {} goods\n",
                   Map::Current()->Name(), Survey::All<Entity>().size(), animals, stack.Items().size());
    }

    /// Brings in every animal that there is to catch, and a load of food.
    void Stock(PaddockManager& paddock) {
        for (const Ref<MissionTarget>& input : paddock.GetComponentsInChildren<MissionTarget>()) {
            const CurrencyType good = Survey::GoodOf(*input);
            if (input->verbType != VerbType::Spend || good == CurrencyType::Unknown)
                continue;
            const auto supply = [&](Farmhand& farmhand) { farmhand.Supply(input); };
            if (good == CurrencyType::Chicken || good == CurrencyType::Duck || good == CurrencyType::Cow) {
                Repeat(supply,
                       [&] { return Survey::Carried(good) == 0 && Survey::Targets(VerbType::Get, good).empty(); });
            } else {
                Repeat(supply, [&] { return Survey::Carried(good) > 0; });
                m_bot.RunErrand(supply);
            }
        }
    }

    void Repeat(const std::function<void(Farmhand&)>& errand, const std::function<bool()>& isDone) {
        for (const double end = m_session.GameSeconds() + kLongestChore; !isDone() && m_session.GameSeconds() < end;)
            m_bot.RunErrand(errand);
    }

    /// Walks past every station, always on to the nearest.
    void Tour(std::function<void()> runFrame) {
        std::vector<Ref<Component>> stops;
        for (const Ref<IBuildableStructure>& station : Survey::All<IBuildableStructure>())
            stops.push_back(station.As<Component>());
        const size_t stopCount = stops.size();
        const double start = m_session.GameSeconds();
        std::swap(m_session.runFrame, runFrame);
        while (const Ref<Component> stop = Survey::Nearest(stops, [](const Component&) { return true; })) {
            if (m_bot.RunErrand([&](Farmhand& farmhand) { farmhand.StandAt(stop->GetTransform()); }))
                RemoveFirst(stops, stop);
        }
        std::swap(m_session.runFrame, runFrame);
        fmt::print("  the walk past {} stations takes {:.0f} s\n", stopCount, m_session.GameSeconds() - start);
    }

    void KeepWorst(const char* key, double value) {
        m_figures[key] = std::max(m_figures.value(key, 0.0), Round(value * 1000) / 1000);
    }

    Report Finish() {
        m_session.Quit();
        return {m_figures, m_session.ErrorCount() == 0};
    }

    Session& m_session;
    Bot m_bot;
    int m_saveCount = 0;
    nlohmann::ordered_json m_figures = nlohmann::ordered_json::object();
};

} // namespace

Report Bench(Session& session) {
    const double millisecondsBeforeMain = ProcessorMilliseconds();
    if (!std::filesystem::exists(session.Options().dataFolder / GameDatas::defaultSaveFile)) {
        if (Report playthrough = InFreshProcess([&] { return Play(session, {}); }); !playthrough.isSuccess)
            return playthrough;
    }

    Report report = InFreshProcess([&] { return Benchmark(session).MeasureSimulation(); });
    if (!report.isSuccess)
        return report;
    const Report drawing = InFreshProcess([&] { return Benchmark(session).MeasureDrawing(millisecondsBeforeMain); });
    if (drawing.figures.is_object())
        report.figures.update(drawing.figures);
    return {report.figures, drawing.isSuccess};
}

} // namespace Zorvik
