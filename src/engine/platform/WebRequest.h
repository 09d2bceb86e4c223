#pragma once

#include <memory>
#include <string>

namespace Zorvik {

/// An http(s) GET that never blocks: ask `Poll` once a frame until it says that the request has ended.
/// Only the outcome is kept, not the body. Destroying the request abandons it.
class WebRequest {
public:
    /// The time-out is in seconds of the machine's own clock, since that is the one the server lives on.
    WebRequest(const std::string& address, float timeout);
    ~WebRequest();

    /// Moves the request on, and returns true once it has ended, well or badly.
    bool Poll();

    bool Succeeded() const { return !m_transfer && m_error.empty(); }
    /// Why the request failed. A status of 400 or more is a failure.
    const std::string& Error() const { return m_error; }
    /// The HTTP status, or 0 when no server answered.
    int Status() const { return m_status; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_transfer;
    std::string m_error;
    int m_status = 0;
};

} // namespace Zorvik
