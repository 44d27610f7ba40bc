/*
 * Writes the bundle's Turtle text. The manifest points the plug-in and window URIs at their
 * binaries and at the plug-in's .ttl. That file lists the plug-in's features, then one port block
 * per layout entry, numbered by its position, then the window with a port notification for every
 * parameter and meter.
 */
#include "Lv2Turtle.h"

#include "Lv2EffectBinding.h"
#include "Lv2PortLayout.h"
#include "Lv2Uris.h"

#include <iomanip>
#include <sstream>

namespace
{
constexpr const char* kPrefixes = R"(@prefix atom: <http://lv2plug.in/ns/ext/atom#> .
@prefix bufsz: <http://lv2plug.in/ns/ext/buf-size#> .
@prefix doap: <http://usefulinc.com/ns/doap#> .
@prefix foaf: <http://xmlns.com/foaf/0.1/> .
@prefix lv2: <http://lv2plug.in/ns/lv2core#> .
@prefix opts: <http://lv2plug.in/ns/ext/options#> .
@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .
@prefix state: <http://lv2plug.in/ns/ext/state#> .
@prefix ui: <http://lv2plug.in/ns/extensions/ui#> .
@prefix urid: <http://lv2plug.in/ns/ext/urid#> .

)";

// Turtle's decimal: always a point and digits after it, and enough of them to come back exact.
std::string decimal(float value)
{
    std::ostringstream text;
    // Nine significant digits are enough to recover any float. showpoint keeps the trailing zeros,
    // so 0.5f prints as 0.500000000 and 1.0f as 1.00000000.
    text << std::setprecision(9) << std::showpoint << value;
    std::string s = text.str();
    // Trailing zeros are trimmed but one digit after the point is kept: 0.500000000 becomes 0.5,
    // and 1.00000000 becomes 1.0.
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        // A quote or backslash gets a backslash before it, so a"b is written as "a\"b".
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

const char* portClasses(const Lv2Port& port)
{
    switch (port.role)
    {
    case Lv2Port::Role::audioInput: return "lv2:InputPort, lv2:AudioPort";
    case Lv2Port::Role::audioOutput: return "lv2:OutputPort, lv2:AudioPort";
    case Lv2Port::Role::meter: return "lv2:OutputPort, lv2:ControlPort";
    // Parameters, the reset port and any other control role become control inputs.
    default: return "lv2:InputPort, lv2:ControlPort";
    }
}

void writePort(std::ostream& out, const Lv2Port& port, size_t index)
{
    // Properties are joined by " ;" and the block ends with "]". The caller adds the "," or "."
    // that follows it.
    out << "    [\n        a " << portClasses(port) << " ;\n"
        << "        lv2:index " << index << " ;\n"
        << "        lv2:symbol " << quoted(port.symbol) << " ;\n"
        << "        lv2:name " << quoted(port.name);
    // Only control ports carry a default and a range.
    if (!port.isAudio())
        out << " ;\n        lv2:default " << decimal(port.defaultValue) << " ;\n        lv2:minimum "
            << decimal(port.minimum) << " ;\n        lv2:maximum " << decimal(port.maximum);
    if (port.toggled)
        out << " ;\n        lv2:portProperty lv2:toggled";
    if (port.role == Lv2Port::Role::reset)
        out << " ;\n        lv2:portProperty lv2:toggled, <http://lv2plug.in/ns/ext/port-props#trigger>";
    // Meter outputs may be left unconnected by a host.
    if (port.role == Lv2Port::Role::meter)
        out << " ;\n        lv2:portProperty lv2:connectionOptional";
    out << "\n    ]";
}

void writeWindow(std::ostream& out, const Lv2EffectBinding& binding, const Lv2PortLayout& layout)
{
    out << "<" << lv2UiUri(binding) << ">\n"
        << "    a ui:X11UI ;\n"
        << "    lv2:requiredFeature ui:idleInterface, ui:parent, urid:map ;\n"
        << "    lv2:optionalFeature ui:resize, ui:touch ;\n"
        << "    lv2:extensionData ui:idleInterface";
    // Each parameter and meter port asks the host to send its float value to the window, where it
    // arrives through Lv2Ui::portEvent.
    for (const Lv2Port& port : layout.ports())
        if (port.role == Lv2Port::Role::meter || port.role == Lv2Port::Role::parameter)
            out << " ;\n    ui:portNotification [\n        ui:plugin <" << binding.uri << "> ;\n"
                << "        lv2:symbol " << quoted(port.symbol) << " ;\n        ui:protocol ui:floatProtocol\n    ]";
    out << " .\n";
}
} // namespace

void writeLv2Manifest(std::ostream& out, const Lv2EffectBinding& binding, const Lv2BundleFiles& files)
{
    // The window entry names the same .ttl, where writeWindow describes it.
    out << kPrefixes << "<" << binding.uri << ">\n"
        << "    a lv2:Plugin ;\n"
        << "    lv2:binary <" << files.pluginBinary << "> ;\n"
        << "    rdfs:seeAlso <" << files.pluginTtl << "> .\n\n"
        << "<" << lv2UiUri(binding) << ">\n"
        << "    a ui:X11UI ;\n"
        << "    ui:binary <" << files.uiBinary << "> ;\n"
        << "    rdfs:seeAlso <" << files.pluginTtl << "> .\n";
}

void writeLv2PluginTtl(std::ostream& out, const Lv2EffectBinding& binding, const Lv2PortLayout& layout)
{
    // Hosts show the maintainer's name and homepage as the plug-in's author.
    out << kPrefixes << "<" << binding.uri << ">\n"
        << "    a lv2:Plugin, lv2:AnalyserPlugin, doap:Project ;\n"
        << "    doap:name " << quoted(binding.name) << " ;\n"
        << "    doap:maintainer [\n        a foaf:Person ;\n        foaf:name " << quoted(binding.maker)
        << " ;\n        foaf:homepage <" << binding.makerHomepage << ">\n    ] ;\n"
        << "    lv2:optionalFeature lv2:hardRTCapable, bufsz:boundedBlockLength, opts:options, urid:map ;\n"
        << "    opts:supportedOption bufsz:maxBlockLength ;\n"
        << "    lv2:extensionData state:interface ;\n"
        << "    ui:ui <" << lv2UiUri(binding) << "> ;\n"
        << "    lv2:port\n";
    // The last port closes the lv2:port list with "." and the ports before it end with ",".
    const auto& ports = layout.ports();
    for (size_t i = 0; i < ports.size(); ++i)
    {
        writePort(out, ports[i], i);
        out << (i + 1 < ports.size() ? " ,\n" : " .\n\n");
    }
    writeWindow(out, binding, layout);
}
