// What the host tells the plug-in at instantiation: its URID map and the largest block it will
// run, read from the options and buf-size features.
#pragma once

#include <lv2/core/lv2.h>
#include <lv2/urid/urid.h>

#include <cstdint>
#include <optional>

struct Lv2HostFeatures
{
    enum class BlockBound
    {
        none,      // the host says nothing: any length may come
        announced, // maxBlockLength
        missing,   // the host says its blocks are bounded but not by how much, or gives a nonsense bound
    };

    const LV2_URID_Map* map = nullptr;
    BlockBound blockBound = BlockBound::none;
    uint32_t maxBlockLength = 0;

    static Lv2HostFeatures read(const LV2_Feature* const* features);
};
