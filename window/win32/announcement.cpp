#include "announcement.h"

#include <oleauto.h>
#include <unknwn.h>

namespace tintbox::win32 {

namespace {

// From UIAutomationCoreApi.h, looked up when first needed rather than
// linked, so that the program still starts on Windows 7. The provider is an
// IRawElementProviderSimple; only its IUnknown is used here.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text,
                                                BSTR activity);
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingImportantMostRecent = 1;

struct UiaFunctions {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

const UiaFunctions& Functions() {
    static const UiaFunctions functions = [] {
        UiaFunctions found;
        if (const HMODULE core = LoadLibraryW(L"uiautomationcore.dll")) {
            found.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
            found.raise = reinterpret_cast<RaiseNotificationEvent>(
                reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
        }
        return found;
    }();
    return functions;
}

} // namespace

void AnnounceToScreenReaders(HWND window, const std::wstring& text) {
    const UiaFunctions& uia = Functions();
    if (!uia.hostProvider || !uia.raise)
        return;
    IUnknown* provider = nullptr;
    if (FAILED(uia.hostProvider(window, &provider)) || !provider)
        return;
    const BSTR words = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    const BSTR activity = SysAllocString(L"Tintbox.Verdict");
    // Each new one replaces one not yet spoken: the latest verdict counts.
    uia.raise(provider, kNotificationKindActionCompleted,
              kNotificationProcessingImportantMostRecent, words, activity);
    SysFreeString(activity);
    SysFreeString(words);
    provider->Release();
}

} // namespace tintbox::win32
