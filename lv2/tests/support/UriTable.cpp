/*
 * Implements the URI table, with C trampolines that turn the LV2 map and unmap handles back into
 * the table.
 */
#include "UriTable.h"

namespace
{
LV2_URID mapUri(LV2_URID_Map_Handle handle, const char* uri)
{
    return static_cast<UriTable*>(handle)->map(uri);
}

const char* unmapUrid(LV2_URID_Unmap_Handle handle, LV2_URID urid)
{
    return static_cast<const UriTable*>(handle)->unmap(urid);
}
} // namespace

UriTable::UriTable() : mapper{this, mapUri}, unmapper{this, unmapUrid} {}

LV2_URID UriTable::map(const char* uri)
{
    // IDs count from 1: the first URI gets 1 and the second gets 2, and mapping the first again
    // finds it and returns 1.
    auto [at, added] = ids.try_emplace(uri, LV2_URID(uris.size() + 1));
    if (added)
        uris.push_back(&at->first);
    return at->second;
}

const char* UriTable::unmap(LV2_URID urid) const
{
    // Zero and unknown IDs give null.
    return urid >= 1 && urid <= uris.size() ? uris[urid - 1]->c_str() : nullptr;
}
