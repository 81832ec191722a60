/*
 * Serves a test's HTTP requests from one background thread: it accepts a connection, reads one
 * request, records it and sends back what the test's handler returns. The constructor has the
 * socket listening before the thread starts, so a client may connect as soon as the constructor
 * returns. The thread waits in short polls and looks at _stopping between them, which lets the
 * destructor join it before closing the descriptors it uses. The request list is shared with the
 * test under _mutex, while the list of hanging connections belongs to the thread until that join
 * and needs no lock.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace brannoch::testing {

namespace {
constexpr int PollMilliseconds = 50;

std::string StatusText(long status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : _handler(std::move(handler))
{
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0)
        throw std::runtime_error("no socket for the loopback server");
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was, for
    // Address().
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 8) != 0
        || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_listener);
        throw std::runtime_error("the loopback server cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    _stopping = true;
    _thread.join();
    for (const int connection : _hanging)
        ::close(connection);
    ::close(_listener);
}

std::string LoopbackHttpServer::Address() const
{
    return "http://127.0.0.1:" + std::to_string(_port);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests()
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::Serve()
{
    while (!_stopping) {
        pollfd waiting { _listener, POLLIN, 0 };
        if (::poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection >= 0)
            Answer(connection);
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    std::string received;
    std::size_t headerEnd = std::string::npos;
    std::size_t bodyLength = 0;
    char buffer[4096];
    while (!_stopping) {
        pollfd waiting { connection, POLLIN, 0 };
        if (::poll(&waiting, 1, PollMilliseconds) <= 0)
            continue;
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(count));
        // The blank line can arrive split over two reads, so all the text so far is searched until
        // it turns up; the body length is then looked up once.
        if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t field = received.find("Content-Length:");
            // 15 is the length of "Content-Length:", and stoul skips the space after it and stops
            // at the line end, so "Content-Length: 12" gives 12.
            if (field != std::string::npos && field < headerEnd)
                bodyLength = std::stoul(received.substr(field + 15));
        }
        // The 4 is the blank line itself: with headerEnd at 80 and a body of 12 bytes, reading
        // ends once 96 bytes are in.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + bodyLength)
            break;
    }
    if (headerEnd == std::string::npos) {
        ::close(connection);
        return;
    }
    Request request;
    const std::size_t methodEnd = received.find(' ');
    const std::size_t targetEnd = received.find(' ', methodEnd + 1);
    request.method = received.substr(0, methodEnd);
    request.target = received.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    request.body = received.substr(headerEnd + 4, bodyLength);
    {
        // The lock is released before the handler runs, so a handler may call Requests() without a
        // deadlock and finds its own request there.
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
    }
    const Reply reply = _handler(request);
    if (reply.hang) {
        _hanging.push_back(connection);
        return;
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status)
        + "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(reply.body.size())
        + "\r\nConnection: close\r\n\r\n" + reply.body;
    std::size_t sent = 0;
    // send may take only part of the answer, hence the loop. MSG_NOSIGNAL makes a client that has
    // gone away an error here instead of a SIGPIPE that would end the test process.
    while (sent < answer.size()) {
        const ssize_t count = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<std::size_t>(count);
    }
    ::close(connection);
}

} // namespace brannoch::testing
