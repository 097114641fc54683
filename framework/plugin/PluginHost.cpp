/*
 * Loads a plug-in library, or takes an entry point linked into the program, collects the classes
 * it registers, and serves lookups, object creation and type checks for calls from C++. Start
 * makes the host active before it runs the entry point, because Resolver finds the host only
 * through the active pointer. Problems met on the way are gathered in a list; Resolve links
 * superclasses by name afterwards, and Start then throws all problems together. Later lookups walk
 * the class tables from subclass to superclass, and the detail functions compare C++ types and
 * objects with the parsed declarations.
 */
#include "framework/plugin/PluginHost.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <typeinfo>

#include "framework/plugin/HostRecords.h"

namespace fw::plugin {

HostRecord* TakePending();                 // HostServices.cpp
void RestorePending(HostRecord* exception);  // HostServices.cpp

namespace {

// Not owned. Start sets it; a failed Start or the host's destructor clears it.
PluginHost* active = nullptr;
// One count for the whole process, not per host: raised by NewInstanceRecord, lowered as the last
// step of DestroyInstance, and read by ~PluginHost before it unloads the library.
std::atomic<int64_t> liveInstances{0};

// What one object may ask for as plug-in data; a larger declaration is refused.
constexpr uintptr_t kMaxDataSize = 64 * 1024;

const char* kLibraryName = "libQbPlotvane5.so";

// The exception classes every host has; plug-in exceptions derive from the first.
constexpr const char* kHostExceptions[] = {"RuntimeException", "NilObjectException", "OutOfBoundsException",
                                           "OutOfMemoryException"};

std::string ProgramFolder() {
  char path[4096];
  // readlink writes no terminating zero, so the text below is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string text(path, static_cast<size_t>(n));
  size_t slash = text.rfind('/');
  // "/opt/app/bin/demo" gives "/opt/app/bin".
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

// "name = value" with a decimal or &h hexadecimal value.
bool ParseConstant(std::string_view text, std::string& name, int64_t& value) {
  size_t equals = text.find('=');
  if (equals == std::string_view::npos) return false;
  std::string_view left = text.substr(0, equals), right = text.substr(equals + 1);
  while (!left.empty() && left.back() == ' ') left.remove_suffix(1);
  while (!right.empty() && right.front() == ' ') right.remove_prefix(1);
  if (left.empty() || right.empty()) return false;
  for (char c : left) {
    // The name is checked only after its trailing blanks are gone, so "Max = 5" passes while a
    // blank inside the name, as in "Max Size = 5", is refused.
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  name.assign(left);
  std::string digits(right);
  char* end = nullptr;
  if (digits.size() > 2 && (digits[0] == '&') && (digits[1] == 'h' || digits[1] == 'H')) {
    // Two prefix characters and at most eight digits, so a hexadecimal value fits in 32 bits and
    // Constant can narrow it without losing bits.
    if (digits.size() > 2 + 8) return false;
    value = static_cast<int64_t>(std::strtoull(digits.c_str() + 2, &end, 16));
  } else {
    value = std::strtoll(digits.c_str(), &end, 10);
  }
  // The number must use up the whole text: "12x" and "12 " fail on the leftover character. A bare
  // "&h" is too short for the hexadecimal branch and fails as a decimal without digits.
  return end && *end == '\0' && end != digits.c_str();
}

// Searches the class itself before its superclasses, so a redeclared member hides the inherited
// one. Within a class, instance methods come before shared ones. The comparison is exact,
// including blanks and letter case. A null class gives null, which Find relies on for unknown
// class names.
const Member* FindIn(const HostClass* cls, std::string_view text) {
  for (; cls; cls = cls->Superclass()) {
    for (const Member& member : cls->Methods()) {
      if (member.DeclarationText() == text) return &member;
    }
    for (const Member& member : cls->SharedMethods()) {
      if (member.DeclarationText() == text) return &member;
    }
  }
  return nullptr;
}

}  // namespace

int64_t LiveInstances() { return liveInstances.load(); }

// ---- classes ----

const HostClass* HostClass::Root() const {
  // Ends only if the superclass chain has no loop; Resolve cuts loops before it calls this.
  const HostClass* cls = this;
  while (cls->super_) cls = cls->super_;
  return cls;
}

bool HostClass::IsException() const { return Root()->name_ == "RuntimeException"; }

size_t HostClass::DataSize() const {
  // The whole family shares the root's data block, which is why Resolve reports a subclass that
  // declares a size of its own. Families rooted in a host exception class have no definition there
  // and get 0 bytes.
  const PluginClassDefinition* root = Root()->definition_;
  return root ? root->dataSize : 0;
}

// ---- instances ----

InstanceRecord* NewInstanceRecord(const HostClass& cls) {
  const size_t size = kInstanceDataOffset + cls.DataSize();
  // calloc clears the plug-in data behind the header; the placement new below constructs only the
  // header. Memory obtained this way must go back through an explicit destructor call and free, as
  // DestroyInstance does.
  void* memory = std::calloc(1, size);
  if (!memory) return nullptr;
  auto* record = new (memory) InstanceRecord;
  record->cls = &cls;
  liveInstances.fetch_add(1);
  return record;
}

void DestroyInstance(InstanceRecord* instance) {
  // Clean-up code may lock and unlock the object; it must not die twice.
  instance->dying = true;
  // With one reference held here, a balanced lock and unlock during clean-up goes from 1 to 2 and
  // back to 1, and does not reach zero again.
  instance->references.store(1);
  // An exception may already be pending when the last reference goes, so it is set aside during
  // clean-up and put back afterwards; otherwise releasing an object could lose or replace it.
  HostRecord* raisedBefore = TakePending();
  PluginObject self = ApiOf(instance);
  // Only the nearest member declared exactly as "Destructor" runs, so a subclass's own one hides
  // that of its superclass.
  if (const Member* destructor = FindIn(instance->cls, "Destructor"); destructor && !destructor->IsShared()) {
    reinterpret_cast<void (*)(PluginObject)>(destructor->Function())(self);
  }
  // Unlike the member above, the definition's clean-up function runs for every class in the chain
  // that has one, subclass first, while the data block still exists.
  for (const HostClass* cls = instance->cls; cls; cls = cls->Superclass()) {
    if (cls->Definition() && cls->Definition()->destructor) cls->Definition()->destructor(self);
  }
  // What clean-up raised has nobody to reach.
  RestorePending(raisedBefore);
  Unlock(instance->message);
  instance->~InstanceRecord();
  std::free(instance);
  liveInstances.fetch_sub(1);
}

// ---- loading ----

PluginHost* PluginHost::Active() { return active; }

// Sets up the built-in exception classes before any plug-in class can name them as its superclass.
// classes_ owns the objects on the heap, so the plain pointers in byName_ stay valid when that
// vector grows. These classes are not entered in order_, which lists only what the plug-in
// registers.
PluginHost::PluginHost(Options options) : options_(std::move(options)) {
  for (const char* name : kHostExceptions) {
    auto cls = std::make_unique<HostClass>();
    cls->name_ = name;
    if (std::strcmp(name, "RuntimeException") != 0) cls->superName_ = "RuntimeException";
    byName_[cls->name_] = cls.get();
    classes_.push_back(std::move(cls));
  }
  for (auto& cls : classes_) {
    if (!cls->superName_.empty()) cls->super_ = byName_[cls->superName_];
  }
}

PluginHost::~PluginHost() {
  if (active == this) active = nullptr;
  // Objects still alive run the library's code when they die.
  if (library_ && LiveInstances() == 0) dlclose(library_);
}

std::vector<std::string> PluginHost::LibraryCandidates() {
  const std::string folder = ProgramFolder();
  // The order is the order of trial in Load. With the program in /opt/app/bin, the second path
  // starts with /opt/app/bin/../ followed by the configured library folder.
  return {folder + "/" + kLibraryName, folder + "/../" PV_INSTALL_LIBDIR "/" + kLibraryName,
#ifdef PV_BUILD_PLUGIN_LIBRARY
          PV_BUILD_PLUGIN_LIBRARY,
#endif
  };
}

std::unique_ptr<PluginHost> PluginHost::Load(Options options) {
  std::string tried;
  for (const std::string& path : LibraryCandidates()) {
    // The first library that loads decides: if Open then fails, its exception leaves the loop and
    // no further candidate is tried. Options can therefore be moved here, since this statement
    // returns. RTLD_NOW makes unresolved functions fail here and not in a later call.
    if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return Open(library, path, std::move(options));
    // dlerror describes the latest failure and clears it when read, so it is fetched once, before
    // the next dlopen.
    const char* error = dlerror();
    tried += "\n  " + path + ": " + (error ? error : "not loadable");
  }
  throw RuntimeException(0, std::string("The chart plug-in ") + kLibraryName + " could not be loaded from:" + tried);
}

std::unique_ptr<PluginHost> PluginHost::LoadFile(const std::string& path, Options options) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    throw RuntimeException(0, "The plug-in " + path + " could not be loaded: " + (error ? error : "unknown error"));
  }
  return Open(library, path, std::move(options));
}

std::unique_ptr<PluginHost> PluginHost::Open(void* library, const std::string& path, Options options) {
  auto entry = reinterpret_cast<PluginEntryFunction>(dlsym(library, "pluginEntry"));
  if (!entry) {
    // No host owns the handle yet, so it is closed here. Once library_ is set below, the host's
    // destructor takes over, also when Start throws.
    dlclose(library);
    throw RuntimeException(0, "The plug-in " + path + " has no entry point pluginEntry");
  }
  std::unique_ptr<PluginHost> host(new PluginHost(std::move(options)));
  host->library_ = library;
  host->Start(entry);
  return host;
}

std::unique_ptr<PluginHost> PluginHost::FromEntry(PluginEntryFunction entry, Options options) {
  std::unique_ptr<PluginHost> host(new PluginHost(std::move(options)));
  host->Start(entry);
  return host;
}

namespace {
// The entry point receives a plain function pointer that cannot carry a host, hence the detour
// through Active. The hook, if set, has the last word: it gets the host's answer and may replace
// or hide it.
void* Resolver(const char* name) {
  PluginHost* host = PluginHost::Active();
  if (!host) return nullptr;
  void* served = host->Serve(name);
  if (host->Settings().resolverHook) return host->Settings().resolverHook(name, served);
  return served;
}
}  // namespace

void PluginHost::Start(PluginEntryFunction entry) {
  if (active && active != this) throw RuntimeException(0, "Another plug-in host is active");
  active = this;
  entry(&Resolver);
  // Runs after the entry point returns, so a class may be registered before its superclass.
  Resolve();
  if (!problems_.empty()) {
    std::string text = "The plug-in's classes cannot be used:";
    for (const std::string& problem : problems_) text += "\n  " + problem;
    active = nullptr;
    throw RuntimeException(0, text);
  }
}

// Checks one definition and copies its tables into a HostClass. Problems are noted and not thrown,
// so that Start can report them all in one exception. The definition itself is kept by pointer and
// must live as long as the class.
void PluginHost::Register(PluginClassDefinition* definition) {
  if (!definition || !definition->name) {
    problems_.push_back("a class definition without a name");
    return;
  }
  const std::string name = definition->name;
  if (definition->version != kPluginInterfaceVersion) {
    problems_.push_back(name + ": definition version " + std::to_string(definition->version));
  }
  if (byName_.count(name)) {
    problems_.push_back(name + ": registered twice");
    // The first registration stays in place; replacing it would change which class the name leads
    // to.
    return;
  }
  if (definition->dataSize > kMaxDataSize) problems_.push_back(name + ": instance data too large");
  auto cls = std::make_unique<HostClass>();
  cls->name_ = name;
  cls->superName_ = definition->superName ? definition->superName : "";
  cls->definition_ = definition;
  auto addMembers = [&](PluginMethodDefinition* table, uintptr_t count, bool shared,
                        std::vector<Member>& into) {
    if (count && !table) {
      problems_.push_back(name + ": member table missing");
      return;
    }
    for (uintptr_t i = 0; i < count; ++i) {
      const PluginMethodDefinition& entry = table[i];
      std::string error;
      auto parsed = entry.declaration ? ParseDeclaration(entry.declaration, &error) : std::nullopt;
      if (!parsed || !entry.function) {
        problems_.push_back(name + ": member \"" + (entry.declaration ? entry.declaration : "") +
                            "\" cannot be bound" + (error.empty() ? "" : ": " + error));
        continue;
      }
      // The superclass is not linked yet, so this searches only the class's own tables:
      // redeclaring an inherited member is allowed. Methods are added before shared methods, so a
      // text used in both tables is caught too.
      if (FindIn(cls.get(), entry.declaration)) {
        problems_.push_back(name + ": member \"" + entry.declaration + "\" registered twice");
        continue;
      }
      Member member;
      member.class_ = cls.get();
      member.text_ = entry.declaration;
      member.declaration_ = std::move(*parsed);
      member.shared_ = shared;
      member.flags_ = entry.flags;
      member.function_ = entry.function;
      // Bind and Method hand out references and pointers to the elements of these vectors, so
      // nothing may be added once registration is over.
      into.push_back(std::move(member));
    }
  };
  addMembers(definition->methods, definition->methodCount, false, cls->methods_);
  addMembers(definition->sharedMethods, definition->sharedMethodCount, true, cls->shared_);
  if (definition->constantCount && !definition->constants) problems_.push_back(name + ": constant table missing");
  for (uintptr_t i = 0; definition->constants && i < definition->constantCount; ++i) {
    const char* text = definition->constants[i].declaration;
    std::string constant;
    int64_t value = 0;
    if (!text || !ParseConstant(text, constant, value)) {
      problems_.push_back(name + ": constant \"" + (text ? text : "") + "\" cannot be read");
      continue;
    }
    cls->constants_.emplace_back(constant, value);
    cls->constantTexts_.emplace_back(text);
  }
  // Written back into the plug-in's own definition, to tell it where its data starts within an
  // object.
  definition->dataOffset = kInstanceDataOffset;
  // byName_ and order_ take the plain pointer first, because the move below empties cls.
  byName_[name] = cls.get();
  order_.push_back(cls.get());
  classes_.push_back(std::move(cls));
}

// Works in three passes whose order matters: link superclasses by name, cut loops, then check each
// class against its root, which Root can only find once the loops are gone.
void PluginHost::Resolve() {
  for (auto& cls : classes_) {
    if (cls->superName_.empty() || cls->super_) continue;
    auto found = byName_.find(cls->superName_);
    if (found == byName_.end()) {
      problems_.push_back(cls->name_ + ": superclass " + cls->superName_ + " is not registered");
      continue;
    }
    cls->super_ = found->second;
  }
  for (auto& cls : classes_) {
    size_t depth = 0;
    for (const HostClass* c = cls.get(); c; c = c->super_) {
      // A chain without a loop visits each class at most once. With six classes in all, two of
      // them naming each other, the seventh step proves a loop; cutting the link here lets every
      // later walk end.
      if (++depth > classes_.size()) {
        problems_.push_back(cls->name_ + ": its superclasses form a loop");
        cls->super_ = nullptr;
        break;
      }
    }
  }
  for (auto& cls : classes_) {
    const HostClass* root = cls->Root();
    if (cls.get() != root && cls->definition_ && cls->definition_->dataSize != 0) {
      problems_.push_back(cls->name_ + ": a subclass declares instance data of its own");
    }
    if (cls->definition_ && !root->definition_ && root->name_ != "RuntimeException") {
      problems_.push_back(cls->name_ + ": no family root");
    }
  }
}

const HostClass* PluginHost::FindClass(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const Member* PluginHost::Find(std::string_view key) const {
  // Splits at the first dot, so dots further on stay part of the declaration.
  // "VxAxisQb.setWidth(width as integer)" gives the class "VxAxisQb" and the text "setWidth(width
  // as integer)".
  size_t dot = key.find('.');
  if (dot == std::string_view::npos) return nullptr;
  return FindIn(FindClass(key.substr(0, dot)), key.substr(dot + 1));
}

const Member& PluginHost::Bind(std::string_view key) const {
  if (const Member* member = Find(key)) return *member;
  throw KeyNotFoundException("The chart plug-in has no member " + std::string(key));
}

int32_t PluginHost::Constant(std::string_view key) const {
  size_t dot = key.find('.');
  if (dot != std::string_view::npos) {
    for (const HostClass* cls = FindClass(key.substr(0, dot)); cls; cls = cls->Superclass()) {
      for (const auto& [name, value] : cls->Constants()) {
        // Keeps the low 32 bits and reads them as signed: "&hFFFFFFFF" is stored as 4294967295 and
        // returned as -1.
        if (name == key.substr(dot + 1)) return static_cast<int32_t>(static_cast<uint32_t>(value));
      }
    }
  }
  throw KeyNotFoundException("The chart plug-in has no constant " + std::string(key));
}

HostObject PluginHost::New(std::string_view className) const {
  const HostClass* cls = FindClass(className);
  if (!cls) throw KeyNotFoundException("The chart plug-in has no class " + std::string(className));
  InstanceRecord* record = NewInstanceRecord(*cls);
  if (!record) throw RuntimeException(0, "Out of memory for a " + std::string(className));
  return HostObject::Adopt(ApiOf(record));
}

// Turns a pending plug-in exception into a C++ one. Message and class name are copied out first,
// because the exception object is released when the throw leaves this function.
void PluginHost::ThrowPending() {
  HostRecord* raised = TakePending();
  if (!raised) return;
  HostObject exception = HostObject::Adopt(ApiOf(raised));
  const HostClass* cls = exception.Class();
  std::string message = ExceptionMessage(exception);
  const std::string name = cls ? cls->Name() : "RuntimeException";
  // Names are compared exactly, without looking at superclasses: a plug-in class derived from
  // NilObjectException arrives as PluginException, and so does OutOfMemoryException.
  if (name == "NilObjectException") throw NilObjectException(message);
  if (name == "OutOfBoundsException") throw OutOfBoundsException(message);
  if (name == "RuntimeException") throw RuntimeException(0, message);
  throw PluginException(name, message);
}

// ---- typed calls ----

namespace detail {

// Types must be identical, with no conversions: int32_t serves integers and colours, but float or
// int64_t matches nothing. A null declaration stands for a member without a result and matches
// only void.
bool Matches(const std::type_info& cpp, const TypeRef* declared) {
  if (!declared) return cpp == typeid(void);
  if (declared->IsReference()) return cpp == typeid(HostObject);
  switch (declared->kind) {
    case ValueType::Integer:
    case ValueType::Color:
      return cpp == typeid(int32_t);
    case ValueType::Double:
      return cpp == typeid(double);
    case ValueType::Boolean:
      return cpp == typeid(bool);
    default:
      return false;
  }
}

void CheckCallable(const Member& member) {
  // A program's own call would free what the object's views still use.
  if (member.Signature().name == "Destructor") {
    throw RuntimeException(0, member.Class().Name() + ".Destructor runs only when the object is released");
  }
}

void CheckSignature(const Member& member, const std::type_info& result,
                    std::initializer_list<const std::type_info*> parameters) {
  CheckCallable(member);
  const Declaration& declaration = member.Signature();
  bool ok = Matches(result, declaration.result ? &*declaration.result : nullptr) &&
            parameters.size() == declaration.parameters.size();
  size_t i = 0;
  for (const std::type_info* type : parameters) {
    if (!ok) break;
    const Parameter& parameter = declaration.parameters[i++];
    // Parameters passed by reference cannot be bound directly, as Method passes plain values. The
    // counts were compared above, so the index stays in range.
    ok = !parameter.byRef && Matches(*type, &parameter.type);
  }
  if (!ok) {
    throw TypeMismatchException("The C++ signature does not match " + member.Class().Name() + "." +
                                member.DeclarationText());
  }
}

// Checks the object itself, where CheckSignature can only see that some HostObject is passed. Nil
// fits every type. Colour arrays count as integer arrays, and element types without a case of
// their own count as object arrays.
bool Fits(const HostObject& object, const TypeRef& type) {
  HostRecord* record = RecordOf(object.Raw());
  if (!record) return true;
  if (type.isArray) {
    if (record->kind != RecordKind::Array) return false;
    const int32_t elements = static_cast<ArrayRecord*>(record)->elementKind;
    switch (type.kind) {
      case ValueType::Double:
        return elements == kPluginDoubleElements;
      case ValueType::Integer:
      case ValueType::Color:
        return elements == kPluginIntegerElements;
      case ValueType::String:
        return elements == kPluginStringElements;
      default:
        return elements == kPluginObjectElements;
    }
  }
  switch (type.kind) {
    case ValueType::String:
      return record->kind == RecordKind::String;
    case ValueType::Date:
      return record->kind == RecordKind::Date;
    case ValueType::FolderItem:
      return record->kind == RecordKind::FolderItem;
    case ValueType::Picture:
      return record->kind == RecordKind::Picture;
    case ValueType::MemoryBlock:
      return record->kind == RecordKind::MemoryBlock;
    case ValueType::Object:
      for (const HostClass* cls = object.Class(); cls; cls = cls->Superclass()) {
        // Walks up from the object's class, so an object of a subclass fits a parameter declared
        // with its superclass.
        if (cls->Name() == type.className) return true;
      }
      return false;
    default:
      return false;
  }
}

void CheckReference(const Member& member, size_t index, const HostObject& argument) {
  const Parameter& parameter = member.Signature().parameters[index];
  if (!Fits(argument, parameter.type)) {
    throw TypeMismatchException("Argument " + parameter.name + " of " + member.Class().Name() + "." +
                                member.DeclarationText() + " has another type");
  }
}

// Only its address matters. A Method bound to a shared member stores it as the expected class, so
// the quick comparison in operator() fails for every object and CheckSelf gets to report the
// misuse.
const HostClass kNoObjectClass;

void CheckSelf(const Member& member, const HostObject& self) {
  if (member.IsShared()) throw TypeMismatchException(member.DeclarationText() + " is a shared method");
  if (self.IsNil()) throw NilObjectException();
  const HostClass* cls = self.Class();
  // IsA compares class addresses, not names, and accepts subclasses of the member's class.
  if (!cls || !cls->IsA(member.Class())) {
    throw TypeMismatchException("The object is no " + member.Class().Name());
  }
}

}  // namespace detail

// ---- values ----

Value::Value(HostObject object) : object_(std::move(object)) {
  // A nil object becomes Kind::Nil, so IsNil answers the same as for a Value made from nullptr.
  kind_ = object_.IsNil() ? Kind::Nil : Kind::Object;
}

// Keeps only the pointer; the caller's variable must outlive the Value.
Value Value::Variable(HostObject* variable) {
  Value value;
  value.kind_ = Kind::ObjectVariable;
  value.variable_ = variable;
  return value;
}

int32_t Value::Integer() const {
  // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (kind_ == Kind::Double) return static_cast<int32_t>(double_);
  if (kind_ == Kind::Integer || kind_ == Kind::Boolean) return integer_;
  throw TypeMismatchException("An integer was expected");
}

double Value::Double() const {
  if (kind_ == Kind::Double) return double_;
  // A Boolean is refused here, although Integer accepts it as 0 or 1.
  if (kind_ == Kind::Integer) return integer_;
  throw TypeMismatchException("A number was expected");
}

bool Value::Boolean() const {
  if (kind_ == Kind::Boolean || kind_ == Kind::Integer) return integer_ != 0;
  throw TypeMismatchException("A boolean was expected");
}

}  // namespace fw::plugin
