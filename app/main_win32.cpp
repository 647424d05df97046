#include "form1.h"

#include <commctrl.h>
#include <objbase.h>

// Tintbox takes no arguments: the command line is not read.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // Loads version 6 of the common controls, which the manifest asks for,
    // so the controls take the desktop's visual style.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Screen readers reach the controls' accessible objects through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    const auto form = tintbox::win32::Form1::Create(instance);
    if (!form)
        return 1;
    form->Show(showCommand);

    MSG message{};
    BOOL received;
    while ((received = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        if (!form->TranslateDialogMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return received == 0 ? static_cast<int>(message.wParam) : 1;
}
