/*
 * Gives a recording editor unless sGivesEditor is cleared.
 */
#include "CRecordingEditor.h"
#include "CTestEffect.h"

QVEditor* CTestEffect::createEditor()
{
    return sGivesEditor ? new CRecordingEditor(this) : nullptr;
}
