#pragma once
// A settings file restored into a process as a host opens a session: each chunk handed over
// whole. A plug-in may take a chunk without complaint and keep its settings as they were (a
// blob it does not understand); the user is warned, since the run then uses other settings
// than the file holds.

#include <ostream>
#include <string>

#include "CAutomatedProcess.h"

// Throws std::runtime_error or CHostError when the file is damaged or the plug-in refuses a chunk.
void RestoreSettingsFile(CAutomatedProcess& automated, const std::string& path, std::ostream& warnings);
