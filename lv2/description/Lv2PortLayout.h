// The plug-in's ports, derived from the effect's own description: stereo audio in and out, one
// control input per parameter, the Reset trigger, one control output per meter the binding offers.
// The plug-in, its window and the .ttl generator all number the ports through this one layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QVEffect;
struct Lv2EffectBinding;

struct Lv2Port
{
    enum class Role
    {
        audioInput,
        audioOutput,
        parameter,
        reset,
        meter,
    };

    Role role;
    int32_t effectIndex; // channel, parameter or meter index; 0 for the reset
    std::string symbol;
    std::string name;
    float defaultValue = 0;
    float minimum = 0;
    float maximum = 1;
    bool toggled = false;

    bool isAudio() const { return role == Role::audioInput || role == Role::audioOutput; }
    bool isInput() const { return role != Role::audioOutput && role != Role::meter; }
};

class Lv2PortLayout
{
public:
    static constexpr uint32_t kAudioInputLeft = 0;
    static constexpr uint32_t kAudioInputRight = 1;
    static constexpr uint32_t kAudioOutputLeft = 2;
    static constexpr uint32_t kAudioOutputRight = 3;
    static constexpr uint32_t kAudioPortCount = 4;
    static constexpr uint32_t kFirstParameterPort = kAudioPortCount;

    Lv2PortLayout(QVEffect& description, const Lv2EffectBinding& binding);

    const std::vector<Lv2Port>& ports() const { return all; }
    const Lv2Port* port(uint32_t index) const { return index < all.size() ? &all[index] : nullptr; }
    int32_t parameterCount() const { return parameters; }
    int32_t meterCount() const { return meters; }
    uint32_t parameterPort(int32_t parameter) const { return kFirstParameterPort + uint32_t(parameter); }
    uint32_t resetPort() const { return kFirstParameterPort + uint32_t(parameters); }
    uint32_t firstMeterPort() const { return resetPort() + 1; }

private:
    std::vector<Lv2Port> all;
    int32_t parameters;
    int32_t meters;
};

// "Mono" becomes "mono": lower case letters, digits and '_', never starting with a digit.
std::string lv2SymbolOf(const std::string& name);
