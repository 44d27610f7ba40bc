#pragma once
// Every routine of the table with the host's argument list: a call draws each argument from an
// argument source, lends every output and record in guarded bytes and checks the guards after.

#include <vector>

#include "IArgumentSource.h"

using PlugInRoutine = void (*)();
using RoutineDescriptorFunction = ComponentResult (*)(SInt32 selector, PlugInRoutine* out);

struct SCallOutcome
{
    ComponentResult fCode;    // a routine that answers a pointer: 0 for one, -1 for null
    SInt32 fDamagedArgument;  // 0, or the first argument (from 1) whose guard bytes were overwritten
};

struct SRoutineSignature
{
    SInt32 fSelector;
    const char* fName;
    SCallOutcome (*fCall)(PlugInRoutine routine, IArgumentSource& source);
};

// The 165 assigned selectors, in selector order.
const std::vector<SRoutineSignature>& RoutineSignatures();

// The table function itself for a selector that names no routine: its output guarded. fCode is
// the table's answer; the routine it gave, if any, is reported as damage to argument 2.
SCallOutcome DescribeUnassigned(RoutineDescriptorFunction describe, SInt32 selector);
