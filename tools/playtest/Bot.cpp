#include "playtest/Bot.h"

#include "core/economy/Currency.h"
#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "playtest/LayoutAudit.h"
#include "playtest/Survey.h"
#include "progression/branches/ProgressionManager.h"
#include "progression/guidance/TaskManager.h"
#include "progression/guidance/TaskTutorialUI.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/worlds/GameManager.h"
#include "screens/startup/GDPRPopup.h"
#include "screens/worldmap/UIWorldMapIsland.h"
#include "screens/worldmap/WorldMapBtnTopCanvas.h"
#include "screens/worldmap/WorldMapPanel.h"
#include "services/ads/AdsManager.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/missions/MissionTarget.h"

#include <cmath>

namespace Zorvik {
namespace {

/// Game seconds without a finished mission after which the bot gives up.
constexpr double kPatience = 600;
/// How long a window or a mission card takes to settle for its picture.
constexpr double kWindowSettles = 0.45;
constexpr double kMissionSettles = 4;
/// Frames between two counts of the guidance hands.
constexpr int kHandsWatch = 5;
/// While the camera moves, a run of this many frames is drawn, as in a window, every so many game seconds, and the
/// last of them read: bubbles and labels glide to their places only from one drawn picture to the next.
constexpr int kMotionFrames = 10;
constexpr double kMotionShotsEvery = 5;
/// Metres a frame below which the camera stands still.
constexpr float kCameraStill = 1e-3f;

/// Absent between worlds and after the last mission of one.
Ref<MissionController> RunningQuest() {
    const Ref<MainQuestManager> manager = MainQuestManager::Instance();
    const Ref<MissionController> quest = manager ? manager->mainQuestController() : nullptr;
    return quest && quest->IsRunning() ? quest : nullptr;
}

Ref<AUIPopup> OpenPopup() {
    // The terms stand outside the window manager.
    if (!Session::IsInWorld())
        return *LoadingManager::state == LoadingState::Loading ? World::Get().FindFirst<GDPRPopup>() : nullptr;
    const Ref<UIManager> windows = UIManager::Instance();
    return windows->HaveAnActivePopup() ? windows->activePopup() : nullptr;
}

Ref<WorldMapPanel> OpenWorldMap() {
    return Session::IsInWorld() ? UIManager::Instance()->currentPanel().As<WorldMapPanel>() : nullptr;
}

/// The first world with missions left; the current one if there is none.
int WorldToPlay() {
    const GameDatas& datas = GameDatas::current();
    const std::vector<Ref<MissionLibrairy>>& libraries = MainQuestManager::Instance()->questLibrairies();
    const auto unfinished = std::ranges::find_if(
        libraries, [&](const auto& library) { return datas.OnMilestoneRead(library->Name()) >= 0; });
    return unfinished == libraries.end() ? datas.currentMapIndex : int(unfinished - libraries.begin());
}

bool IsHandShown() {
    return TaskManager::Instance() && TaskManager::Instance()->IsUsingHand();
}

/// Whether something is in the way of steering.
bool IsScreenCovered() {
    return !Session::IsInWorld() || AdsManager::isWatchingAd() || OpenPopup() || OpenWorldMap() || IsHandShown() ||
           !Fingers::CanSteer();
}

/// The front-most button below an object that can be pressed, and plays no advert.
Ref<ZorvikButton> FindButton(const SceneObject& window, std::string_view nameHas = {}) {
    Ref<ZorvikButton> found;
    for (const Ref<ZorvikButton>& button : window.GetComponentsInChildren<ZorvikButton>()) {
        if (button->isInteractable() && !button->AdButton() && button->Name().find(nameHas) != std::string::npos &&
            Fingers::Reach(button->GetObject()))
            found = button;
    }
    return found;
}

/// The bot looks up from an errand ten times a second, and at once when the world that it was in is gone.
bool IsTimeToLook(ObjectId map) {
    return Time::FrameCount() % 6 == 0 || map != Map::Current().Id();
}

std::string FileNameOf(std::string text) {
    for (char& letter : text)
        letter = std::isalnum(uint8_t(letter)) ? char(std::tolower(letter)) : '_';
    return text;
}

/// A window is shot under the name of its own class.
std::string KindOf(const AUIPopup& popup) {
    return TypeName(typeid(popup));
}

} // namespace

Report Play(Session& session, const PlayOptions& options) {
    return Bot(session, options).Play();
}

Bot::Situation Bot::Situation::Now() {
    const Ref<MissionController> quest = RunningQuest();
    if (!quest)
        return {.map = Map::Current().Id(), .isScreenCovered = IsScreenCovered()};
    return {Map::Current().Id(),         quest->currentMission,
            quest->HasMissionEvent(),    quest->CurrencyNeedValidated(),
            quest->CurrentTarget().Id(), IsScreenCovered()};
}

Bot::Bot(Session& session, PlayOptions options)
    : m_session(session), m_options(std::move(options)), m_fingers([this] { Frame(); }), m_farmhand(m_fingers),
      m_nextRestart(session.GameSeconds() + m_options.restartEvery) {
    m_farmhand.onErrand = [this](const std::string& errand) {
        if (errand != std::exchange(m_errand, errand) && m_options.isVerbose)
            fmt::print("{:7.1f}    {} ({} in the purse)\n", m_session.GameSeconds(), errand,
                       GameDatas::current().mainCurrency());
    };
    m_farmhand.secondsLeft = [this] {
        return m_options.restartEvery > 0 ? m_nextRestart - m_session.GameSeconds() : HUGE_VAL;
    };
    if (m_options.isHumanHand) {
        m_human = std::make_unique<HumanHand>(m_fingers, m_farmhand, session.Options().seed);
        m_fingers.SetAim(m_human.get());
        m_farmhand.stance = m_human.get();
    }
}

Report Bot::Play() {
    m_isFollowingMissions = true;
    m_session.Start();
    try {
        while (!IsFinished()) {
            try {
                Think();
            } catch (const Rethink&) {
                m_fingers.Lift();
            }
        }
    } catch (const Stuck& stuck) {
        fmt::print("Stuck: {}\n", stuck.why);
    } catch (const TimeIsUp&) {
        fmt::print("The time is up, in \"{}\"; the last errand was to {}.\n", m_missionTitle, m_errand);
    }
    Shoot("end");
    m_session.Quit();
    return MakeReport();
}

bool Bot::RunErrand(const std::function<void(Farmhand&)>& errand) {
    m_assumed.reset();
    if (AnswerScreens())
        return false;
    m_assumed = Situation::Now();
    try {
        errand(m_farmhand);
    } catch (const Rethink&) {
        m_fingers.Lift();
        return false;
    }
    return true;
}

void Bot::Frame() {
    if (m_options.restartEvery > 0 && m_session.GameSeconds() >= m_nextRestart) {
        m_nextRestart += m_options.restartEvery;
        m_fingers.Lift();
        m_session.Quit();
        m_session.Start();
        throw Rethink();
    }
    m_session.Frame();
    if (m_human && Session::IsInWorld())
        m_human->Watch(m_session.GameSeconds());
    if (m_isFollowingMissions)
        Observe();
    if (IsFinished() || (m_assumed && IsTimeToLook(m_assumed->map) && *m_assumed != Situation::Now()))
        throw Rethink();
}

void Bot::Observe() {
    const double now = m_session.GameSeconds();
    const Ref<AUIPopup> popup = OpenPopup();
    const std::string window = popup ? KindOf(*popup) : IsHandShown() ? "hand" : OpenWorldMap() ? "map" : "";
    if (window != std::exchange(m_lastWindow, window) && !window.empty())
        m_dueShots.emplace_back(now + kWindowSettles, window);
    // A window's hand may come long after the window, as a reveal's does, or beside another's.
    if (!m_options.shotsFolder.empty() && Time::FrameCount() % kHandsWatch == 0) {
        const int hands = CountGuidanceHands();
        if (hands != std::exchange(m_lastHands, hands) && hands > 0)
            m_dueShots.emplace_back(now + kWindowSettles, fmt::format("{}_hands", hands));
    }
    std::erase_if(m_dueShots, [&](const auto& shot) { return shot.first <= now && (Shoot(shot.second), true); });
    if (!Session::IsInWorld())
        return;
    if (!m_options.shotsFolder.empty())
        WatchTheCamera(now);

    const GameDatas& datas = GameDatas::current();
    const std::vector<Ref<MissionLibrairy>>& libraries = MainQuestManager::Instance()->questLibrairies();
    m_worlds.resize(std::max(libraries.size(), size_t(datas.currentMapIndex) + 1));
    m_worlds[datas.currentMapIndex].seconds += Time::RealDelta();
    if (!m_firstSale && Time::FrameCount() % 6 == 0 &&
        std::ranges::any_of(Survey::All<SellingPoint>(),
                            [](const auto& counter) { return counter->moneyStack()->Worth() > 0; }))
        m_firstSale = now;

    int done = 0;
    m_missionsTotal = 0;
    for (const Ref<MissionLibrairy>& library : libraries) {
        // A milestone past the list counts as the whole list, as a negative one does; a huge one would overflow.
        const int count = int(library->allMissions.size());
        const int milestone = datas.OnMilestoneRead(library->Name());
        done += milestone < 0 ? count : std::min(milestone, count);
        m_missionsTotal += int(library->allMissions.size());
    }
    if (done != m_missionsDone) {
        if (m_missionsDone >= 0) {
            m_longestMission = std::max(m_longestMission, now - m_lastMissionEnd);
            fmt::print("{:7.1f}  {:3} {:<28} {:5.0f} s {:7} in the purse\n", now, m_missionsDone, m_missionTitle,
                       now - m_lastMissionEnd, datas.mainCurrency());
            m_lastMissionEnd = now;
        }
        m_missionsDone = done;
        if (m_options.onProgress)
            m_options.onProgress(done, m_missionsTotal);
        MeasureCompletion();
        m_dueShots.emplace_back(now + kMissionSettles, fmt::format("mission_{}", done));
    }
    if (const Ref<MissionController> quest = RunningQuest())
        m_missionTitle = quest->currentMission->missionInfo->title();

    if (HasRunOutOfPatience()) {
        const Vec3 place = Survey::Player().GetTransform().Position();
        throw Stuck{fmt::format("mission {}, \"{}\", at ({:.1f}, {:.1f}) in {}{}. The last errand was to {}.", done,
                                m_missionTitle, place.x, place.z, Map::Current()->mapID,
                                window.empty() ? "" : ", behind " + window, m_errand)};
    }
}

bool Bot::HasRunOutOfPatience() {
    const double now = m_session.GameSeconds();
    // Every restart empties the farm, so saving up is slow: a mission is not stuck while its savings grow.
    const Ref<MissionController> quest = RunningQuest();
    const uint64_t purse = GameDatas::current().mainCurrency();
    if (m_options.restartEvery > 0 && quest && Survey::IsSavingUp(*quest) && purse > m_purse)
        m_lastSaving = now;
    m_purse = purse;
    return now - std::max(m_lastMissionEnd, m_lastSaving) > kPatience;
}

void Bot::MeasureCompletion() {
    const std::vector<Ref<Map>>& maps = GameManager::Instance()->maps;
    const std::vector<int>& purchases = GameDatas::current().currentAmountOfUnlockedAndUpgradedStructures;
    for (size_t i = 0; i < std::min(maps.size(), m_worlds.size()); ++i) {
        if (const Ref<ProgressionManager> chain = maps[i]->GetComponentInChildren<ProgressionManager>())
            m_worlds[i].completion =
                float(purchases.at(i)) / float(chain->GetTotalAmountOfUnlockerCountedInProgression());
    }
}

void Bot::Think() {
    m_assumed.reset();
    if (AnswerScreens())
        return;
    m_assumed = Situation::Now();
    // A person takes a moment to see what has changed, and reads a new mission's card.
    if (m_human && m_assumed != m_seen) {
        const bool isNewMission = !m_seen || m_seen->mission != m_assumed->mission;
        m_seen = m_assumed;
        m_fingers.Ponder();
        if (isNewMission && m_assumed->mission)
            m_human->ReadNewCard();
    }
    const Ref<MissionController> quest = RunningQuest();
    if (quest && quest->HasMissionEvent() && m_human && m_human->FollowGuidance(*quest))
        return;
    if (quest && quest->HasMissionEvent()) {
        const HumanHand::Alone alone(m_human.get());
        Pursue(*quest);
    } else if (WorldToPlay() != GameDatas::current().currentMapIndex)
        TapMapButton();
    else
        m_fingers.Wait(0.25);
}

bool Bot::AnswerScreens() {
    // An interstitial ends by itself, and a tap meant for what is behind it would count as a click on it.
    if (AdsManager::isWatchingAd()) {
        m_fingers.Wait(0.25);
        return true;
    }
    if (m_human && m_human->LookUpAfterHire())
        return true;
    if (!IsScreenCovered())
        return false;

    // Long enough to see what it is.
    m_fingers.Ponder();
    if (AdsManager::isWatchingAd())
        return true;
    if (IsHandShown() && m_human) {
        m_human->TapHand();
    } else if (IsHandShown()) {
        const Vec2 point(World::Get().FindFirst<HandHotSpot>()->GetTransform().Position());
        const Ref<Graphic> front = FindGraphicAt(point);
        const Ref<ZorvikButton> button = front ? front->GetComponentInParent<ZorvikButton>() : nullptr;
        if (button && button->AdButton())
            m_fingers.Hit(Key::Back);
        else
            m_fingers.Tap(point);
    } else if (const Ref<AUIPopup> popup = OpenPopup()) {
        AnswerPopup(*popup);
    } else if (const Ref<WorldMapPanel> map = OpenWorldMap()) {
        AnswerWorldMap(*map);
    }
    return true;
}

void Bot::AnswerPopup(AUIPopup& popup) {
    const Ref<MissionController> quest = RunningQuest();
    const Ref<MissionTarget> target = quest ? quest->CurrentTarget() : nullptr;
    if (target && target->GetTransform().IsChildOf(popup.GetTransform()) && quest->CurrencyNeedValidated()) {
        // The row may still be sliding into view.
        for (int tries = 0; tries < 10; ++tries, m_fingers.Wait(0.5)) {
            const Ref<ZorvikButton> buy = target->GetComponentInParent<ZorvikButton>();
            if (m_fingers.Tap(buy ? buy->GetObject() : target->GetObject()))
                return;
        }
    }
    for (const char* name : {"Accept", "Next"}) {
        if (const Ref<ZorvikButton> button = FindButton(popup.GetObject(), name)) {
            m_fingers.Tap(button->GetObject());
            return;
        }
    }
    if (popup.BackInputAllowed())
        m_fingers.Hit(Key::Back);
    else if (const Ref<ZorvikButton> button = FindButton(popup.GetObject()))
        m_fingers.Tap(button->GetObject());
    else
        m_fingers.Tap(RectTransform::Of(popup.GetObject())->ScreenCenter());
}

void Bot::AnswerWorldMap(WorldMapPanel& map) {
    // A reveal or a journey is under way, or the list is still gliding.
    if (!map.CanClick() || !map.IsStopped())
        return;
    const int world = WorldToPlay();
    if (world == GameDatas::current().currentMapIndex)
        return TapMapButton();

    const Ref<UIWorldMapIsland> island = map.GetUIWorldMapIslandAtIndex(world);
    if (m_fingers.Tap(island->TravelButton()->GetObject()))
        return;
    const Vec2 middle = Vec2(Screen::size()) / 2.0f;
    const float offset = island->GetComponent<RectTransform>()->ScreenCenter().y - middle.y;
    const Vec2 reach(0, std::clamp(offset / 2, -middle.y / 2, middle.y / 2));
    m_fingers.Drag(middle + reach, middle - reach, 0.4);
}

void Bot::TapMapButton() {
    m_fingers.Tap(UIManager::Instance()->GetTopCanvas<WorldMapBtnTopCanvas>()->WorldMapBtn()->GetObject());
    m_fingers.Wait(0.5);
}

void Bot::Pursue(MissionController& quest) {
    const MissionInfo& mission = *quest.currentMission->missionInfo;
    const Ref<MissionTarget> target = quest.CurrentTarget();
    if (const auto* currency = mission.GetCurrentContext<CurrencyContext>()) {
        if (mission.verb == VerbType::Spend && target)
            m_farmhand.Supply(target);
        else
            m_farmhand.Obtain(currency->currencyType);
        return;
    }
    // With no target, a renovation is running.
    if (!target)
        return m_farmhand.Earn();

    // Goods first: the helpers earn money meanwhile.
    std::optional<CurrencyType> lacking;
    for (const auto& need : quest.currentCurrencyNeeds) {
        if (need->amountNeeded() > 0 && (!lacking || *lacking == Currency::CurrentWorldMoney()))
            lacking = need->currencyType;
    }
    if (lacking)
        return m_farmhand.Obtain(*lacking);

    if (!target->GetTransform().IsChildOf(Map::Current()->GetTransform())) {
        // It is in a window, and the hand has gone: the card's hint leads there again.
        if (const Ref<ZorvikButton> hint = FindButton(UIManager::Instance()->GetObject(), "Hint"))
            m_fingers.Tap(hint->GetObject());
        return m_fingers.Wait(0.5);
    }
    m_farmhand.StandAt(target->GetTransform());
    if (const Ref<ZorvikButton> button =
            quest.CurrencyNeedValidated() ? FindButton(Map::Current()->GetObject()) : nullptr) {
        m_fingers.Tap(button->GetObject());
        m_fingers.Wait(1);
    }
}

/// A picture taken once all has settled never shows what glides on its way, as a bubble pushed against the screen's
/// edge does while the farmer walks.
void Bot::WatchTheCamera(double now) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 at = camera->GetTransform().Position();
    const bool isMoving = glm::distance(at, std::exchange(m_cameraAt, at)) > kCameraStill;
    if (m_motionFrames == 0) {
        if (!isMoving || now < m_nextMotionShot)
            return;
        m_motionFrames = kMotionFrames;
    }
    if (--m_motionFrames > 0) {
        Rendering::DrawFrame();
        // The picture before the one that is read tells a bubble gliding into the screen from one left out of it, in
        // the picture that ends the run or in one of a window or a mission taken in the middle of it.
        if (!m_options.shotsFolder.empty()) {
            m_overhangs = MeasureOverhangs();
            m_overhangsDrawnIn = Time::FrameCount();
        }
        return;
    }
    m_nextMotionShot = now + kMotionShotsEvery;
    Shoot("moving", true);
}

void Bot::Shoot(const std::string& subject, bool isInMotion) {
    if (m_options.shotsFolder.empty())
        return;
    std::filesystem::create_directories(m_options.shotsFolder);
    const Bitmap frame = Rendering::CaptureFrame();
    const bool isGliding = Time::FrameCount() - m_overhangsDrawnIn <= 1;
    const std::vector<std::string> faults = AuditLayout(isInMotion, isGliding ? &m_overhangs : nullptr);
    if (faults.empty() && isInMotion)
        return;
    const std::string picture = fmt::format("{:03}_{}.png", m_shotCount++, FileNameOf(subject));
    frame.SavePng(m_options.shotsFolder / picture);
    for (const std::string& fault : faults) {
        fmt::print("{:7.1f}  layout: {}: {}\n", m_session.GameSeconds(), picture, fault);
        ++m_layoutFaults;
    }
}

bool Bot::IsFinished() const {
    return m_missionsDone >=
           (m_options.untilMission > 0 ? std::min(m_options.untilMission, m_missionsTotal) : m_missionsTotal);
}

Report Bot::MakeReport() const {
    nlohmann::ordered_json worlds = nlohmann::ordered_json::array();
    for (const WorldFigures& world : m_worlds)
        worlds.push_back({{"game_seconds", Round(world.seconds)}, {"completion", world.completion}});
    const auto tenths = [](double seconds) { return Round(seconds * 10) / 10; };
    Report report{{
                      {"complete", m_missionsDone == m_missionsTotal},
                      {"missions_done", std::max(m_missionsDone, 0)},
                      {"missions_total", m_missionsTotal},
                      {"game_seconds", tenths(m_session.GameSeconds())},
                      {"wall_seconds", tenths(m_session.WallSeconds())},
                      {"first_sale_seconds", m_firstSale ? nlohmann::ordered_json(tenths(*m_firstSale)) : nullptr},
                      {"longest_mission_seconds", tenths(m_longestMission)},
                      {"worlds", worlds},
                      {"errors", m_session.ErrorCount()},
                      {"layout_faults", m_options.shotsFolder.empty() ? nlohmann::ordered_json(nullptr)
                                                                      : nlohmann::ordered_json(m_layoutFaults)},
                      {"state_hash", m_session.SaveHash()},
                  },
                  IsFinished() && m_session.ErrorCount() == 0};
    if (m_human)
        m_human->Report(report.figures);
    return report;
}

} // namespace Zorvik
