/*
 * Serves configuration values from a local file and passes events on to the journal. Values go
 * through two stages: Fetch fills the fetched set from the file when the cache is too old, and
 * Activate copies it to the active set, which all the readers use. Values are held as text and
 * parsed on each read. Callbacks are answered through AnswerLater, after the work itself is done.
 */
#include "services/backends/CloudService.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "services/backends/AnalyticsJournal.h"
#include "services/backends/AnswerLater.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Zorvik {

namespace {

constexpr const char* kFileName = "remote-config.json";
constexpr size_t kMaxFileSize = 64 << 10;
constexpr double kSecondsPerHour = 3600;

template <class Number>
std::optional<Number> ParseNumber(const std::string* text) {
    if (!text)
        return std::nullopt;
    Number number{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // The whole text must be a finite number: "12.5" is a double but not an integer, "12abc" is
    // neither, and "inf" is refused.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

CloudService& CloudService::Get() {
    return Engine::Get().System<CloudService>();
}

void CloudService::CheckDependencies(const Callback<DependencyStatus>& onChecked) {
    // The status is read when the answer is given, so a change made in between still counts.
    AnswerLater({this, [this, onChecked] { onChecked(dependencyStatus); }});
}

void CloudService::Fetch(int cacheHours, const Callback<>& onFetched) {
    // A failed read leaves no fetch time, so the next call reads again whatever the cache hours.
    // With cacheHours 1, values are kept until 3600 seconds have passed.
    if (!m_fetchTime || Time::UnixTime() - *m_fetchTime >= cacheHours * kSecondsPerHour)
        ReadFile();
    // The answer comes after a failure too, so the caller has to ask lastFetchSucceeded.
    AnswerLater(onFetched, fetchSeconds);
}

void CloudService::Activate(const Callback<>& onActivated) {
    // After a failed fetch the fetched set is empty, and activating it would drop the values in
    // use.
    m_active = m_fetched;
    AnswerLater(onActivated);
}

std::vector<std::string> CloudService::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_active)
        keys.push_back(key);
    return keys;
}

std::optional<double> CloudService::ReadDouble(std::string_view key) const {
    return ParseNumber<double>(m_active.Find(key));
}

std::optional<int64_t> CloudService::ReadLong(std::string_view key) const {
    return ParseNumber<int64_t>(m_active.Find(key));
}

// The match is exact, so "True" or "yes" gives nothing.
std::optional<bool> CloudService::ReadBool(std::string_view key) const {
    const std::string text = m_active.ValueOr(key);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

std::optional<std::string> CloudService::ReadString(std::string_view key) const {
    const std::string* text = m_active.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

void CloudService::LogEvent(std::string_view name, const EventParameters& parameters) const {
    AnalyticsJournal::Get().Write("cloud", name, parameters);
}

void CloudService::ReadFile() {
    // Emptied before reading, so that a failure leaves neither old values nor an old fetch time.
    m_fetched.clear();
    m_fetchTime.reset();
    try {
        const auto text = Files::Read(Engine::Get().Options().dataFolder / kFileName, kMaxFileSize);
        // When there is no text to read, an empty object stands in, and the fetch succeeds without
        // values.
        const nlohmann::json values = nlohmann::json::parse(text.value_or("{}"));
        if (!values.is_object() ||
            !std::all_of(values.begin(), values.end(), std::mem_fn(&nlohmann::json::is_primitive)))
            throw std::runtime_error("it must be one object of numbers, booleans and texts");
        // Texts are stored without their JSON quotes and other values as JSON writes them, so true
        // becomes "true", which ReadBool expects.
        for (const auto& [key, value] : values.items())
            m_fetched.Add(key, value.is_string() ? value.get<std::string>() : value.dump());
        // Set last, because its presence is what marks the fetch as successful.
        m_fetchTime = Time::UnixTime();
    } catch (const std::exception& error) {
        Log::Error("{} is ignored: {}", kFileName, error.what());
    }
}

} // namespace Zorvik
