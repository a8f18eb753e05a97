/*
 * Keeps the record of a format's last request and builds requests and payment reports from it. A
 * format calls NoteRequest before BuildRequest, which reads the key and value noted there. The
 * time of the request answers both how long ago it was and when a delay will end.
 */
#include "ads/formats/ad_controller.h"

#include "engine/world.h"

#include <algorithm>
#include <limits>

namespace spades {

void AdController::AddExtrasCallback(const Owner& owner, std::function<void(AdRequest&)> callback) {
    _Extras.Connect(owner, std::move(callback));
}

void AdController::SetUnit(std::string code) {
    _Code = std::move(code);
    _ErrorCode = _ErrorMessage = "";
    ForceUpdate();
}

void AdController::NoteRequest(std::string key, int value) {
    _LastRequestAt = Time().RealNow();
    _ErrorCode = _ErrorMessage = "";
    _KvpKey = std::move(key);
    _KvpValue = value;
}

TimeSpan AdController::SinceLastRequest(double now) const {
    return _LastRequestAt ? TimeSpan::FromSeconds(now - *_LastRequestAt)
                          : TimeSpan{std::numeric_limits<std::int64_t>::max()};
}

double AdController::AfterLastRequest(TimeSpan wait) const {
    return _LastRequestAt ? *_LastRequestAt + wait.TotalSeconds() : std::numeric_limits<double>::lowest();
}

AdRequest AdController::BuildRequest() const {
    AdRequest request;
    // A negative value, such as kNoFloor, sends no targeting. The extras come afterwards, so a
    // callback sees the floor already in place.
    if (!_KvpKey.empty() && _KvpValue >= 0)
        request.CustomTargeting[_KvpKey] = std::to_string(_KvpValue);
    _Extras.Raise(request);
    return request;
}

void AdController::NoteError(const AdError& error) {
    _ErrorCode = std::to_string(error.Code);
    _ErrorMessage = error.Message;
}

void AdController::OnPaidEvent(const AdValue& value) const {
    // The names come from _Response, which must be up to date before this call.
    OnUserLVTPaidEvent.Raise({value.Micros, value.Currency, value.Precision, _Code, NetworkName(), GroupName()});
}

void AdController::Release(std::shared_ptr<void> serviceObject) {
    if (serviceObject)
        World::Current().DestroyLater(std::move(serviceObject));
}

TimeSpan BackOffAfter(int failures) {
    return {std::max(failures, 1) * TimeSpan::TicksPerMinute};
}

TimeSpan CappedBackOffAfter(int failures) {
    constexpr int kMostMinutes = 10;
    // Capped before multiplying: 3 failures give three minutes, 25 give ten.
    return BackOffAfter(std::min(failures, kMostMinutes));
}

} // namespace spades
