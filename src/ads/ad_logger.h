#pragma once

#include "ads/model/data_providers.h"
#include "ads/model/paid_event_data.h"
#include "base/date_time.h"
#include "engine/component.h"

#include <map>

namespace spades {

class AdController;

// Writes one entry for each ad request with what came of it, and uploads the finished entries to the back-end at most
// every half hour. An entry is open from its request until that fails or pays. An upload that fails is lost.
class AdLogger : public Component {
public:
    // After AdsManager::Initialize.
    void Initialize(std::unique_ptr<IAdRequestDataProvider> provider);

private:
    void Update() override;

    template <class Controller>
    void Listen(AdFormat format);
    template <class EState>
    void OnStateChanged(AdFormat format, const AdController& ad, EState state);

    void StartEntry(AdFormat format, const AdController& ad);
    void OnLoaded(AdRequestItem& entry, const AdController& ad);
    void OnShown(AdRequestItem& entry, const AdController& ad);
    void OnPaid(const UserLVTChangedData& data);
    void OnFailed(AdRequestItem& entry);
    void OnNotShown(AdRequestItem& entry);
    void Finish(AdFormat format);
    // Stores the entry of a loaded full-screen advert, or that there is none, and saves.
    void Remember(AdFormat format, const std::optional<AdRequestItem>& entry);

    std::unique_ptr<IAdRequestDataProvider> _AdRequestDataProvider;
    std::map<AdFormat, AdRequestItem> _AdRequestItemDictionary;
    DateTime _LastSent;
};

// The body of an upload.
std::string AdRequestsJson(const std::vector<AdRequestItem>& requests, const std::string& campaign);

} // namespace spades
