// DigiExt.dll's port operations over the host program's port record.
#include "DigiExtPorts.h"

namespace
{
const SDigiExtPort* PortRecord(GrafPtr port)
{
    return reinterpret_cast<const SDigiExtPort*>(port);
}
} // namespace

extern "C" void* DigiExtGetPortNativeWindow(GrafPtr port)
{
    return port != nullptr ? PortRecord(port)->fNativeWindow : nullptr;
}

extern "C" void DigiExtGetPortOrigin(GrafPtr port, Point* origin)
{
    if (origin != nullptr)
        *origin = port != nullptr ? PortRecord(port)->fOrigin : Point{0, 0};
}
