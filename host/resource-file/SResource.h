#pragma once
// One resource of a resource file: its type, its number and its data.

#include <vector>

#include "HostTypes.h"

struct SResource
{
    OSType type = 0;
    SInt16 id = 0;
    std::vector<UInt8> data;

    bool operator==(const SResource&) const = default;
};
