// The meter effect's editor: the meter window.
#include "Zodizedez.h"

#include "ZodizedezEditor.h"

QVEditor* Zodizedez::createEditor()
{
    return new ZodizedezEditor(this);
}
