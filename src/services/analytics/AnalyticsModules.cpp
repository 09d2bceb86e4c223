/*
 * Adapts events and progress steps to several back ends. The secondary module turns values into
 * text for its service instance, the publisher module translates progress signals into reports
 * with fixed names, and the built-in one writes to the journal. Their Load methods differ in when
 * they reach Loaded: at once, after a short routine, or when the publisher's kit is initialised.
 */
#include "services/analytics/AnalyticsModules.h"

#include "core/save/GameDatas.h"
#include "services/backends/AnalyticsJournal.h"
#include "services/backends/PublisherKit.h"
#include "services/backends/SecondaryAnalyticsService.h"

#include <fmt/format.h>

namespace Zorvik {

using enum ProgressionStatus;

void SecondaryAnalyticsModule::Describe(Fields& fields) {
    AnalyticsModule::Describe(fields);
    fields.Required("m_sdkTemplate", m_sdkTemplate);
}

void SecondaryAnalyticsModule::Load() {
    StartRoutine(StartService());
    ProgressionEvents::onTutorialStep.Add(this, &SecondaryAnalyticsModule::TutorialStep);
}

// Replaces the template in m_sdkTemplate with its instance, so later calls through that field
// reach the instance. The service is initialised one frame after it is created, and only with
// tracking accepted. Loaded is set in both cases, so a refusal does not count as a failed load.
Routine SecondaryAnalyticsModule::StartService() {
    m_sdkTemplate = Instantiate(m_sdkTemplate);
    co_await NextFrame();
    if (GameDatas::current().gdpr.ATTAccepted)
        m_sdkTemplate->Initialize();
    loadingState = LoadingState::Loaded;
}

void SecondaryAnalyticsModule::SendEvent(const std::string& eventName, const EventParameters& properties) {
    m_sdkTemplate->SendCustomEvent(eventName, GetProperties(properties));
}

void SecondaryAnalyticsModule::TutorialStep(int, const std::string& stepName, ProgressionStatus status) const {
    m_sdkTemplate->SendProgressionEvent(EnumName(status), "Tutorial", stepName);
}

// Builds a new map because the one passed in is shared with other receivers. A number such as 3
// goes out as the text form of 3.
EventParameters SecondaryAnalyticsModule::GetProperties(const EventParameters& properties) {
    EventParameters texts;
    for (const auto& [key, value] : properties)
        texts.Add(key, ToText(value));
    return texts;
}

void RuxaAnalyticsModule::Load() {
    ProgressionEvents::onTutorialStep.Add(this, &RuxaAnalyticsModule::TutorialStep);
    ProgressionEvents::onLevelStep.Add(this, &RuxaAnalyticsModule::LevelStep);
    ProgressionEvents::onMissionStep.Add(this, &RuxaAnalyticsModule::MissionStep);
    ProgressionEvents::onCheckpoint.Add(this, &RuxaAnalyticsModule::OnCheckpoint);
    ProgressionEvents::onGameEnded.Add(this, &RuxaAnalyticsModule::OnGameEnded);
    // The kit may be ready before or after this module loads. If it is ready, the handler is
    // called directly; otherwise loadingState stays as it is until onInitialized fires.
    if (PublisherKit::Get().isInitialized())
        OnRuxaInitialized();
    else
        PublisherKit::Get().onInitialized.Add(this, &RuxaAnalyticsModule::OnRuxaInitialized);
}

// A module disabled while still waiting for the kit is no longer called back by it.
void RuxaAnalyticsModule::OnDisable() {
    PublisherKit::Get().onInitialized.RemoveAll(this);
}

void RuxaAnalyticsModule::SendEvent(const std::string& eventName, const EventParameters& properties) {
    PublisherKit::Get().Report(eventName, properties);
}

// Only a start carries the step index. Any status other than Started or Completed is reported as
// failed, and the step name is not sent.
void RuxaAnalyticsModule::TutorialStep(int index, const std::string&, ProgressionStatus status) {
    if (status == Started)
        PublisherKit::Get().Report("tutorial_step_started", {{"step", index}});
    else
        PublisherKit::Get().Report(status == Completed ? "tutorial_step_completed" : "tutorial_step_failed");
}

// As with tutorial steps, the index goes out only with the start, so a completion or failure has
// to be matched to the level started before it.
void RuxaAnalyticsModule::LevelStep(int index, const std::string&, ProgressionStatus status) {
    if (status == Started)
        PublisherKit::Get().Report("level_started", {{"level", index}});
    else if (status == Completed)
        PublisherKit::Get().Report("level_completed");
    else
        PublisherKit::Get().Report("level_failed", {{"reason", "Setp Failed"}});
}

// Missions are identified by name instead of index, and the id accompanies all three reports, so
// overlapping missions can be told apart.
void RuxaAnalyticsModule::MissionStep(const std::string& name, ProgressionStatus status) {
    if (status == Completed)
        PublisherKit::Get().Report("mission_completed", {{"id", name}, {"reward", ""}});
    else
        PublisherKit::Get().Report(status == Started ? "mission_started" : "mission_failed", {{"id", name}});
}

void RuxaAnalyticsModule::OnCheckpoint(const std::string& name) {
    PublisherKit::Get().Report("checkpoint_reached", {{"id", name}});
}

void RuxaAnalyticsModule::OnGameEnded() {
    PublisherKit::Get().Report("game_ended");
}

void BuiltInAnalyticsModule::SendEvent(const std::string& eventName, const EventParameters& properties) {
    AnalyticsJournal::Get().Write("built-in", eventName, properties);
}

// Revenue is sent as text rounded to three decimals: 0.01234 becomes "0.012".
void DebugAnalyticsModule::SendAdRevenue(const AdRevenueInfos& info) {
    SendEvent("ad_revenue", {{"monetizationNetworkName", info.monetizationNetworkName},
                             {"mediationNetworkName", info.mediationNetworkName},
                             {"revenue", fmt::format("{:.3f}", info.revenue)},
                             {"currency", info.currency},
                             {"adunit", info.adunit},
                             {"location", info.location},
                             {"placement", info.placement}});
}

} // namespace Zorvik
