/*
 * Runs one request on libcurl's multi interface, so that a poll does the work that is ready and
 * returns. The constructor sets the options and queues the transfer; Poll drives it and, at its
 * end, stores the error and status and frees the handles. An empty m_transfer is what marks a
 * request as ended.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace Zorvik {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

// curl takes any count but the full one as a write error and would abort the transfer.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

} // namespace

struct WebRequest::Transfer {
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();

    ~Transfer() {
        // curl wants the request taken off the driver before either of them is cleaned up.
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }
};

WebRequest::WebRequest(const std::string& address, float timeout) : m_transfer(std::make_unique<Transfer>()) {
    CURL* request = m_transfer->request;
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for a name look-up that hangs, and the frame waits with it.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    // A time-out of zero would mean none at all.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000.0f)));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, DiscardBody);

    // A request that cannot be queued has ended already: the first Poll returns true, with the
    // reason in m_error.
    if (const CURLMcode result = curl_multi_add_handle(m_transfer->driver, request); result != CURLM_OK) {
        m_error = curl_multi_strerror(result);
        m_transfer.reset();
    }
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!m_transfer)
        return true;

    int count = 0;
    if (const CURLMcode result = curl_multi_perform(m_transfer->driver, &count); result != CURLM_OK) {
        m_error = curl_multi_strerror(result);
    } else {
        const CURLMsg* message = curl_multi_info_read(m_transfer->driver, &count);
        if (!message || message->msg != CURLMSG_DONE)
            return false;
        if (message->data.result != CURLE_OK)
            m_error = curl_easy_strerror(message->data.result);
    }

    // curl writes a long here. The status has to be read before the reset below, which frees the
    // request that holds it.
    long status = 0;
    curl_easy_getinfo(m_transfer->request, CURLINFO_RESPONSE_CODE, &status);
    m_status = static_cast<int>(status);
    m_transfer.reset();
    return true;
}

} // namespace Zorvik
