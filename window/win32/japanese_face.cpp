#include "japanese_face.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace tintbox::win32 {

namespace {

// Japanese gothic faces, those of Windows (MS Gothic, Meiryo, Yu Gothic,
// MS UI Gothic) before those of Linux desktops that Wine may see.
constexpr const wchar_t* kGothicFaces[] = {
    L"MS Gothic",
    L"Meiryo",
    L"Yu Gothic",
    L"MS UI Gothic",
    L"IPAGothic",
    L"Noto Sans CJK JP",
    L"Noto Sans Mono CJK JP",
};

// The families listed for the Shift-JIS character set, without the
// vertical ("@") forms.
std::vector<std::wstring> ShiftJisFamilies(HDC dc) {
    std::vector<std::wstring> families;
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            auto& list = *reinterpret_cast<std::vector<std::wstring>*>(found);
            const std::wstring face = font->lfFaceName;
            if (!face.empty() && face[0] != L'@' &&
                std::find(list.begin(), list.end(), face) == list.end())
                list.push_back(face);
            return 1;
        },
        reinterpret_cast<LPARAM>(&families), 0);
    return families;
}

// Whether the face that the mapper gives for face has every glyph of texts.
bool HasEveryGlyph(HDC dc, const std::wstring& face, std::wstring_view texts) {
    LOGFONTW request{};
    // As the window asks for its gothic fonts, so that the mapper answers alike.
    request.lfHeight = -16;
    request.lfWeight = FW_NORMAL;
    request.lfCharSet = SHIFTJIS_CHARSET;
    request.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    face.copy(request.lfFaceName, LF_FACESIZE - 1);
    const HFONT font = CreateFontIndirectW(&request);
    if (!font)
        return false;
    const HGDIOBJ previous = SelectObject(dc, font);
    std::vector<WORD> glyphs(texts.size());
    const DWORD done = GetGlyphIndicesW(dc, texts.data(), static_cast<int>(texts.size()),
                                        glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteObject(font);
    return done != GDI_ERROR &&
           std::none_of(glyphs.begin(), glyphs.end(), [](WORD glyph) { return glyph == 0xFFFF; });
}

} // namespace

std::wstring JapaneseFace(std::wstring_view wanted, std::wstring_view texts) {
    const HDC dc = CreateCompatibleDC(nullptr);
    std::wstring chosen(wanted);
    if (!HasEveryGlyph(dc, chosen, texts)) {
        // Only installed faces: a missing one would be mapped, perhaps to the
        // same face that just failed.
        const std::vector<std::wstring> installed = ShiftJisFamilies(dc);
        std::vector<std::wstring> candidates;
        for (const wchar_t* face : kGothicFaces) {
            if (std::find(installed.begin(), installed.end(), face) != installed.end())
                candidates.emplace_back(face);
        }
        candidates.insert(candidates.end(), installed.begin(), installed.end());
        const auto found =
            std::find_if(candidates.begin(), candidates.end(),
                         [&](const std::wstring& face) { return HasEveryGlyph(dc, face, texts); });
        if (found != candidates.end())
            chosen = *found;
    }
    DeleteDC(dc);
    return chosen;
}

} // namespace tintbox::win32
