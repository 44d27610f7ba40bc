// What the LV2 wrapper needs of an effect beyond QVEffect's own description: the meters it offers
// the host as control outputs and the request that its window's Reset sends. The effect library
// that provides createQVEffect provides this too (lv2/meter/ for the meter).
#pragma once

#include <cstdint>
#include <span>

struct Lv2MeterOutput
{
    int32_t meter;      // index for getMeterLinear
    const char* symbol; // the port's symbol: lower case, digits and '_'
    const char* name;
    float maximum; // a hint for the host's display; the value itself is not limited
};

struct Lv2EffectBinding
{
    const char* uri; // stable: hosts keep it in their sessions
    const char* name;
    const char* maker;
    const char* makerHomepage;
    std::span<const Lv2MeterOutput> meters;
    int32_t resetRequest; // transferCustomData code of the window's Reset
};

const Lv2EffectBinding& lv2EffectBinding();
