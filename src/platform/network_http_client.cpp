#include "platform/network_http_client.h"

#include "engine/world.h"
#include "platform/qt_text.h"
#include "platform/url.h"

#include <QAbstractEventDispatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace spades {
namespace {

constexpr int kMostRedirects = 10;
constexpr int kContinueStatus = 100;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The reason why the request may not be sent, or null.
const char* RefusalOf(const HttpRequest& request) {
    if (!IsPermittedUrl(request.Url))
        return "The address is neither HTTPS nor on this machine";
    if (QUrl(ToQText(request.Url)).host().endsWith(".example"))
        return "No connection";
    for (const auto& [name, value] : request.Headers)
        if (HasLineBreak(name) || HasLineBreak(value))
            return "A header holds a line break";
    return nullptr;
}

QNetworkRequest NativeRequestOf(const HttpRequest& request) {
    QNetworkRequest native(QUrl(ToQText(request.Url)));
    if (request.Method == HttpMethod::POST)
        native.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    for (const auto& [name, value] : request.Headers)
        native.setRawHeader(ToQBytes(name), ToQBytes(value));
    native.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    native.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.FollowRedirects
                                                                      ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                      : QNetworkRequest::ManualRedirectPolicy);
    native.setMaximumRedirectsAllowed(kMostRedirects);
    return native;
}

} // namespace

class NetworkHttpClient::Connections : public QNetworkAccessManager {};

// One request in flight. Destroying it abandons the request.
class NetworkHttpClient::Exchange : public QObject {
public:
    Exchange(std::shared_ptr<Connections> connections, const HttpRequest& request)
        : _Connections(std::move(connections)),
          _Request(request),
          _Reply(request.Method == HttpMethod::POST
                     ? _Connections->post(NativeRequestOf(request), ToQBytes(request.Body))
                     : _Connections->get(NativeRequestOf(request))) {
        connect(_Reply.get(), &QNetworkReply::readyRead, this, &Exchange::Read);
        connect(_Reply.get(), &QNetworkReply::redirected, this, &Exchange::Redirect);
        connect(_Reply.get(), &QNetworkReply::finished, this, &Exchange::Finish);
        QTimer::singleShot(request.TimeoutMs, Qt::PreciseTimer, this, [this] { Fail("Request timeout"); });
    }

    ~Exchange() override { _Reply->disconnect(this); }

    std::optional<HttpResponse> Response;

private:
    void Read() {
        _Body += _Reply->readAll().toStdString();
        if (_Body.size() > _Request.MaxResponseBytes)
            Fail("The answer is too large");
    }

    void Redirect(const QUrl& target) {
        const bool isHarmless = _Request.Headers.empty() && target.scheme() == "https";
        if (!isHarmless && !IsSameOrigin(_Request.Url, target.toString().toStdString()))
            return Fail("Refused a redirect to another origin");
        _Body.clear();
        Q_EMIT _Reply->redirectAllowed();
    }

    void Finish() {
        const int status = _Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt gives up on a circle of redirects without an error, and leaves a provisional status behind.
        if (status == kContinueStatus)
            return Fail("Too many redirects");
        HttpResponse answer = HttpResponse::Answer(status, std::move(_Body));
        for (const auto& [name, value] : _Reply->rawHeaderPairs())
            answer.Headers[name.toStdString()] = value.toStdString();
        // An answer that was cut short has a good status all the same.
        if (!answer.Failed() && _Reply->error() != QNetworkReply::NoError)
            return Fail(_Reply->errorString().toStdString());
        End(std::move(answer));
    }

    void Fail(std::string reason) { End(HttpResponse::Failure(std::move(reason))); }

    // The reply itself is closed with the exchange, outside its own signals.
    void End(HttpResponse response) {
        if (Response)
            return;
        Response = std::move(response);
        _Reply->disconnect(this);
        _Reply->setReadBufferSize(1);
        _InFlight.reset();
        // A virtual frame that waits for the ticket would otherwise sleep on until some other event came, and a window
        // asleep while the request was out has to look at the answer.
        QAbstractEventDispatcher::instance()->wakeUp();
        if (World::Exists())
            World::Current().WakeIn(0);
    }

    std::shared_ptr<Connections> _Connections;
    const HttpRequest& _Request;
    std::unique_ptr<QNetworkReply> _Reply;
    std::string _Body;
    std::optional<World::IoTicket> _InFlight{std::in_place};
};

Task<HttpResponse> NetworkHttpClient::Send(HttpRequest request) {
    if (const char* refusal = RefusalOf(request)) {
        co_await NextFrame();
        co_return HttpResponse::Failure(refusal);
    }
    if (!_Connections)
        _Connections = std::make_shared<Connections>();
    Exchange exchange(_Connections, request);
    // The answer comes from the event loop, which wakes the window for it: no frame need look for it before then.
    co_await PollUntil([&] { return exchange.Response.has_value(); });
    co_return std::move(*exchange.Response);
}

} // namespace spades
