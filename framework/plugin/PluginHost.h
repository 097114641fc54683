#pragma once
// The framework's plug-in loader: loads a plug-in library, hands its entry
// point a resolver of host services, collects the classes it registers and
// binds their members by key, the class name, a dot and the declaration text
// exactly as registered ("VxAxisQb.setWidth(width as integer)").
//
// Use, in this order:
//   1. PluginHost::Load() (or Load(path), FromEntry(entry)) loads the library
//      and runs its registration; superclasses are resolved after the last
//      registration. One host is active at a time.
//   2. Bind(key) finds a member (a missing key raises KeyNotFoundException that
//      names the key); Method<Sig>(key) binds it for direct calls with a C++
//      signature checked against the declaration.
//   3. New(className) makes an object with zeroed plug-in data; its
//      Constructor is a member like the others. Calls pass the object first.
//      A member named Destructor runs only at the object's last release.
//   4. An exception that the plug-in raises stays pending until its method
//      returns; then the call throws it as a RuntimeException subclass
//      (PluginException for the plug-in's own classes) with its Message.
//   5. Objects are released before the host: a host that still sees objects
//      keeps its library loaded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/RuntimeException.h"
#include "framework/plugin/Declaration.h"
#include "framework/plugin/HostObject.h"
#include "framework/plugin/PluginApi.h"

namespace fw::plugin {

class HostClass;
struct InvokeCache;

// An exception of a class the plug-in registered (or one the host has no C++
// type for); ClassName says which.
class PluginException : public RuntimeException {
 public:
  PluginException(std::string className, std::string message)
      : RuntimeException(0, std::move(message)), ClassName(std::move(className)) {}
  std::string ClassName;
};

// One registered method or shared method.
class Member {
 public:
  const HostClass& Class() const { return *class_; }
  const std::string& DeclarationText() const { return text_; }
  const Declaration& Signature() const { return declaration_; }
  bool IsShared() const { return shared_; }
  uintptr_t Flags() const { return flags_; }
  void (*Function() const)() { return function_; }

 private:
  friend class PluginHost;
  friend class HostClass;
  const HostClass* class_ = nullptr;
  std::string text_;
  Declaration declaration_;
  bool shared_ = false;
  uintptr_t flags_ = 0;
  void (*function_)() = nullptr;
  std::shared_ptr<InvokeCache> invoke_;  // the call description, made on first dynamic call
};

class HostClass {
 public:
  const std::string& Name() const { return name_; }
  const HostClass* Superclass() const { return super_; }
  const HostClass* Root() const;
  // Null for the host's own exception classes.
  const PluginClassDefinition* Definition() const { return definition_; }
  bool IsException() const;
  bool IsA(const HostClass& other) const {
    for (const HostClass* cls = this; cls; cls = cls->super_) {
      if (cls == &other) return true;
    }
    return false;
  }
  const std::vector<Member>& Methods() const { return methods_; }
  const std::vector<Member>& SharedMethods() const { return shared_; }
  // "name = value" texts as registered, with their values.
  const std::vector<std::pair<std::string, int64_t>>& Constants() const { return constants_; }
  const std::vector<std::string>& ConstantTexts() const { return constantTexts_; }
  // Bytes of plug-in data in each object: the family root's size.
  size_t DataSize() const;

 private:
  friend class PluginHost;
  std::string name_;
  std::string superName_;
  const HostClass* super_ = nullptr;
  PluginClassDefinition* definition_ = nullptr;
  std::vector<Member> methods_;
  std::vector<Member> shared_;
  std::vector<std::pair<std::string, int64_t>> constants_;
  std::vector<std::string> constantTexts_;
};

// An argument or result of a dynamic call.
class Value {
 public:
  enum class Kind { Nil, Integer, Double, Boolean, Object, ObjectVariable };

  Value() = default;
  Value(std::nullptr_t) {}                                              // NOLINT
  Value(int32_t v) : kind_(Kind::Integer), integer_(v) {}               // NOLINT
  Value(uint32_t v) : kind_(Kind::Integer), integer_(static_cast<int32_t>(v)) {}  // NOLINT: colour codes
  Value(double v) : kind_(Kind::Double), double_(v) {}                  // NOLINT
  Value(bool v) : kind_(Kind::Boolean), integer_(v ? 1 : 0) {}          // NOLINT
  Value(HostObject object);                                             // NOLINT
  Value(const char* text) : Value(MakeString(text)) {}                  // NOLINT
  Value(const std::string& text) : Value(MakeString(text)) {}           // NOLINT
  Value(const std::vector<double>& values) : Value(MakeDoubleArray(values)) {}   // NOLINT
  Value(const std::vector<int32_t>& values) : Value(MakeIntegerArray(values)) {}  // NOLINT
  // A byref argument: the member may replace the variable's object.
  static Value Variable(HostObject* variable);

  Kind GetKind() const { return kind_; }
  bool IsNil() const { return kind_ == Kind::Nil; }
  int32_t Integer() const;  // Integer, Boolean (0/1) or a Double truncated
  double Double() const;    // Double or Integer
  bool Boolean() const;     // Boolean, or a non-zero Integer
  const HostObject& Object() const { return object_; }
  HostObject* ObjectVariable() const { return variable_; }

 private:
  Kind kind_ = Kind::Nil;
  int32_t integer_ = 0;
  double double_ = 0;
  HostObject object_;
  HostObject* variable_ = nullptr;
};

// A member bound for direct calls through the C++ signature Sig:
// R(Args...) with R and Args among void (R only), int32_t (integer, colour),
// double, bool, HostObject (every reference type). An instance method takes
// its object first: method(self, args...).
template <class Sig>
class Method;

struct PluginHostOptions {
  // Reported by the host-version service; the plug-in adapts its picture
  // methods to hosts from 2010.029 on.
  double hostVersion = 2010.029;
  bool hasHostVersion = true;
  // True for a built application, false for a design environment.
  bool inRuntime = true;
  // Sees every name the plug-in asks for and what the host would answer;
  // its result is what the plug-in gets (tests record or hide services).
  std::function<void*(const char* name, void* served)> resolverHook;
};

class PluginHost {
 public:
  using Options = PluginHostOptions;

  // The library beside the program, in the install prefix's library folder
  // or in the build tree, the first that loads; raises RuntimeException
  // naming every path tried and the loader's error when none does.
  static std::unique_ptr<PluginHost> Load(Options options);
  static std::unique_ptr<PluginHost> Load() { return Load(Options()); }
  static std::unique_ptr<PluginHost> LoadFile(const std::string& path, Options options = Options());
  // A plug-in linked into the program itself.
  static std::unique_ptr<PluginHost> FromEntry(PluginEntryFunction entry, Options options = Options());
  // The candidate paths of Load, in order.
  static std::vector<std::string> LibraryCandidates();

  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  // The classes in registration order, and by name (the host's own exception classes included).
  const std::vector<const HostClass*>& RegisteredClasses() const { return order_; }
  const HostClass* FindClass(std::string_view name) const;
  // The interface version the plug-in announced (0 before it did).
  int32_t PluginVersion() const { return pluginVersion_; }

  // "Class.declaration"; a member of a superclass binds through the subclass too.
  const Member& Bind(std::string_view key) const;
  const Member* Find(std::string_view key) const;
  // "Class.name" of a constant, as the host's 32-bit integer.
  int32_t Constant(std::string_view key) const;

  template <class Sig>
  Method<Sig> Bind(std::string_view key) const {
    Method<Sig> method(Bind(key));
    return method;
  }

  // A new object of the class with zeroed plug-in data (no Constructor run).
  HostObject New(std::string_view className) const;

  // Calls a member with its object (nil for a shared method) and arguments;
  // trailing arguments left out take the declaration's defaults.
  Value Call(const Member& member, const HostObject& self, std::span<const Value> arguments) const;
  Value Call(const Member& member, const HostObject& self, std::initializer_list<Value> arguments) const {
    return Call(member, self, std::span<const Value>(arguments.begin(), arguments.size()));
  }
  Value Call(std::string_view key, const HostObject& self, std::initializer_list<Value> arguments) const {
    return Call(Bind(key), self, arguments);
  }

  // Throws the exception the plug-in raised during the last call, if any.
  static void ThrowPending();
  // The host whose library is loaded (null when none).
  static PluginHost* Active();

  // Host services, as the resolver hands them out.
  void* Serve(const char* name) const;
  const Options& Settings() const { return options_; }

 private:
  friend struct HostServices;
  explicit PluginHost(Options options);
  static std::unique_ptr<PluginHost> Open(void* library, const std::string& path, Options options);
  void Start(PluginEntryFunction entry);
  void Register(PluginClassDefinition* definition);
  void Resolve();
  void CheckSelf(const Member& member, const HostObject& self) const;

  Options options_;
  void* library_ = nullptr;
  int32_t pluginVersion_ = 0;
  std::vector<std::unique_ptr<HostClass>> classes_;
  std::vector<const HostClass*> order_;
  std::map<std::string, HostClass*, std::less<>> byName_;
  std::vector<std::string> problems_;

  template <class Sig>
  friend class Method;
};

namespace detail {
template <class T>
struct HostArg;
template <>
struct HostArg<int32_t> {
  using type = int32_t;
  static int32_t Pass(int32_t v) { return v; }
};
template <>
struct HostArg<double> {
  using type = double;
  static double Pass(double v) { return v; }
};
template <>
struct HostArg<bool> {
  using type = PluginBoolean;
  static PluginBoolean Pass(bool v) { return v ? 1 : 0; }
};
template <>
struct HostArg<HostObject> {
  using type = PluginObject;
  static PluginObject Pass(const HostObject& v) { return v.Raw(); }
};

// Members that programs may not call (the Destructor) raise RuntimeException.
void CheckCallable(const Member& member);
// Each C++ type against the declared parameter or result type.
bool Matches(const std::type_info& cpp, const TypeRef* declared);
void CheckSignature(const Member& member, const std::type_info& result,
                    std::initializer_list<const std::type_info*> parameters);
void CheckSelf(const Member& member, const HostObject& self);
// Whether a reference is of the declared type (nil always is).
bool Fits(const HostObject& object, const TypeRef& type);
void CheckReference(const Member& member, size_t index, const HostObject& argument);
inline bool HasPending() { return pendingException != nullptr; }
// A class that no object has.
extern const HostClass kNoObjectClass;
}  // namespace detail

template <class R, class... A>
class Method<R(A...)> {
 public:
  explicit Method(const Member& member)
      : member_(&member),
        selfClass_(member.IsShared() ? &detail::kNoObjectClass : &member.Class()),
        function_(member.Function()),
        shared_(member.IsShared()) {
    detail::CheckSignature(member, typeid(R), {&typeid(A)...});
  }
  const Member& Bound() const { return *member_; }

  // An instance method on self.
  R operator()(const HostObject& self, const A&... args) const {
    // The object of exactly the member's class is the common case, and the
    // only one that skips the full check. The rare paths are laid out of
    // line: a small setter's call costs little beyond its taken branches.
    const PluginObject raw = self.Raw();
    if (!raw || RecordOf(raw)->cls != selfClass_) [[unlikely]] detail::CheckSelf(*member_, self);
    size_t index = 0;
    (CheckArgument(args, index++), ...);
    (void)index;
    using Fn = ResultType (*)(PluginObject, typename detail::HostArg<A>::type...);
    return Complete(reinterpret_cast<Fn>(function_), raw, detail::HostArg<A>::Pass(args)...);
  }
  // A shared method.
  R Shared(const A&... args) const {
    if (!shared_) throw TypeMismatchException(member_->DeclarationText() + " is no shared method");
    size_t index = 0;
    (CheckArgument(args, index++), ...);
    (void)index;
    using Fn = ResultType (*)(typename detail::HostArg<A>::type...);
    return Complete(reinterpret_cast<Fn>(function_), detail::HostArg<A>::Pass(args)...);
  }

 private:
  template <class T>
  void CheckArgument(const T&, size_t) const {}
  void CheckArgument(const HostObject& argument, size_t index) const {
    if (!argument.IsNil()) detail::CheckReference(*member_, index, argument);
  }

  using ResultType = std::conditional_t<
      std::is_same_v<R, HostObject>, PluginObject,
      std::conditional_t<std::is_same_v<R, bool>, PluginBoolean, R>>;

  template <class Fn, class... P>
  static R Complete(Fn fn, P... passed) {
    if constexpr (std::is_void_v<R>) {
      fn(passed...);
      if (detail::HasPending()) [[unlikely]] PluginHost::ThrowPending();
    } else if constexpr (std::is_same_v<R, HostObject>) {
      HostObject result = HostObject::Adopt(fn(passed...));
      if (detail::HasPending()) [[unlikely]] PluginHost::ThrowPending();
      return result;
    } else if constexpr (std::is_same_v<R, bool>) {
      bool result = fn(passed...) != 0;
      if (detail::HasPending()) [[unlikely]] PluginHost::ThrowPending();
      return result;
    } else {
      R result = fn(passed...);
      if (detail::HasPending()) [[unlikely]] PluginHost::ThrowPending();
      return result;
    }
  }

  // Read on every call, so kept here rather than behind the member.
  const Member* member_;
  const HostClass* selfClass_;  // the member's class; for a shared member one that no object has
  void (*function_)();
  bool shared_;
};

}  // namespace fw::plugin
