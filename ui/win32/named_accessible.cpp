/*
 * Answers WM_GETOBJECT for a control with a wrapper around the system's standard accessible object
 * that puts the program's name in place of the standard one. AnswerAccessibleWithName finds the
 * two oleacc functions, creates the standard object, hands it to a NamedAccessible and turns that
 * into the message's result. From then on the wrapper lives by its COM reference count. It answers
 * get_accName for the control from the stored string and GetWindow from the stored handle, and
 * forwards the other IAccessible and IDispatch calls to the standard object.
 */
#include "ui/win32/named_accessible.h"

#include <ole2.h>
#include <oleacc.h>

#include <atomic>
#include <utility>

#include "platform/win32/com.h"
#include "platform/win32/system_function.h"

namespace monvirta::win32 {
namespace {

// Interface ids are taken with __uuidof throughout: the oleacc import library's
// IID_IAccessible is the address of an import thunk, not the id.

bool IsSelf(const VARIANT& child) {
  // The type is checked first, since lVal means nothing under another one. CHILDID_SELF is 0, so
  // {VT_I4, 0} is the control itself and {VT_I4, 1} is one of its children.
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Everything but the control's own name is the standard object's answer. The window it
// stands for is given too, as the standard object gives it.
class NamedAccessible final : public IAccessible, public IOleWindow {
 public:
  // Takes over the reference to the standard object and keeps its own copy of the name, so the
  // caller's string may go away while a client still holds this object. `standard` must not be
  // null, because the forwarding methods use it unchecked.
  NamedAccessible(HWND control, ScopedComPointer<IAccessible> standard, std::wstring name)
      : control_(control), standard_(std::move(standard)), name_(std::move(name)) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // IUnknown, IDispatch and IAccessible give the same pointer, so a client that compares IUnknown
  // pointers sees one object. Both bases derive from IUnknown, so each cast has to name the base
  // it means. The standard object is not asked for further interfaces: a request for another one
  // ends in E_NOINTERFACE with the out pointer null.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interface_id, void** object) override {
    if (!object) return E_POINTER;
    if (interface_id == __uuidof(IUnknown) || interface_id == __uuidof(IDispatch) ||
        interface_id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
    } else if (interface_id == __uuidof(IOleWindow)) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    // The pointer handed out carries a reference of its own, which the client gives back with
    // Release.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because references_ may no longer be read once the object is
    // deleted, here or by another thread's Release.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = control_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Decided before the null check, so for a child the standard object judges the arguments
    // itself.
    if (!IsSelf(child)) return standard_.get()->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = com_library::AllocateString(name_.c_str());
    // A failed allocation leaves *name null and is reported as such, not as an empty name.
    return *name ? S_OK : E_OUTOFMEMORY;
  }

  // All four IDispatch methods go to the same object, so the dispatch ids it gives out are the
  // ones its own Invoke receives.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_.get()->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_.get()->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID interface_id, LPOLESTR* names, UINT count,
                                          LCID locale, DISPID* ids) override {
    return standard_.get()->GetIDsOfNames(interface_id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID interface_id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) override {
    return standard_.get()->Invoke(member, interface_id, locale, flags, parameters, result,
                                   exception, argument_error);
  }

  // From here to put_accValue the arguments pass through unchanged, child id included, so their
  // checks and the result codes are the standard object's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_.get()->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_.get()->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_.get()->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_.get()->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_.get()->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_.get()->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_.get()->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_.get()->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* help_file, VARIANT child, long* topic) override {
    return standard_.get()->get_accHelpTopic(help_file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_.get()->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_.get()->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_.get()->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_.get()->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_.get()->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_.get()->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_.get()->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return standard_.get()->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_.get()->accDoDefaultAction(child);
  }
  // Leaves name_ as it is: get_accName for the control still gives the program's name afterwards.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_.get()->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_.get()->put_accValue(child, value);
  }

 private:
  // Private, so the object can only be made with new and ends through Release; a local variable of
  // this type does not compile.
  ~NamedAccessible() = default;

  HWND control_;
  ScopedComPointer<IAccessible> standard_;
  std::wstring name_;
  // Starts at 1 for the creator's reference. Atomic, so that of two simultaneous Release calls
  // exactly one sees zero.
  std::atomic<ULONG> references_{1};
};

}  // namespace

LRESULT AnswerAccessibleWithName(HWND control, WPARAM flags, const std::wstring& name) {
  // Loaded on the first question: only a screen reader or similar tool ever asks.
  static const auto create_standard = FindSystemFunction<decltype(CreateStdAccessibleObject)>(
      L"oleacc.dll", "CreateStdAccessibleObject");
  static const auto answer_with =
      FindSystemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
  // The lookups are static, so a function not found at the first question stays missing, and later
  // questions get 0 as well.
  if (!create_standard || !answer_with) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(create_standard(control, OBJID_CLIENT, __uuidof(IAccessible),
                             reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  // Holds the wrapper's first reference only for this call. LresultFromObject takes the references
  // it needs, so the release at return does not end an object that a client is still to receive.
  const ScopedComPointer<IAccessible> named(
      new NamedAccessible(control, ScopedComPointer<IAccessible>(standard), name));
  // A failure comes back as a negative error code; 0 lets the system answer instead.
  const LRESULT answer = answer_with(__uuidof(IAccessible), flags, named.get());
  return answer > 0 ? answer : 0;
}

}  // namespace monvirta::win32
