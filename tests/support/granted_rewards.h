#pragma once

#include "app/model/app_events.h"
#include "base/text.h"
#include "foundation/flux/store.h"

namespace spades {

// Stands in the app store's place and notes the rewards dispatched in this world, as "10 diamonds".
class GrantedRewards : public ObservedStore {
public:
    GrantedRewards() { Dispatcher::RegisterStore(this); }

    int StoreID() const override { return StoreIDs::Spades; }
    void OnDispatch(IFluxEvent event) override {
        if (const auto* diamonds = event.As<AddDiamondsEvent>())
            List.push_back(Format("{0} diamonds", diamonds->Diamonds));
        else if (const auto* wands = event.As<AddMagicWandsEvent>())
            List.push_back(Format("{0} wands", wands->Wands));
        else if (const auto* rounds = event.As<AddRoundsWonEvent>())
            List.push_back(Format("{0} rounds", rounds->Rounds));
    }

    std::vector<std::string> List;
};

} // namespace spades
