// Build-time program: writes the bundle's manifest.ttl and the plug-in's .ttl from the linked
// effect's description, so that ports, names, defaults and ranges are never written twice.
//   kelvaro-lv2-ttl <bundle folder> <plug-in library> <window library>
#include "Lv2EffectBinding.h"
#include "Lv2PortLayout.h"
#include "Lv2Turtle.h"
#include "QVEffect.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace
{
bool writeFile(const std::string& path, const auto& write)
{
    std::ofstream out(path);
    write(out);
    out.close();
    if (!out)
        std::cerr << "kelvaro-lv2-ttl: cannot write " << path << "\n";
    return bool(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: kelvaro-lv2-ttl BUNDLE_DIR PLUGIN_LIBRARY UI_LIBRARY\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const Lv2EffectBinding& binding = lv2EffectBinding();
    const Lv2BundleFiles files{argv[2], argv[3], std::string(binding.name) + ".ttl"};
    std::unique_ptr<QVEffect> description(createQVEffect(QVEffect::kPluginTypeQuery, QVEffect::kChannelModeStereo));
    const Lv2PortLayout layout(*description, binding);
    const bool written =
        writeFile(folder + "manifest.ttl", [&](std::ostream& out) { writeLv2Manifest(out, binding, files); }) &&
        writeFile(folder + files.pluginTtl, [&](std::ostream& out) { writeLv2PluginTtl(out, binding, layout); });
    return written ? 0 : 1;
}
