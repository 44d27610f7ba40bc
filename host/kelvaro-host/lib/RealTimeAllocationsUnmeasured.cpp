// Programs other than kelvaro-host (its tests): the allocator is not replaced, nothing is counted.
#include "RealTimeAllocations.h"

bool RealTimeAllocations::Measurable()
{
    return false;
}

void RealTimeAllocations::WatchThisThread()
{
}

UInt32 RealTimeAllocations::Counted()
{
    return 0;
}
