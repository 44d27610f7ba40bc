// A build without the toolkit cannot open the plug-in's editor: there is nothing to check.
#include "CValidation.h"

std::vector<SValidationCheck> EditorChecks()
{
    return {};
}
