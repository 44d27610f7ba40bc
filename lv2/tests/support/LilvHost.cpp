/*
 * LilvHost loads the plug-in's bundle into a lilv world and keeps the plug-in found under its URI;
 * the world lives exactly as long as the host. LilvPluginInstance instantiates that plug-in with
 * URID map and unmap, a bounded block length and an options list carrying the maximum block, gives
 * each port a buffer filled with its default value, then connects every port and activates. Ports
 * are reached by symbol through index. portValue and setPortValue are the callbacks through which
 * lilv's state calls read and write a control buffer as a float. An instance keeps a reference to
 * its host, so the host must outlive every instance made from it.
 */
#include "LilvHost.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace
{
const char* const kPluginUri = "http://www.auvenor.example.com/lv2/kelvaro";

// A node freed when it goes out of scope.
struct Node
{
    LilvNode* node;
    // Owns one lilv node and frees it at the end of the enclosing scope.
    ~Node() { lilv_node_free(node); }
};
} // namespace

LilvHost::LilvHost() : lilvWorld(lilv_world_new())
{
    const Node bundle{lilv_new_file_uri(lilvWorld, nullptr, KELVARO_LV2_BUNDLE "/")};
    lilv_world_load_bundle(lilvWorld, bundle.node);
    const Node uri{lilv_new_uri(lilvWorld, kPluginUri)};
    lilvPlugin = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(lilvWorld), uri.node);
    // A constructor that throws runs no destructor, so the world is freed here before the throw.
    if (lilvPlugin == nullptr)
    {
        lilv_world_free(lilvWorld);
        throw std::runtime_error("lilv finds no plug-in in " KELVARO_LV2_BUNDLE);
    }
}

LilvHost::~LilvHost()
{
    lilv_world_free(lilvWorld);
}

LilvPluginInstance::LilvPluginInstance(LilvHost& host, double sampleRate, uint32_t maxBlock)
    : host(host), maxBlockValue(int32_t(maxBlock))
{
    UriTable& uris = host.uris();
    // The all-zero entry ends the options list.
    options = {
        {LV2_OPTIONS_INSTANCE, 0, uris.map(LV2_BUF_SIZE__maxBlockLength), sizeof maxBlockValue,
         uris.map(LV2_ATOM__Int), &maxBlockValue},
        {LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr},
    };
    offered = {
        {LV2_URID__map, uris.mapFeature()},
        {LV2_URID__unmap, uris.unmapFeature()},
        {LV2_BUF_SIZE__boundedBlockLength, nullptr},
        {LV2_OPTIONS__options, options.data()},
    };
    // featureList points into offered, so offered must not be resized after this loop; the list is
    // ended with null.
    for (const LV2_Feature& feature : offered)
        featureList.push_back(&feature);
    featureList.push_back(nullptr);

    const LilvPlugin* plugin = host.plugin();
    const uint32_t portCount = lilv_plugin_get_num_ports(plugin);
    std::vector<float> defaults(portCount);
    // Ports without a default read back as NaN here and are given 0 instead.
    lilv_plugin_get_port_ranges_float(plugin, nullptr, nullptr, defaults.data());
    const Node audioPort{lilv_new_uri(host.world(), LV2_CORE__AudioPort)};
    buffers.resize(portCount);
    for (uint32_t p = 0; p < portCount; ++p)
    {
        const bool isAudio = lilv_port_is_a(plugin, lilv_plugin_get_port_by_index(plugin, p), audioPort.node);
        // Audio ports get maxBlock floats and every other port gets one.
        buffers[p].assign(isAudio ? maxBlock : 1, std::isnan(defaults[p]) ? 0.0f : defaults[p]);
    }

    instance = lilv_plugin_instantiate(plugin, sampleRate, featureList.data());
    // A refused instantiation leaves instance null, so the ports go unconnected and the destructor
    // skips deactivate and free.
    if (instance == nullptr)
        return;
    for (uint32_t p = 0; p < portCount; ++p)
        lilv_instance_connect_port(instance, p, buffers[p].data());
    lilv_instance_activate(instance);
}

LilvPluginInstance::~LilvPluginInstance()
{
    if (instance == nullptr)
        return;
    lilv_instance_deactivate(instance);
    lilv_instance_free(instance);
}

// Throws out_of_range for a symbol the descriptions do not name, rather than returning an index.
uint32_t LilvPluginInstance::index(const std::string& symbol) const
{
    const Node name{lilv_new_string(host.world(), symbol.c_str())};
    const LilvPort* port = lilv_plugin_get_port_by_symbol(host.plugin(), name.node);
    if (port == nullptr)
        throw std::out_of_range("the descriptions name no port " + symbol);
    return lilv_port_get_index(host.plugin(), port);
}

// Reports every port as a float of sizeof(float) bytes, pointing straight at the port's control
// buffer.
const void* LilvPluginInstance::portValue(const char* symbol, void* self, uint32_t* size, uint32_t* type)
{
    auto* instance = static_cast<LilvPluginInstance*>(self);
    *size = sizeof(float);
    *type = instance->host.uris().map(LV2_ATOM__Float);
    return &instance->control(symbol);
}

void LilvPluginInstance::setPortValue(const char* symbol, void* self, const void* value, uint32_t size, uint32_t type)
{
    auto* instance = static_cast<LilvPluginInstance*>(self);
    // A value of any other type or size adds a test failure and leaves the control unchanged.
    if (type != instance->host.uris().map(LV2_ATOM__Float) || size != sizeof(float))
    {
        ADD_FAILURE() << "lilv restores " << symbol << " as something other than a float";
        return;
    }
    std::memcpy(&instance->control(symbol), value, sizeof(float));
}
