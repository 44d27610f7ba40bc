// A small LV2 host for the faults real hosts do not produce: it opens the built plug-in library
// itself, offers exactly the features a test chooses and runs blocks of any length.
#pragma once

#include "Lv2PortLayout.h"
#include "UriTable.h"

#include <lv2/core/lv2.h>
#include <lv2/options/options.h>
#include <lv2/state/state.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QVEffect;

// What the host offers at instantiation.
struct Lv2Offer
{
    bool map = true;
    bool boundedBlockLength = true;
    std::optional<int32_t> maxBlockLength = 4096;
    bool maxBlockLengthAsInt = true; // false: announced with the wrong type
};

class Lv2TestHost
{
public:
    // The bundle built next to the tests.
    Lv2TestHost();
    ~Lv2TestHost();

    const LV2_Descriptor* descriptor() const { return plugin; }
    const void* uiLibrary() const { return uiModule; }
    LV2_URID map(const char* uri) { return uris.map(uri); }
    const LV2_URID_Map* urid() { return uris.mapFeature(); }
    const Lv2PortLayout& layout() const { return *portLayout; }

    // The features for an offer; valid until the next call.
    const LV2_Feature* const* features(const Lv2Offer& offer);

private:
    void* module = nullptr;
    void* uiModule = nullptr;
    const LV2_Descriptor* plugin = nullptr;
    UriTable uris;
    std::unique_ptr<QVEffect> description;
    std::unique_ptr<Lv2PortLayout> portLayout;

    int32_t maxBlockValue = 0;
    int64_t wrongTypeValue = 0;
    std::vector<LV2_Options_Option> options;
    std::vector<LV2_Feature> offered;
    std::vector<const LV2_Feature*> offeredList;
};

// One instance with a buffer behind every port; audio buffers hold maxFrames.
class Lv2TestInstance
{
public:
    Lv2TestInstance(Lv2TestHost& host, double sampleRate, const Lv2Offer& offer, uint32_t maxFrames);
    ~Lv2TestInstance();

    bool isValid() const { return handle != nullptr; }
    LV2_Handle get() const { return handle; }
    void connectAll();
    void connect(uint32_t port, void* data);
    void activate();
    void run(uint32_t frames);

    std::vector<float>& audio(uint32_t port) { return buffers[port]; }
    float& control(uint32_t port) { return buffers[port][0]; }
    float meter(int32_t meterIndex);
    const LV2_State_Interface* state() const;

private:
    Lv2TestHost& host;
    LV2_Handle handle = nullptr;
    std::vector<std::vector<float>> buffers;
};
