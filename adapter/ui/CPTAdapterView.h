#pragma once
// The view the process places in the host's plug-in view: the host's drawing and (except on
// Windows, where the editor's own window takes them) clicks there go to the editor host.

#include "CCustomView.h"

class IPTAdapterUI;

// The view kind's name, and the description that makes one.
constexpr const char* kPTAdapterViewKind = "PTAdapterView";
constexpr const char* kPTAdapterViewDescription = "!PTAdapterView[('NoID')]";

class CPTAdapterView : public CCustomView
{
public:
    // Not owned; null forwards nothing.
    void SetCustomUI(IPTAdapterUI* ui);
    void DrawContents(Rect* area) override;
#if !defined(_WIN32)
    bool MouseCommand(EventRecord* event) override;
#endif

private:
    IPTAdapterUI* customUI = nullptr;
};

CPTAdapterView* CreateCPTAdapterView();
// Registers the kind with the library's view system, CreateCPTAdapterView as its creator.
void AddPTAdapterViewKind();
