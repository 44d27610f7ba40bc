// Value changes, touches and releases. With a token task they pass through the host's
// automation engine as tokens addressed to the control's reserved name; DoTokenIdle serves
// the tokens the host sends back.

#include <algorithm>
#include <cstring>

#include "CProcess.h"
#include "DAECalls.h"
#include "DAEErrorCodes.h"
#include "FicTokenGlobals.h"
#include "SystemTicks.h"

namespace
{
// DoTokenIdle serves host tokens for at most this many ticks per call, checked before each fetch.
constexpr UInt32 kTokenIdleTicks = 2;

// Hands a fetched token back to the service however its handling ends.
class CTokenLoan
{
public:
    explicit CTokenLoan(SFicSDSToken* token) : fToken(token) {}
    // This runs on every exit from the loop body, including an exception from a handler, so each
    // fetched token goes back once. Copying is deleted so that no second holder returns it again.
    ~CTokenLoan() { gDAE.FicSDSDoneWithToken(fToken); }
    CTokenLoan(const CTokenLoan&) = delete;
    CTokenLoan& operator=(const CTokenLoan&) = delete;

private:
    SFicSDSToken* fToken;
};
} // namespace

// ---- Sending

SInt16 CProcess::SendValueToken(SInt32 index, OSType type, SInt32 value)
{
    // The registry entry is read without a check, so index must already be registered; each caller
    // here checks Holds or IsRegistered first.
    const SFicSDSValueToken token = MakeValueToken(fRegistry[index].nameId, type, value);
    return gDAE.FicSDSDispatchToken(&token.fHead);
}

SInt16 CProcess::SendTouchToken(SInt32 index, bool touched)
{
    const SFicSDSTouchToken token = MakeTouchToken(fRegistry[index].nameId, touched);
    return gDAE.FicSDSDispatchToken(&token.fHead);
}

SInt16 CProcess::SendGIACToken()
{
    // This token is addressed to the namespace root rather than to a control's name.
    const SFicSDSToken token = MakeTokenHead(fNamespaceRootId, kTokenSetValue, kTokenGIAC, sizeof(SFicSDSToken));
    return gDAE.FicSDSDispatchToken(&token);
}

// ---- Changing values

ComponentResult CProcess::SetControlValue(SInt32 index, SInt32 value)
{
    // Without a token task the value is applied and drawn straight away, and an invalid index is
    // ignored with success.
    if (!HasTokenTask())
    {
        if (fControls.IsValidControlIndex(index))
        {
            UpdateControlValue(index, value);
            UpdateControlGraphic(index, value);
        }
        return 0;
    }
    // With a token task the change is sent between a touch and a release, so the host sees one
    // gesture; the dispatch result is returned.
    if (!fRegistry.Holds(index))
        return kDAE_InvalidControlIndex;
    TouchControl(index);
    const SInt16 result = SendValueToken(index, kTokenSetValue, value);
    ReleaseControl(index);
    return result;
}

ComponentResult CProcess::UpdateControlValue(SInt32 index, SInt32 value)
{
    if (CPluginControl* control = FindControl(index))
    {
        control->SetValue(value);
        // The algorithm is told only after the control holds the new value.
        UpdateControlValueInAlgorithm(index);
    }
    ComponentResult result = 0;
    if (IsRegistered(index))
        result = SendValueToken(index, kTokenCurrentValue, value);
    // The counter is incremented through UInt32, so going past the largest SInt32 wraps to a
    // negative count instead of overflowing a signed value; GetNumChanges stops reporting it then.
    fNumChanges = SInt32(UInt32(fNumChanges) + 1);
    return result;
}

ComponentResult CProcess::SetControlRelative(SInt32 index, SInt32 delta)
{
    SInt32 value = 0;
    // A missing control reads as 0, so the delta is applied from 0; the set's result is dropped,
    // and 0 is returned.
    GetControlValue(index, &value);
    SetControlValue(index, AddControlValueSaturating(value, delta));
    return 0;
}

ComponentResult CProcess::UpdateControlRelative(SInt32 index, SInt32 delta)
{
    SInt32 value = 0;
    GetControlValue(index, &value);
    // Same as above, but the value goes through UpdateControlValue, without a touch or a release.
    UpdateControlValue(index, AddControlValueSaturating(value, delta));
    return 0;
}

// Nested touches of a control send one touch and one release. A release of an untouched
// control is ignored, so it cannot swallow the next touch.
ComponentResult CProcess::TouchControl(SInt32 index)
{
    if (!IsRegistered(index))
        return 0;
    // For example, touch, touch, release, release: the count goes 0 to 1 (sending the touch and
    // GIAC), 1 to 2, 2 to 1, then 1 to 0 (sending the release).
    SInt32& touchCount = fRegistry[index].touchCount;
    if (touchCount == 0)
    {
        SendTouchToken(index, true);
        SendGIACToken();
    }
    ++touchCount;
    return 0;
}

ComponentResult CProcess::ReleaseControl(SInt32 index)
{
    if (!IsRegistered(index) || fRegistry[index].touchCount <= 0)
        return 0;
    if (--fRegistry[index].touchCount == 0)
        SendTouchToken(index, false);
    return 0;
}

// ---- Texts

ComponentResult CProcess::MapControlValToString(SInt32 index, SInt32 value, char* out, SInt32 maxLen)
{
    // For example, maxLen 131 becomes 31 and 50 stays 50; a value still negative, such as -5,
    // writes nothing.
    if (maxLen >= 100)
        maxLen -= 100;
    if (maxLen < 0)
        return 0;  // out holds maxLen + 1 bytes: none to write in, not even the terminating zero
    // The limit is held to 255 because the fallback text below has room for 255 characters after
    // its length byte.
    maxLen = std::min<SInt32>(maxLen, 255);
    if (const CPluginControl* control = FindControl(index))
    {
        control->GetValueString(out, maxLen, value);
        return 0;
    }
    // With no control the text comes from GetValueString as a length-prefixed string and is copied
    // back as a zero-terminated one no longer than maxLen.
    unsigned char text[256] = {};
    GetValueString(index, value, text, maxLen);
    const size_t length = std::min<size_t>(text[0], size_t(maxLen));
    std::memcpy(out, text + 1, length);
    out[length] = '\0';
    return 0;
}

// ---- Tokens from the host

SInt16 CProcess::DoTokenIdle()
{
    if (!HasTokenTask())
        return 0;
    const UInt32 start = TickCount();
    // Unsigned subtraction keeps the elapsed time right even when TickCount wraps.
    while (TickCount() - start < kTokenIdleTicks)
    {
        SFicSDSToken* token = nullptr;
        FicTaskValue taskValue = nullptr;
        SInt32 tokenSize = 0;
        gDAE.FicSDSGetTokenAndTaskVal(gOurTokenTask, &tokenSize, &taskValue, &token);
        // An empty queue ends the loop before the time is up.
        if (token == nullptr)
            break;
        CTokenLoan loan(token);
        const auto* context = static_cast<const SListenerContext*>(taskValue);
        if (context != nullptr)
            context->process->HandleQueuedToken(context->controlIndex, *token);
        else
            HandleToken(token);
    }
    // The personality idle runs only when a token task exists, and its result is the answer.
    return gDAE.FicPersonalityDoIdle();
}

void CProcess::HandleQueuedToken(SInt32 index, const SFicSDSToken& token)
{
    SFicSDSValueToken value{};
    SFicSDSHighlightToken highlight{};
    // A current value only redraws the control; a get request answers with the control's current
    // value; a highlight is passed on with its text zero-terminated. Anything else falls through
    // to HandleToken.
    if (token.fType == kTokenCurrentValue && token.fSubType == kTokenControlValue && ReadTokenAs(token, value))
        UpdateControlGraphic(index, value.fValue);
    else if (token.fType == kTokenGetValue && token.fSubType == kTokenControlValue && IsRegistered(index))
    {
        SInt32 current = 0;
        GetControlValue(index, &current);
        SendValueToken(index, kTokenCurrentValue, current);
    }
    else if (token.fType == kTokenSetValue && token.fSubType == kTokenHighlight && ReadTokenAs(token, highlight))
    {
        // The buffer is one byte longer than fText and zeroed, so the copied text ends in a
        // terminator even when fText is full.
        char text[sizeof highlight.fText + 1] = {};
        std::memcpy(text, highlight.fText, sizeof highlight.fText);
        UpdateHighlight(index, highlight.fHighlighted, highlight.fColor, highlight.fStyle, text);
    }
    else
        HandleToken(&token);
}

ComponentResult CProcess::HandleToken(const SFicSDSToken*)
{
    // The base ignores every token and reports success.
    return 0;
}
