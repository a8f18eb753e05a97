/*
 * Serves HTTP on the loopback address with one thread that polls the listening socket and the open
 * connections together. Bytes gather in a text per connection until the request is whole; then it
 * is noted, passed to the handler and answered. The handler runs on the server's thread, so what
 * it shares with the test needs its own guard. Only the list of requests is shared here, under
 * _Lock.
 */
#include "support/loopback_server.h"

#include "base/error.h"
#include "base/text.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

namespace spades {
namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view kLengthHeader = "content-length:";
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    const size_t length = ToLowerAscii(request.substr(0, headEnd)).find(kLengthHeader);
    // The 4 is the blank line that ends the head. With the head ending at 60 and a content length
    // of 5, the request is whole from 69 bytes on. Without the header there is no body to wait
    // for.
    return length == std::string::npos ||
           request.size() >= headEnd + 4 + std::stoul(request.substr(length + kLengthHeader.size()));
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : _Handler(std::move(handler)), _Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still zero here, so the system picks a free one and getsockname reads it back.
    if (bind(_Socket, generic, size) != 0 || listen(_Socket, SOMAXCONN) != 0 ||
        getsockname(_Socket, generic, &size) != 0)
        throw Error("Cannot listen on this machine");
    _Port = ntohs(address.sin_port);
    _Thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the poll in Serve with POLLHUP, which ends its loop. Closing
    // has to wait for the join, since the thread uses the socket until then.
    shutdown(_Socket, SHUT_RDWR);
    _Thread.join();
    close(_Socket);
}

std::string LoopbackServer::Answer(int status, const std::string& body, const std::string& headers) {
    return Format("HTTP/1.1 {0} Status\r\nConnection: close\r\nContent-Length: {1}\r\n{2}\r\n{3}", status, body.size(),
                  headers, body);
}

HttpRequest LoopbackServer::Parse(const std::string& raw) {
    const size_t headEnd = raw.find("\r\n\r\n");
    const std::vector<std::string> lines = Split(raw.substr(0, headEnd), '\n');
    const std::vector<std::string> first = Split(lines[0], ' ');
    HttpRequest request{
        .Method = ParseEnum<HttpMethod>(first[0]).value(), .Url = first[1], .Body = raw.substr(headEnd + 4)};
    // Splitting at the line feed leaves a carriage return on each line, which Trim takes off the
    // value.
    for (const std::string& line : std::span(lines).subspan(1))
        request.Headers[ToUpperAscii(line.substr(0, line.find(':')))] =
            Trim(std::string_view(line).substr(line.find(':') + 1));
    return request;
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_Lock);
    return _Requests;
}

// A client may open connections that it never uses, so no read may block.
void LoopbackServer::Serve() {
    std::map<int, std::string> connections;
    while (true) {
        std::vector<pollfd> watched{{_Socket, POLLIN, 0}};
        for (const auto& [connection, request] : connections)
            watched.push_back({connection, POLLIN, 0});
        poll(watched.data(), watched.size(), -1);
        if (watched[0].revents & POLLHUP)
            break;
        // This walks the list made before the poll, so adding and erasing connections below does
        // not disturb it.
        for (const pollfd& ready : watched) {
            if (ready.revents == 0)
                continue;
            if (ready.fd == _Socket) {
                connections[accept(_Socket, nullptr, nullptr)];
            } else if (!ReadAndAnswer(ready.fd, connections[ready.fd])) {
                close(ready.fd);
                connections.erase(ready.fd);
            }
        }
    }
    for (const auto& [connection, request] : connections)
        close(connection);
}

bool LoopbackServer::ReadAndAnswer(int connection, std::string& request) {
    char buffer[4096];
    const ssize_t size = read(connection, buffer, sizeof buffer);
    if (size <= 0)
        return false;
    if (!IsWhole(request.append(buffer, size)))
        return true;
    {
        const std::scoped_lock lock(_Lock);
        _Requests.push_back(request);
    }
    const std::string answer = _Handler(request);
    // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test process
    // with SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    return answer.empty();
}

} // namespace spades
