#pragma once

#include "ads/model/ad_kpv_config.h"
#include "ads/model/ad_kvp_data.h"
#include "ads/model/ad_request_data.h"

namespace spades {

// Where the ad manager finds and keeps its price floors.
class IAdManagerDataProvider {
public:
    virtual ~IAdManagerDataProvider() = default;

    virtual const AdKpvConfig& GetKpvConfig() = 0;
    virtual AdKvpData& GetKvpData() = 0;
    // Empty until the back-end has told it.
    virtual std::string GetCountryCode() = 0;
    virtual void Save() = 0;
};

// Where the ad request log keeps its entries.
class IAdRequestDataProvider {
public:
    virtual ~IAdRequestDataProvider() = default;

    virtual AdRequestData& GetAdRequestData() = 0;
    virtual std::string GetAdjustNetworkName() = 0;
    virtual int GetSessionCount() = 0;
    virtual void Save() = 0;
};

} // namespace spades
