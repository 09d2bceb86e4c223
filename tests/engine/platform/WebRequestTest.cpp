/*
 * Drives WebRequest against a tiny HTTP server made of one non-blocking socket. SetUp binds the
 * socket and builds the address, a test calls listen if connections are to succeed, and Finish
 * then alternates between polling the request and serving it until the request is done.
 */
#include "engine/platform/WebRequest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

namespace Zorvik {
namespace {

using testing::HasSubstr;

/// A server on the loopback address that lives on the test's own thread: a request that blocked would never be served.
class WebRequestTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays zero, so the system picks a free one, which getsockname reads back for
        // the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_address = fmt::format("http://127.0.0.1:{}/probe", ntohs(address.sin_port));
    }

    void TearDown() override { close(m_socket); }

    /// Polls to the end. The server gives the reply once it has been asked, or hangs if there is none.
    void Finish(WebRequest& request, std::string_view reply = {}) {
        int client = -1;
        // Nothing in this loop may block. Until a client connects, accept4 gives -1 and the read
        // on it merely fails; afterwards the read fails until the request has arrived. An empty
        // reply sends nothing, which is how the server hangs.
        while (!request.Poll()) {
            client = client < 0 ? accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK) : client;
            char buffer[1024];
            if (const ssize_t count = read(client, buffer, sizeof buffer); count > 0) {
                m_asked.assign(buffer, count);
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            usleep(500);
        }
        close(client);
    }

    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string m_address;
    std::string m_asked;
};

TEST_F(WebRequestTest, OnlyAGoodAnswerIsASuccess) {
    listen(m_socket, 1);
    const struct {
        const char* reply;
        int status;
        bool succeeds;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", 200, true},
        {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", 503, false},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 302, false},
    };
    for (const auto& [reply, status, succeeds] : cases) {
        WebRequest request(m_address, 30);
        EXPECT_FALSE(request.Succeeded());
        Finish(request, reply);
        EXPECT_THAT(m_asked, testing::StartsWith("GET /probe "));
        EXPECT_EQ(request.Status(), status);
        EXPECT_EQ(request.Succeeded(), succeeds) << reply;
    }
}

TEST_F(WebRequestTest, ARefusedConnectionFails) {
    // The socket is bound but not listening, so the system refuses the connection, while the bound
    // port cannot go to another server.
    WebRequest request(m_address, 30);
    Finish(request);
    EXPECT_THAT(request.Error(), HasSubstr("connect"));
}

TEST_F(WebRequestTest, AServerThatHangsRunsIntoTheTimeOut) {
    listen(m_socket, 1);
    // The connection is accepted and the request read, but no reply follows, so it is the limit of
    // 0.1 seconds that ends the loop.
    WebRequest request(m_address, 0.1f);
    Finish(request);
    EXPECT_THAT(request.Error(), HasSubstr("Timeout"));
}

} // namespace
} // namespace Zorvik
