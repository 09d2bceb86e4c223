/*
 * Feeds a session random input and reports how the game bore it. Each act is drawn by weight from
 * a stream seeded with the session's seed, and the fingers play it out, calling Session::Frame for
 * their frames. That call throws TimeIsUp once the game time is spent, which is how the endless
 * loop in Run comes to its end. Soak plays the same acts without restarts, and swaps the session's
 * frame function for one that also samples the heap.
 */
#include "allocations/Heap.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "playtest/Commands.h"
#include "playtest/Fingers.h"
#include "ui/buttons/ZorvikButton.h"
#include "world/entities/Entity.h"
#include "world/interaction/InteractionZone.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

/// Does whatever comes to its mind. Half of that is aimed at real buttons and zones, or it would seldom hit one.
class MonkeyTester {
public:
    explicit MonkeyTester(Session& session)
        : m_session(session), m_fingers([&session] { session.Frame(); }), m_chance(session.Options().seed) {}

    /// Until the session's time is up. Then it quits the game.
    void Run() {
        m_session.Start();
        try {
            for (;;)
                Act();
        } catch (const TimeIsUp&) {
            m_session.Quit();
        }
    }

    // Soak clears this. The whim is then still drawn, but does nothing, so the weights need no
    // change.
    bool mayRestart = true;

private:
    void Act() {
        struct Whim {
            int weight;
            void (MonkeyTester::*act)();
        };
        // The weights add up to 1000, the range of the roll below. Change one and another must
        // make up for it, or some rolls would pick nothing.
        static constexpr Whim kWhims[] = {
            {250, &MonkeyTester::VisitAZone}, {220, &MonkeyTester::TapAButton}, {150, &MonkeyTester::Drag},
            {130, &MonkeyTester::Tap},        {100, &MonkeyTester::PressAKey},  {80, &MonkeyTester::Idle},
            {40, &MonkeyTester::Drum},        {22, &MonkeyTester::LookAway},    {8, &MonkeyTester::Restart},
        };
        int roll = m_chance.Range(0, 1000);
        for (const Whim& whim : kWhims) {
            // Takes the weights off in turn until the roll falls below zero. A roll of 480 goes to
            // 230, then to 10, then to -140, which is a drag.
            if ((roll -= whim.weight) < 0)
                return (this->*whim.act)();
        }
    }

    Vec2 Anywhere() {
        // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated. With both draws in one call, a seed could swap x and y from one compiler to
        // the next.
        const float x = m_chance.Value();
        return Vec2(x, m_chance.Value()) * Vec2(Screen::size());
    }

    template <class T>
    Ref<T> PickOne(const std::vector<Ref<T>>& choices) {
        return choices.empty() ? nullptr : choices[m_chance.Range(0, int(choices.size()))];
    }

    void Tap() { m_fingers.Tap(Anywhere()); }
    void Idle() { m_fingers.Wait(m_chance.Range(0.1f, 4.0f)); }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        m_fingers.Drag(from, to, m_chance.Range(0.05f, 3.0f));
    }

    void PressAKey() {
        // The integer range leaves out its upper bound, so the 1 lets Keypad5 itself be drawn.
        const Key key = m_chance.Value() < 0.3f ? Key::Back : Key(m_chance.Range(0, int(Key::Keypad5) + 1));
        m_fingers.Hit(key, m_chance.Range(0.0f, 1.0f));
        m_session.Frame();
    }

    void TapAButton() {
        std::vector<Ref<ZorvikButton>> buttons = World::Get().FindAll<ZorvikButton>();
        // Only buttons within a finger's reach stay in the draw. If none is left, the act becomes
        // a tap anywhere.
        std::erase_if(buttons, [](const Ref<ZorvikButton>& button) { return !Fingers::Reach(button->GetObject()); });
        if (const Ref<ZorvikButton> button = PickOne(buttons))
            m_fingers.Tap(button->GetObject());
        else
            Tap();
    }

    /// Taps faster than any window can open or close.
    void Drum() {
        for (int taps = m_chance.Range(2, 9); taps > 0; --taps)
            TapAButton();
    }

    /// Runs straight at a zone, whatever is in the way, and stays a while.
    void VisitAZone() {
        const Ref<InteractionZone> zone =
            Session::IsInWorld() ? PickOne(World::Get().FindAll<InteractionZone>()) : nullptr;
        // Tested before each step, so without a zone the act is just a wait. The frame count ends
        // a walk that something blocks.
        for (int frames = m_chance.Range(30, 400); frames > 0 && zone; --frames) {
            const Vec3 way = zone->GetTransform().Position() - Map::Current()->playerEntity->GetTransform().Position();
            // Stopping short also keeps a way of no length from being normalized.
            if (glm::length(way) < 0.5f)
                break;
            m_fingers.Steer(Normalized(way));
        }
        m_fingers.Lift();
        Idle();
    }

    void LookAway() {
        const bool isPause = m_chance.Value() < 0.5f;
        Engine& engine = Engine::Get();
        Input::FeedCancel();
        engine.SetFocused(false);
        engine.SetPaused(isPause);
        // A paused game gets no frames, the clock just jumps ahead, and the session leaves that
        // time out of its game seconds. A game that only lost focus goes on running through Idle.
        if (isPause)
            m_session.StayAway(m_chance.Range(1.0f, 600.0f));
        else
            Idle();
        engine.SetPaused(false);
        engine.SetFocused(true);
    }

    void Restart() {
        if (!mayRestart)
            return;
        // The time must pass between the two, so that the new start finds a save from the past.
        m_session.Quit();
        m_session.StayAway(m_chance.Range(1.0f, 3600.0f));
        m_session.Start();
    }

    Session& m_session;
    Fingers m_fingers;
    RandomStream m_chance;
};

} // namespace

Report Monkey(Session& session) {
    MonkeyTester(session).Run();
    // The session itself holds the clock and the error count, so both can still be read after Run
    // has quit the game.
    return {{{"game_seconds", Round(session.GameSeconds())}, {"errors", session.ErrorCount()}},
            session.ErrorCount() == 0};
}

Report Soak(Session& session) {
    constexpr int kSampleEvery = 60;
    /// Crowds, stocks and windows come and go.
    constexpr double kSlackMegabytes = 1;

    // The most of each quarter of the run.
    std::array<double, 4> megabytes{};
    session.runFrame = [&, frame = 0]() mutable {
        // The quarter that the run is in: 5000 of 7200 seconds give 2.78, so index 2.
        // Session::Frame throws at the limit before it calls this, which keeps the index at 3 or
        // less.
        double& most = megabytes.at(size_t(session.GameSeconds() / session.Options().seconds * megabytes.size()));
        if (++frame % kSampleEvery == 0)
            most = std::max(most, Round(double(HeapBytesInUse()) / (1 << 20) * 100) / 100);
        Engine::Get().RunFrame();
    };
    MonkeyTester monkey(session);
    monkey.mayRestart = false;
    monkey.Run();

    // The last quarter may exceed the higher of the first two by the slack and no more. After 80
    // and 84 megabytes, 85 is steady and 86 is not. The third quarter is reported but not judged.
    const bool isSteady = megabytes[3] <= std::max(megabytes[0], megabytes[1]) + kSlackMegabytes;
    return {{{"game_seconds", Round(session.GameSeconds())},
             {"heap_mb_by_quarter", megabytes},
             {"steady", isSteady},
             {"errors", session.ErrorCount()}},
            isSteady && session.ErrorCount() == 0};
}

} // namespace Zorvik
