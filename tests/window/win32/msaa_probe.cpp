// What a screen reader in another process reads of some windows through
// MSAA: for each window handle given (hexadecimal), one line of the client
// object's name, description and role, tab-separated, in UTF-8.
//
// usage: msaa_probe OUTPUT HWND...

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Utf8 converts in two passes: the first call, with no buffer, returns the UTF-8 byte count, and
// the second fills a string of that size. A length of zero or less returns an empty string without
// converting.
std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0)
        return {};
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr,
                                                                 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), static_cast<int>(out.size()), nullptr,
                        nullptr);
    return out;
}

// Text takes ownership of the BSTR and frees it. A null string prints as "-", so its tab-separated
// column is never empty.
std::string Text(BSTR text) {
    std::string out = text ? Utf8(text, static_cast<int>(SysStringLen(text))) : "-";
    SysFreeString(text);
    return out;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    // Exit code 2 means too few arguments or an output file that cannot be opened.
    if (argc < 3)
        return 2;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Binary mode keeps each line ending a bare "\n".
    FILE* output = _wfopen(argv[1], L"wb");
    if (!output)
        return 2;
    for (int i = 2; i < argc; ++i) {
        // Each argument is read as hexadecimal, so "1A2B" becomes handle 0x1A2B.
        const auto window =
            reinterpret_cast<HWND>(static_cast<INT_PTR>(wcstoll(argv[i], nullptr, 16)));
        IAccessible* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                              __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&object)))) {
            // A failure still writes a line, keeping one output line per handle, in argument
            // order.
            std::fprintf(output, "failed\n");
            continue;
        }
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        // CHILDID_SELF asks about the client object itself rather than one of its children.
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr, description = nullptr;
        object->get_accName(self, &name);
        object->get_accDescription(self, &description);
        VARIANT role;
        VariantInit(&role);
        object->get_accRole(self, &role);
        // A role that is not a VT_I4 number prints as -1.
        std::fprintf(output, "%s\t%s\t%ld\n", Text(name).c_str(), Text(description).c_str(),
                     role.vt == VT_I4 ? role.lVal : -1L);
        object->Release();
    }
    std::fclose(output);
    CoUninitialize();
    return 0;
}
