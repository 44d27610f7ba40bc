#pragma once
// The editor host of a build without the toolkit: the effect's editor cannot be made, so the
// process has what an effect without an editor gets, a 0 x 0 view with no control under any point.

#include "IPTAdapterUI.h"

class CPTAdapterWindowlessUI : public IPTAdapterUI
{
public:
    using IPTAdapterUI::IPTAdapterUI;

    bool Init() override { return true; }
    bool Open(void*, SInt16, SInt16) override { return true; }
    bool Close() override { return false; }
    void Idle() override {}
    void Draw(SInt32, SInt32, SInt32, SInt32) override {}
    void GetRect(SInt16*, SInt16*, SInt16*, SInt16*) override {}
    void SetRect(SInt16, SInt16, SInt16, SInt16) override {}
#if !defined(_WIN32)
    SInt32 MouseCommmand(SInt32, SInt32) override { return 0; }
#endif
    SInt32 GetParameterIndexFromPoint(SInt32, SInt32) override { return -1; }
    void SetControlHighlight(SInt32, SInt32) override {}
    void UpdateEditor() override {}
};
