// lilv as LV2 hosts use it: the plug-in found through the built bundle's descriptions alone, and
// instances of it with the features a host offers. Ports are found by the symbols the
// descriptions give them, so the descriptions are checked against the library on every use.
#pragma once

#include "UriTable.h"

#include <lilv/lilv.h>
#include <lv2/options/options.h>

#include <cstdint>
#include <string>
#include <vector>

class LilvHost
{
public:
    LilvHost();
    ~LilvHost();
    LilvHost(const LilvHost&) = delete;
    LilvHost& operator=(const LilvHost&) = delete;

    LilvWorld* world() const { return lilvWorld; }
    const LilvPlugin* plugin() const { return lilvPlugin; }
    UriTable& uris() { return uriTable; }

private:
    LilvWorld* lilvWorld;
    const LilvPlugin* lilvPlugin = nullptr;
    UriTable uriTable;
};

// One instance, every port connected to a buffer of its own (control inputs at their defaults),
// offered the URI map and unmap and blocks bounded to maxBlock frames.
class LilvPluginInstance
{
public:
    LilvPluginInstance(LilvHost& host, double sampleRate, uint32_t maxBlock);
    ~LilvPluginInstance();
    LilvPluginInstance(const LilvPluginInstance&) = delete;
    LilvPluginInstance& operator=(const LilvPluginInstance&) = delete;

    bool isValid() const { return instance != nullptr; }
    LilvInstance* get() const { return instance; }
    const LV2_Feature* const* features() const { return featureList.data(); }

    float& control(const std::string& symbol) { return buffers[index(symbol)][0]; }
    float* audio(const std::string& symbol) { return buffers[index(symbol)].data(); }
    void run(uint32_t frames) { lilv_instance_run(instance, frames); }

    // The control inputs as lilv reads and writes them when it saves and restores a state.
    static const void* portValue(const char* symbol, void* self, uint32_t* size, uint32_t* type);
    static void setPortValue(const char* symbol, void* self, const void* value, uint32_t size, uint32_t type);

private:
    uint32_t index(const std::string& symbol) const;

    LilvHost& host;
    int32_t maxBlockValue;
    std::vector<LV2_Options_Option> options;
    std::vector<LV2_Feature> offered;
    std::vector<const LV2_Feature*> featureList;
    std::vector<std::vector<float>> buffers; // by port index
    LilvInstance* instance = nullptr;
};
