#pragma once

#include "platform/backend/protocol.h"
#include "platform/http.h"

#include <functional>

namespace spades {

enum class ServiceState { Waiting, Processing, Complete, Error };

// Success is a status of 200, and Failed any other status below 400. Invalid is everything else: no connection, a
// time-out, a refusal, or tokens that could not be had.
enum class ServiceRequestResultType { Failed, Success, Invalid };

struct ServiceRequest;
using ServiceCallback = std::function<void(const ServiceRequest&)>;

// One request to the back-end and, once it is complete, its outcome. The functions of requests.h make them:
//
//     Requests::GetCountryService().SendRequest(Guard([this](const ServiceRequest& done) {
//         if (const auto answer = done.Answer<NetCountryResponse>())
//             Show(answer->country);
//     }));
struct ServiceRequest {
    static constexpr int kDefaultTimeout = 5000;

    // What lets a request be stored and sent again: its body is all there is to keep.
    struct OfflineService {
        std::string TypeName;
        // Whether a failure of this request is to be stored.
        bool IsNew = false;
    };

    // The same as GameServicesTracker::GetService.
    void SendRequest(ServiceCallback onComplete = {}) const;

    // The address to ask. Throws when the path of a project's request has no place for the project.
    std::string BuildURL(const std::string& appID) const;
    std::string URL() const;

    bool Succeeded() const { return ResultType == ServiceRequestResultType::Success; }

    // Nothing unless the request succeeded and its answer reads as a T.
    template <class T>
    std::optional<T> Answer() const {
        return Succeeded() ? TryFromJson<T>(ResponseBody) : std::nullopt;
    }

    HttpMethod Method = HttpMethod::POST;
    std::string Path;
    // The "{0}" of the path stands for the app's id.
    bool ProjectDependent = false;
    TokenType Tokens = kSessionAndUser;
    // In milliseconds.
    int Timeout = kDefaultTimeout;
    // How many failed attempts to obtain the tokens are tolerated. The request itself is never sent twice.
    int MaximumTimeoutRetries = 0;
    // Empty for no body.
    std::string DataJson;
    // A request that brings its own, even none, goes without the standard headers.
    std::optional<HttpHeaders> Headers;
    std::optional<OfflineService> Offline;

    ServiceState State = ServiceState::Waiting;
    ServiceRequestResultType ResultType = ServiceRequestResultType::Failed;
    // -1 when the exchange failed.
    int ResponseCode = 0;
    std::string ResponseBody;
    HttpHeaders ResponseHeaders;
};

} // namespace spades
