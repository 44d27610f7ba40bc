#pragma once
// Where the editor goes for a port the host hands over: the native window that owns the port,
// and the editor's place in it.

#include "HostRecords.h"

struct SAdapterPortWindow
{
    void* window;
    SInt16 x;
    SInt16 y;
};

SAdapterPortWindow AdapterPortWindow(GrafPtr port);
