// The host platform library knows the port's native window and its origin. An origin at or
// before the window's top-left corner on both axes shifts the editor's child window the other
// way (first is vertical, second horizontal); any other origin leaves it at the corner.
#include "AdapterPortWindow.h"

#include "DigiExtPorts.h"

SAdapterPortWindow AdapterPortWindow(GrafPtr port)
{
    Point origin{0, 0};
    DigiExtGetPortOrigin(port, &origin);
    const bool shifted = origin.v <= 0 && origin.h <= 0;
    return {DigiExtGetPortNativeWindow(port), SInt16(shifted ? -origin.h : 0), SInt16(shifted ? -origin.v : 0)};
}
