/*
 * Forwards the host's drawing and, outside Windows, its clicks from the custom view to the editor
 * host given by SetCustomUI. While none is set, nothing is forwarded. AddPTAdapterViewKind
 * registers the view's creator.
 */
#include "CPTAdapterView.h"

#include "IPTAdapterUI.h"

CPTAdapterView* CreateCPTAdapterView()
{
    return new CPTAdapterView;
}

void AddPTAdapterViewKind()
{
    CCustomView::AddNewViewProc(kPTAdapterViewKind, []() -> CCustomView* { return CreateCPTAdapterView(); });
}

void CPTAdapterView::SetCustomUI(IPTAdapterUI* ui)
{
    customUI = ui;
}

// Without an area the whole view is drawn.
void CPTAdapterView::DrawContents(Rect* area)
{
    if (customUI == nullptr)
        return;
    // A null area falls back to the view's whole rectangle.
    const Rect drawn = area != nullptr ? *area : GetRect();
    customUI->Draw(drawn.left, drawn.top, drawn.right, drawn.bottom);
}

#if !defined(_WIN32)
bool CPTAdapterView::MouseCommand(EventRecord* event)
{
    if (customUI == nullptr || event == nullptr)
        return false;
    customUI->MouseCommmand(event->where.h, event->where.v);
    // The click counts as handled whatever the editor does with it.
    return true;
}
#endif
