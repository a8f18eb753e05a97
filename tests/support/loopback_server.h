#pragma once

#include "platform/http.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace spades {

// A real web server on a free port of this machine, on a thread of its own, that says whatever a test wants.
class LoopbackServer {
public:
    // From the raw request to the raw answer, after which the connection is closed. An empty answer leaves it hanging.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    // Each header ends in "\r\n".
    static std::string Answer(int status, const std::string& body, const std::string& headers = "");
    // The raw request as the client meant it. Header names are in upper case.
    static HttpRequest Parse(const std::string& raw);

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_Port); }
    std::vector<std::string> Requests() const;

private:
    void Serve();
    // Whether the connection stays open.
    bool ReadAndAnswer(int connection, std::string& request);

    Handler _Handler;
    int _Socket;
    int _Port = 0;
    mutable std::mutex _Lock;
    std::vector<std::string> _Requests;
    std::thread _Thread;
};

} // namespace spades
