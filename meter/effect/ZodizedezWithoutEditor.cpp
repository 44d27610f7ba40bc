// Built without the toolkit, the meter has no window to offer: the host gets no editor.
#include "Zodizedez.h"

QVEditor* Zodizedez::createEditor()
{
    return nullptr;
}
