/*
 * Reads the host's feature array into an Lv2HostFeatures: the URID map, and a block bound
 * classified from the boundedBlockLength feature and the maxBlockLength instance option. A usable
 * option wins and sets announced. A bounded promise without such an option, or an option that is
 * present but malformed or out of range, gives missing. Otherwise the bound stays none.
 */
#include "Lv2HostFeatures.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>

#include <cstring>

namespace
{
// Larger bounds are not blocks but mistakes; the effect's block size is a 32-bit count.
constexpr int32_t kLargestBlock = 1 << 20;

// Linear search by URI. present is set only on a match, so callers must start it at false. A null
// array is treated as empty.
const void* featureData(const LV2_Feature* const* features, const char* uri, bool* present = nullptr)
{
    for (; features != nullptr && *features != nullptr; ++features)
        if (std::strcmp((*features)->URI, uri) == 0)
        {
            if (present)
                *present = true;
            return (*features)->data;
        }
    return nullptr;
}

// The maxBlockLength option: 0 when absent, -1 when present but unusable.
int32_t maxBlockOption(const LV2_Options_Option* options, const LV2_URID_Map* map)
{
    // Without the map the option's key URID cannot be known, so the option is treated as absent.
    if (options == nullptr || map == nullptr)
        return 0;
    const LV2_URID key = map->map(map->handle, LV2_BUF_SIZE__maxBlockLength);
    const LV2_URID intType = map->map(map->handle, LV2_ATOM__Int);
    // The options array ends at an entry whose key is 0.
    for (; options->key != 0; ++options)
    {
        if (options->key != key || options->context != LV2_OPTIONS_INSTANCE)
            continue;
        if (options->type != intType || options->size != sizeof(int32_t) || options->value == nullptr)
            return -1;
        int32_t value = 0;
        std::memcpy(&value, options->value, sizeof value);
        // 512 is returned as is; 0, -1 and 2000000 (above 1 << 20 = 1048576) all give -1.
        return value > 0 && value <= kLargestBlock ? value : -1;
    }
    return 0;
}
} // namespace

Lv2HostFeatures Lv2HostFeatures::read(const LV2_Feature* const* features)
{
    Lv2HostFeatures host;
    host.map = static_cast<const LV2_URID_Map*>(featureData(features, LV2_URID__map));
    bool bounded = false;
    // For boundedBlockLength only its presence matters; its data is ignored.
    featureData(features, LV2_BUF_SIZE__boundedBlockLength, &bounded);
    const int32_t announced =
        maxBlockOption(static_cast<const LV2_Options_Option*>(featureData(features, LV2_OPTIONS__options)), host.map);
    if (announced > 0)
    {
        host.blockBound = BlockBound::announced;
        host.maxBlockLength = uint32_t(announced);
    }
    else if (bounded || announced < 0)
        host.blockBound = BlockBound::missing;
    return host;
}
