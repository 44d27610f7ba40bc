#include "CTestEffect.h"

// Built without the toolkit there is no editor to record with.
QVEditor* CTestEffect::createEditor()
{
    return nullptr;
}
