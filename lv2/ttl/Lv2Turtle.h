// The bundle's descriptions, written from the effect's own description and its LV2 binding:
// manifest.ttl (what the bundle holds) and the plug-in's .ttl (ports, features, window).
#pragma once

#include <ostream>
#include <string>

class Lv2PortLayout;
struct Lv2EffectBinding;

struct Lv2BundleFiles
{
    std::string pluginBinary; // file names inside the bundle
    std::string uiBinary;
    std::string pluginTtl;
};

void writeLv2Manifest(std::ostream& out, const Lv2EffectBinding& binding, const Lv2BundleFiles& files);
void writeLv2PluginTtl(std::ostream& out, const Lv2EffectBinding& binding, const Lv2PortLayout& layout);
