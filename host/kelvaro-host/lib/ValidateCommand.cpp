/*
 * Runs every check group in a fixed order against one shared validation. It prints PASS or FAIL
 * with the reason for each check, then a tally. The result is true only when no check failed.
 */
#include "ValidateCommand.h"

#include "CPlugInModule.h"
#include "CValidation.h"

namespace
{
std::string RunCheck(const SValidationCheck& check, CValidation& validation)
{
    try
    {
        // A check fails by returning non-empty text or by throwing; an exception's message becomes
        // the failure text.
        return check.fRun(validation);
    }
    catch (const std::exception& failure)
    {
        return failure.what();
    }
}
} // namespace

bool ValidatePlugIn(const std::string& bundle, std::ostream& out)
{
    // The temporary module is built and destroyed at once. A load error therefore propagates out
    // of ValidatePlugIn instead of being caught by RunCheck.
    CPlugInModule{bundle};  // a bundle that does not load is an error, not a failed check
    CValidation validation(bundle);
    SInt32 passed = 0, failed = 0;
    // All groups share one validation, so each check runs after every check listed before it.
    for (const auto& group : {ModuleChecks(), RoutineChecks(), SettingsChecks(), ControlChecks(), RobustnessChecks(),
                              RenderingChecks(), EditorChecks()})
        for (const SValidationCheck& check : group)
        {
            const std::string failure = RunCheck(check, validation);
            (failure.empty() ? passed : failed) += 1;
            out << (failure.empty() ? "PASS " : "FAIL ") << check.fName << (failure.empty() ? "" : ": " + failure)
                << std::endl;
        }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0;
}
