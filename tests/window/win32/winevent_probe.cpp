// What a screen reader in another process is told of some windows through
// WinEvents: hooks EVENT_OBJECT_DESCRIPTIONCHANGE and EVENT_OBJECT_NAMECHANGE
// out of context for the windows given (hexadecimal), sets the named event
// READY once the hook is in place, and writes one line for each event on
// those windows' client objects, "description HWND" or "name HWND", then the
// object's new text, tab-separated, in UTF-8. It ends once every window has
// had an event, or after a minute.
//
// usage: winevent_probe OUTPUT READY HWND...

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

FILE* output = nullptr;
std::vector<HWND> watched;
std::set<HWND> heard;

std::string Utf8(BSTR text) {
    if (!text)
        return "-";
    const int length = static_cast<int>(SysStringLen(text));
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr,
                                                                 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), static_cast<int>(out.size()), nullptr,
                        nullptr);
    SysFreeString(text);
    return out;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
    if (object != OBJID_CLIENT)
        return;
    bool ours = false;
    for (const HWND each : watched)
        ours = ours || each == window;
    if (!ours)
        return;
    IAccessible* accessible = nullptr;
    VARIANT self;
    VariantInit(&self);
    std::string text = "-";
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                            static_cast<DWORD>(child), &accessible, &self))) {
        BSTR value = nullptr;
        if (event == EVENT_OBJECT_DESCRIPTIONCHANGE)
            accessible->get_accDescription(self, &value);
        else
            accessible->get_accName(self, &value);
        text = Utf8(value);
        accessible->Release();
    }
    std::fprintf(output, "%s %llx\t%s\n",
                 event == EVENT_OBJECT_DESCRIPTIONCHANGE ? "description" : "name",
                 static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), text.c_str());
    std::fflush(output);
    heard.insert(window);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 4)
        return 2;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    output = _wfopen(argv[1], L"wb");
    if (!output)
        return 2;
    for (int i = 3; i < argc; ++i)
        watched.push_back(
            reinterpret_cast<HWND>(static_cast<INT_PTR>(wcstoll(argv[i], nullptr, 16))));
    DWORD process = 0;
    GetWindowThreadProcessId(watched.front(), &process);
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Heard,
                        process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 3;
    const HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (!ready)
        return 4;
    SetEvent(ready);
    const ULONGLONG deadline = GetTickCount64() + 60000;
    while (heard.size() < watched.size() && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    std::fclose(output);
    return heard.size() == watched.size() ? 0 : 1;
}
