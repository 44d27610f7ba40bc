/*
 * Builds the port list in a fixed order: four stereo audio ports, then one control per effect
 * parameter, then the Reset trigger, then one output per meter in the binding. Each parameter port
 * takes its name, default and toggle flag from the QVEffect, and its symbol comes from lv2SymbolOf
 * applied to that name.
 */
#include "Lv2PortLayout.h"

#include "Lv2EffectBinding.h"
#include "QVEffect.h"

#include <cctype>

namespace
{
constexpr int32_t kTextLength = 63;
constexpr int32_t kSwitchSteps = 2;

std::string parameterName(QVEffect& description, int32_t index)
{
    // The buffer is one byte longer than the length passed and zero-filled, so text[63] stays a
    // terminator.
    char text[kTextLength + 1] = {};
    description.getParameterNameString(index, text, kTextLength);
    // An empty name falls back to a 1-based label: index 2 gives "Parameter 3".
    return text[0] != '\0' ? text : "Parameter " + std::to_string(index + 1);
}

Lv2Port describeParameter(QVEffect& description, int32_t index)
{
    Lv2Port port{Lv2Port::Role::parameter, index, "", parameterName(description, index)};
    port.symbol = lv2SymbolOf(port.name);
    port.defaultValue = description.getParameterDefault(index);
    // A parameter with exactly two steps is offered as an on/off switch.
    port.toggled = description.getParameterStepCount(index) == kSwitchSteps;
    return port;
}
} // namespace

std::string lv2SymbolOf(const std::string& name)
{
    std::string symbol;
    for (unsigned char c : name)
        symbol += std::isalnum(c) ? char(std::tolower(c)) : '_';
    // "2x Gain" becomes "2x_gain" and then "p2x_gain"; an empty name becomes "p".
    if (symbol.empty() || std::isdigit(static_cast<unsigned char>(symbol[0])))
        symbol = "p" + symbol;
    return symbol;
}

Lv2PortLayout::Lv2PortLayout(QVEffect& description, const Lv2EffectBinding& binding)
    : parameters(description.getParameterCount()), meters(int32_t(binding.meters.size()))
{
    all = {
        {Lv2Port::Role::audioInput, 0, "in_l", "Left in"},
        {Lv2Port::Role::audioInput, 1, "in_r", "Right in"},
        {Lv2Port::Role::audioOutput, 0, "out_l", "Left out"},
        {Lv2Port::Role::audioOutput, 1, "out_r", "Right out"},
    };
    for (int32_t p = 0; p < parameters; ++p)
        all.push_back(describeParameter(description, p));
    // Reset must follow the last parameter, because resetPort() and firstMeterPort() compute these
    // indices from the parameter count.
    all.push_back({Lv2Port::Role::reset, 0, "reset", "Reset"});
    for (const Lv2MeterOutput& meter : binding.meters)
        all.push_back({Lv2Port::Role::meter, meter.meter, meter.symbol, meter.name, 0, 0, meter.maximum});
}
