/*
 * Applies each --set pair in order: it looks the name up as a control, has the plug-in turn the
 * text into a value, and sets that value. The first failure throws and leaves the earlier settings
 * applied. Error messages list the plug-in's control names, or the control's step texts.
 */
#include "UserSettings.h"

#include <stdexcept>

#include "CHostError.h"

namespace
{
// "A", "A or B", "A, B or C" (or with "and").
std::string Listed(const std::vector<std::string>& texts, const std::string& conjunction)
{
    std::string listed;
    for (size_t index = 0; index < texts.size(); ++index)
        listed += (index == 0 ? "" : index + 1 == texts.size() ? " " + conjunction + " " : ", ") + texts[index];
    return listed;
}

std::string AllowedValues(CHostProcess& process, SInt32 control)
{
    const std::vector<std::string> texts = process.StepTexts(control);
    // A control without step texts is described by its position range instead.
    return texts.empty() ? "a position from 0 to 1" : Listed(texts, "or");
}

std::vector<std::string> ControlNames(CHostProcess& process)
{
    std::vector<std::string> names;
    // Controls are numbered from 1 to NumControls inclusive.
    for (SInt32 control = 1; control <= process.NumControls(); ++control)
        names.push_back(process.ControlName(control));
    return names;
}
} // namespace

void ApplyUserSettings(CHostProcess& process, const std::vector<std::pair<std::string, std::string>>& settings)
{
    for (const auto& [name, text] : settings)
    {
        const std::string option = "--set " + name + "=" + text + ": ";
        const std::optional<SInt32> control = process.ControlNamed(name);
        if (!control)
            throw std::runtime_error(option + "the plug-in has no such control; its controls are " +
                                     Listed(ControlNames(process), "and"));
        const std::optional<SInt32> value = process.ValueFromText(*control, text);
        if (!value)
            throw std::runtime_error(option + process.ControlName(*control) + " has no value " + text + "; it takes " +
                                     AllowedValues(process, *control));
        ThrowOnHostError(process.SetControlValue(*control, *value), "--set " + name);
    }
}
