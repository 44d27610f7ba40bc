// Every file and folder the options write to, checked before any audio is read: a mistyped
// command line must never cost the user a file, and a long analysis must not end in an error
// that was known at its start.
#pragma once

#include "AnalyzeOptions.h"

#include <string>

// Why the options would write over an input, an existing audio file or another output; empty
// when they would not. A usage error.
std::string findOverwrite(const AnalyzeOptions& options);

// Why an output cannot be written (its folder missing, a folder in its place, no permission);
// empty when every one can. Creates the --snapshot-every folder when missing and leaves nothing
// else behind.
std::string prepareOutputs(const AnalyzeOptions& options);
