// Programs that leave the allocator alone (test programs, Windows, where each module brings its
// own allocator): nothing is counted.
#include "ThreadAllocations.h"

bool ThreadAllocations::Measurable()
{
    return false;
}

void ThreadAllocations::Watch(bool)
{
}

int64_t ThreadAllocations::Counted()
{
    return 0;
}
