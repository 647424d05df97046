#include "japanese_face.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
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

// Monospaced faces with digits, ASCII and arrows: Windows' own, then those
// of Linux desktops that Wine may see.
constexpr const wchar_t* kHalfWidthFaces[] = {
    L"Courier New",      L"Consolas",        L"Lucida Console",
    L"DejaVu Sans Mono", L"Liberation Mono", L"Noto Mono",
};

// The families installed for a character set (or, with a name, whether that
// one is), without the vertical ("@") forms.
std::vector<std::wstring> Families(HDC dc, BYTE charset, std::wstring_view name = {}) {
    std::vector<std::wstring> families;
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    name.substr(0, LF_FACESIZE - 1).copy(wanted.lfFaceName, LF_FACESIZE - 1);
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

// For each character of texts, whether the face that the mapper gives for
// face has its glyph.
std::vector<bool> Glyphs(HDC dc, const Face& face, std::wstring_view texts) {
    LOGFONTW request{};
    // As the window asks for its gothic fonts, so that the mapper answers alike.
    request.lfHeight = -16;
    request.lfWidth = face.halfWidth ? 8 : 0;
    request.lfWeight = FW_NORMAL;
    request.lfCharSet = face.halfWidth ? DEFAULT_CHARSET : SHIFTJIS_CHARSET;
    request.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    face.name.copy(request.lfFaceName, LF_FACESIZE - 1);
    std::vector<bool> found(texts.size(), false);
    const HFONT font = CreateFontIndirectW(&request);
    if (!font)
        return found;
    const HGDIOBJ previous = SelectObject(dc, font);
    std::vector<WORD> glyphs(texts.size());
    if (GetGlyphIndicesW(dc, texts.data(), static_cast<int>(texts.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            found[i] = glyphs[i] != 0xFFFF;
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return found;
}

bool All(const std::vector<bool>& found) {
    return std::all_of(found.begin(), found.end(), [](bool has) { return has; });
}

// The faces after the first: for the characters that missing marks, the
// first face that has any of them, then the next, until none is missing.
std::vector<Face> FacesForTheRest(HDC dc, const std::vector<Face>& candidates,
                                  std::wstring_view texts, std::vector<bool> missing) {
    std::vector<Face> rest;
    for (const Face& face : candidates) {
        if (std::none_of(missing.begin(), missing.end(), [](bool is) { return is; }))
            break;
        const std::vector<bool> found = Glyphs(dc, face, texts);
        bool helps = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (missing[i] && found[i]) {
                missing[i] = false;
                helps = true;
            }
        }
        if (helps)
            rest.push_back(face);
    }
    return rest;
}

} // namespace

std::vector<Face> JapaneseFaces(std::wstring_view wanted, std::wstring_view texts) {
    const HDC dc = CreateCompatibleDC(nullptr);
    std::vector<Face> chosen{{std::wstring(wanted)}};
    std::vector<bool> best = Glyphs(dc, chosen.front(), texts);
    if (!All(best)) {
        // Only installed faces: a missing one would be mapped, perhaps to the
        // same face that just failed.
        const std::vector<std::wstring> installed = Families(dc, SHIFTJIS_CHARSET);
        std::vector<Face> candidates;
        for (const wchar_t* face : kGothicFaces) {
            if (std::find(installed.begin(), installed.end(), face) != installed.end())
                candidates.push_back({face});
        }
        for (const std::wstring& face : installed)
            candidates.push_back({face});
        for (const Face& face : candidates) {
            std::vector<bool> found = Glyphs(dc, face, texts);
            if (std::count(found.begin(), found.end(), true) >
                std::count(best.begin(), best.end(), true)) {
                chosen.front() = face;
                best = std::move(found);
                if (All(best))
                    break;
            }
        }
        if (!All(best)) {
            std::vector<Face> others;
            for (const wchar_t* face : kHalfWidthFaces) {
                if (!Families(dc, DEFAULT_CHARSET, face).empty())
                    others.push_back({face, true});
            }
            others.insert(others.end(), candidates.begin(), candidates.end());
            best.flip();
            for (Face& face : FacesForTheRest(dc, others, texts, best))
                chosen.push_back(std::move(face));
        }
    }
    DeleteDC(dc);
    return chosen;
}

} // namespace tintbox::win32
