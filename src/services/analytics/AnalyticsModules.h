#pragma once

#include "services/analytics/AnalyticsModule.h"
#include "services/analytics/ProgressionEvents.h"

namespace Zorvik {

class SecondaryAnalyticsService;

/// Events and tutorial steps, through the second service. That is started only if the player agreed to be tracked.
class SecondaryAnalyticsModule : public AnalyticsModule {
public:
    void Describe(Fields& fields) override;
    void Load() override;
    void SendEvent(const std::string& eventName, const EventParameters& properties) override;

private:
    Routine StartService();
    void TutorialStep(int index, const std::string& stepName, ProgressionStatus status) const;
    static EventParameters GetProperties(const EventParameters& properties);

    /// The template until the load, then its instance.
    Ref<SecondaryAnalyticsService> m_sdkTemplate;
};

/// Events through the publisher's kit, which also wants each step of progress in its own terms.
class RuxaAnalyticsModule : public AnalyticsModule {
public:
    void Load() override;
    void SendEvent(const std::string& eventName, const EventParameters& properties) override;

protected:
    void OnDisable() override;

private:
    void OnRuxaInitialized() { loadingState = LoadingState::Loaded; }
    static void TutorialStep(int index, const std::string& name, ProgressionStatus status);
    static void LevelStep(int index, const std::string& name, ProgressionStatus status);
    static void MissionStep(const std::string& name, ProgressionStatus status);
    static void OnCheckpoint(const std::string& name);
    static void OnGameEnded();
};

/// Events as they are, straight into the journal.
class BuiltInAnalyticsModule : public AnalyticsModule {
public:
    void Load() override { loadingState = LoadingState::Loaded; }
    void SendEvent(const std::string& eventName, const EventParameters& properties) override;
};

/// Turns advert revenue into an event that goes nowhere. The manager skips it.
class DebugAnalyticsModule : public AnalyticsModule {
public:
    void Load() override { loadingState = LoadingState::Loaded; }
    bool IgnoreLoading() const override { return true; }
    void SendAdRevenue(const AdRevenueInfos& info) override;
};

} // namespace Zorvik
