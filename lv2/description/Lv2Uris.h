// The URIs that belong to the plug-in beside its own: its window and its state's key.
#pragma once

#include "Lv2EffectBinding.h"

#include <string>

inline std::string lv2UiUri(const Lv2EffectBinding& binding)
{
    return std::string(binding.uri) + "#ui";
}

inline std::string lv2StateKeyUri(const Lv2EffectBinding& binding)
{
    return std::string(binding.uri) + "#state";
}
