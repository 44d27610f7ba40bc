// The editor fills the window that owns the port, from its top-left corner.
#include "AdapterPortWindow.h"

#include "WindowFromPort.h"

SAdapterPortWindow AdapterPortWindow(GrafPtr port)
{
    return {GetWindowFromPort(port), 0, 0};
}
