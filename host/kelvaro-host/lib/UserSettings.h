#pragma once
// The controls a user changes by name on the command line (--set Name=value), applied as the
// user's changes; a name or a value the plug-in does not know is refused with what it offers.

#include <string>
#include <utility>
#include <vector>

#include "CHostProcess.h"

// Throws std::runtime_error naming the setting and the names or values the plug-in takes.
void ApplyUserSettings(CHostProcess& process, const std::vector<std::pair<std::string, std::string>>& settings);
