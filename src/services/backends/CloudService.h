#pragma once

#include "engine/base/Event.h"
#include "services/analytics/EventParameters.h"

#include <optional>

namespace Zorvik {

/// The main analytics service, which also serves the remote configuration. Ours is local: events go to the journal,
/// and the configuration is the optional remote-config.json in the data folder. It answers on a later frame.
class CloudService : public Object {
public:
    enum class DependencyStatus { Available, Missing, OutOfDate };

    static CloudService& Get();

    void CheckDependencies(const Callback<DependencyStatus>& onChecked);

    /// Values that were fetched less than `cacheHours` ago are not fetched again.
    void Fetch(int cacheHours, const Callback<>& onFetched);
    bool lastFetchSucceeded() const { return m_fetchTime.has_value(); }
    /// Makes the fetched values the ones that are read.
    void Activate(const Callback<>& onActivated);

    std::vector<std::string> Keys() const;
    /// Nothing when the key is absent or its value cannot be read as that kind.
    std::optional<double> ReadDouble(std::string_view key) const;
    std::optional<int64_t> ReadLong(std::string_view key) const;
    std::optional<bool> ReadBool(std::string_view key) const;
    std::optional<std::string> ReadString(std::string_view key) const;

    /// The service knows three kinds of value: int64_t, double and string.
    void LogEvent(std::string_view name, const EventParameters& parameters = {}) const;

    /// For trying out a service that is broken or slow.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    float fetchSeconds = 0;

private:
    void ReadFile();

    OrderedMap<std::string, std::string> m_fetched;
    OrderedMap<std::string, std::string> m_active;
    std::optional<double> m_fetchTime;
};

} // namespace Zorvik
