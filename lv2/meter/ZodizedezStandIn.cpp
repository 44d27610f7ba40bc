// The meter's stand-in on the UI side: Zodizedez's description, read-outs and window.
#include "Lv2StandIn.h"

#include "Zodizedez.h"

std::unique_ptr<Lv2StandIn> createLv2StandIn(Lv2StandInOwner& owner)
{
    return std::make_unique<CPortEffect<Zodizedez>>(owner, Zodizedez::kCustomDataResetPeaks);
}
