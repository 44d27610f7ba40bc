// The editor host on Windows: the editor gets a child window of its own ("Plug-In Window") in
// the port's native window, of a class all editor hosts of the module share ("TemplateLocal").
// The editor draws into the toolkit's window inside that child and takes its clicks there.
#include "CPTAdapterUI.h"

#include "CDAEError.h"
#include "CPlugInResourceScope.h"
#include "CWin32Window.h"
#include "ERect.h"
#include "QVEditor.h"

namespace
{
constexpr const char* kWindowClassName = "TemplateLocal";
constexpr const char* kWindowTitle = "Plug-In Window";

// Editor hosts that registered the class; the last one gone unregisters it.
int sWindowClassUsers = 0;

[[noreturn]] void ThrowLastError()
{
    throw CDAEError(ComponentResult(GetLastError()));
}
} // namespace

CPTAdapterUI::~CPTAdapterUI()
{
    DeleteEditor();
    editorWindow.reset();
    if (childWindow != nullptr)
        DestroyWindow(childWindow);
    childWindow = nullptr;
    parentWindow = nullptr;
    if (--sWindowClassUsers <= 0)
        UnregisterClassA(kWindowClassName, instance);
    instance = nullptr;
}

// A host that registered the class before us shares it. A failed registration is not counted,
// so that the class is still unregistered with the last host that holds it.
bool CPTAdapterUI::Init()
{
    instance = static_cast<HINSTANCE>(Process()->ProcessGetModuleHandle());
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kWindowClassName;
    ++sWindowClassUsers;
    windowClassAtom = RegisterClassExA(&windowClass);
    if (windowClassAtom == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    {
        --sWindowClassUsers;
        parentWindow = nullptr;
        ThrowLastError();
    }
    return true;
}

// The child window is made, shown and painted before the editor opens in it. A failed creation
// is the host's error; the module instance stays for the next port.
bool CPTAdapterUI::Open(void* parent, SInt16 x, SInt16 y)
{
    parentWindow = parent;
    if (parent == nullptr)
        return false;
    const ERect* rect = EditorRect();
    const int width = rect != nullptr ? rect->right - rect->left : 0;
    const int height = rect != nullptr ? rect->bottom - rect->top : 0;
    childWindow = CreateWindowExA(0, kWindowClassName, kWindowTitle, WS_CHILD | WS_VISIBLE, x, y, width, height,
                                  static_cast<HWND>(parent), nullptr, instance, nullptr);
    if (childWindow == nullptr)
    {
        parentWindow = nullptr;
        ThrowLastError();
    }
    ShowWindow(childWindow, SW_SHOWNORMAL);
    InvalidateRect(childWindow, nullptr, FALSE);
    UpdateWindow(childWindow);
    if (editor)
    {
        const CPlugInResourceScope resources(*Process());
        editorWindow = std::make_unique<CWin32Window>(childWindow, width, height);
        editor->open(editorWindow.get());
    }
    return true;
}

bool CPTAdapterUI::Close()
{
    if (childWindow == nullptr)
        return false;
    if (editor)
    {
        const CPlugInResourceScope resources(*Process());
        editor->close();
    }
    editorWindow.reset();
    const bool destroyed = DestroyWindow(childWindow) != FALSE;
    childWindow = nullptr;
    return destroyed;
}
