/*
 * Lets a Win32 control give screen readers a name and description of its own. SetSpokenText keeps
 * a heap copy of the text in a window property and subclasses the control. When a client asks for
 * the control's client object, the subclass wraps a fresh standard accessible object in
 * NamedAccessible. That wrapper answers name and description from its own copy of the text and
 * forwards everything else. SetSpokenName and SetSpokenDescription change the kept text, so they
 * act only after SetSpokenText and only on objects made afterwards. On WM_NCDESTROY the subclass
 * removes itself and frees the kept text.
 */
#include "accessible.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

namespace tintbox::win32 {

namespace {

// Interface ids come from __uuidof: the IID_IAccessible that MinGW's oleacc
// import library carries is not the interface's id.

// COM objects are destroyed by their own Release, never through a pointer
// to an interface, so the interfaces have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The standard accessible object of a control with another name and
// description for the control itself; its children, if any, are unchanged.
class NamedAccessible final : public IAccessible {
public:
    // Takes its own reference on the standard object, given up in the destructor, so the caller
    // may release its reference at once.
    NamedAccessible(IAccessible* standard, const SpokenText& text)
        : standard_(standard), text_(text) {
        standard_->AddRef();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        // A null out pointer is refused, as COM requires.
        if (!object)
            return E_POINTER;
        // These three ids give this wrapper, so name and description queries reach the overrides
        // below. Any other interface is asked of the standard object and comes unwrapped.
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(id, object);
    }
    // The count starts at 1, the creator's reference, which AnswerWithSpokenText gives up after
    // LresultFromObject.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // Deletes itself when the last reference goes; the private destructor allows no other way.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // The IDispatch calls go straight to the standard object.
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argument);
    }

    // IAccessible: the two texts of the control itself are ours.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the control itself with a name given answers with ours. A child id, or text without
        // a name, falls through to the standard object.
        if (IsSelf(child) && text_.name)
            return Answer(*text_.name, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        // Same rule as the name: only the control itself, and only with a description given.
        if (IsSelf(child) && text_.description)
            return Answer(*text_.description, description);
        return standard_->get_accDescription(child, description);
    }

    // The rest is the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so only Release destroys the object, releasing the standard one with it.
    ~NamedAccessible() { standard_->Release(); }

    // The control itself is the VT_I4 id CHILDID_SELF; any other id names one of its children,
    // such as an item of a list control.
    static bool IsSelf(const VARIANT& child) {
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
    }
    // Copies the text into a new BSTR, which the caller frees. Passing the length copies every
    // character, embedded nulls too.
    static HRESULT Answer(const std::wstring& text, BSTR* out) {
        if (!out)
            return E_POINTER;
        *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    IAccessible* standard_;
    const SpokenText text_; // a copy: a client may keep the object past the control
    ULONG references_ = 1;
};

#pragma GCC diagnostic pop

// Where a control keeps its spoken text, for a later new description.
constexpr wchar_t kSpokenTextProperty[] = L"Tintbox.SpokenText";

// The data pointer is the same SpokenText the window property points at; it stays valid until
// WM_NCDESTROY.
LRESULT CALLBACK AnswerWithSpokenText(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
    auto* text = reinterpret_cast<SpokenText*>(data);
    // The object id is compared as 32 bits, since it comes sign-extended in LPARAM. Only the
    // client object is wrapped; other ids go to default handling.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        IAccessible* standard = nullptr;
        // A fresh standard object for each request. If none can be made, the message goes on to
        // DefSubclassProc.
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&standard)))) {
            // The wrapper copies the text as it is now.
            auto* named = new NamedAccessible(standard, *text);
            // LresultFromObject keeps its own reference for the client, so both local references
            // are dropped here.
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
            named->Release();
            standard->Release();
            return result;
        }
    }
    // WM_NCDESTROY is a window's last message. The property and the subclass go first, then the
    // message is passed on, and the text is freed last, once nothing can reach it.
    if (message == WM_NCDESTROY) {
        RemovePropW(control, kSpokenTextProperty);
        RemoveWindowSubclass(control, AnswerWithSpokenText, 0);
        const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        delete text;
        return result;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

// Only a control already given SpokenText changes; for any other the call does nothing.
void SetSpokenName(HWND control, std::wstring name) {
    if (auto* text = static_cast<SpokenText*>(GetPropW(control, kSpokenTextProperty)))
        text->name = std::move(name);
}

// As SetSpokenName, for the description; objects already handed out keep the old one.
void SetSpokenDescription(HWND control, std::wstring description) {
    if (auto* text = static_cast<SpokenText*>(GetPropW(control, kSpokenTextProperty)))
        text->description = std::move(description);
}

void SetSpokenText(HWND control, SpokenText text) {
    // The property and the subclass's data point at this one heap copy, which WM_NCDESTROY frees.
    auto* kept = new SpokenText(std::move(text));
    SetPropW(control, kSpokenTextProperty, kept);
    // This procedure with id 0 names the subclass, the pair RemoveWindowSubclass uses to take it
    // off.
    SetWindowSubclass(control, AnswerWithSpokenText, 0, reinterpret_cast<DWORD_PTR>(kept));
}

} // namespace tintbox::win32
