// A host's URI table: the urid map and unmap features over one list of URIs.
#pragma once

#include <lv2/urid/urid.h>

#include <map>
#include <string>
#include <vector>

class UriTable
{
public:
    UriTable();
    UriTable(const UriTable&) = delete;
    UriTable& operator=(const UriTable&) = delete;

    LV2_URID map(const char* uri);
    const char* unmap(LV2_URID urid) const;

    LV2_URID_Map* mapFeature() { return &mapper; }
    LV2_URID_Unmap* unmapFeature() { return &unmapper; }

private:
    std::map<std::string, LV2_URID> ids;
    std::vector<const std::string*> uris; // by URID - 1
    LV2_URID_Map mapper;
    LV2_URID_Unmap unmapper;
};
