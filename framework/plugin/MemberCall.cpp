// Dynamic calls of plug-in members: the arguments are checked against the
// declaration, left-out trailing ones take its defaults, and the call goes
// through libffi with the member's native signature.

#include <ffi.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "framework/plugin/HostRecords.h"
#include "framework/plugin/PluginHost.h"

namespace fw::plugin {

// Calls a plug-in function whose signature is known only from its declaration at run time.
// PluginHost::Call prepares a libffi call description on a member's first call and keeps it in an
// InvokeCache on the member. Each call then completes the arguments with DefaultValue, checks and
// unpacks them into Slots, and passes libffi the slots' addresses. Afterwards it takes over the
// references the member returned or stored in byref variables, and last of all throws an exception
// the member left pending.
struct InvokeCache {
  ffi_cif cif;
  std::vector<ffi_type*> types;
};

namespace {

// Must agree with the value types in PluginApi.h: references are pointers, a boolean is one byte,
// and the remaining kinds travel as 32-bit integers.
ffi_type* NativeType(const TypeRef& type) {
  if (type.IsReference()) return &ffi_type_pointer;
  switch (type.kind) {
    case ValueType::Double:
      return &ffi_type_double;
    case ValueType::Boolean:
      return &ffi_type_uint8;
    default:
      return &ffi_type_sint32;
  }
}

std::string Describe(const Member& member) { return member.Class().Name() + "." + member.DeclarationText(); }

// The value a declaration gives a parameter that a call leaves out.
Value DefaultValue(const Member& member, const Parameter& parameter) {
  if (!parameter.defaultText) {
    throw RuntimeException(0, "Argument " + parameter.name + " missing in a call of " + Describe(member));
  }
  const std::string& text = *parameter.defaultText;
  // Tested before the type, so "nil" gives an empty value for a parameter of any type.
  if (text == "nil") return Value();
  if (parameter.type.IsReference()) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      // Only the outer quotes go; nothing between them is unescaped. For "abc" with its quotes the
      // size is 5 and substr(1, 3) is taken.
      return Value(MakeString(text.substr(1, text.size() - 2)));
    }
  } else if (parameter.type.kind == ValueType::Boolean) {
    if (text == "true" || text == "True") return Value(true);
    if (text == "false" || text == "False") return Value(false);
  } else if (parameter.type.kind == ValueType::Double) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must have been read; "1.5x" stops at the x and ends in the exception below.
    if (end && *end == '\0') return Value(value);
  } else {
    char* end = nullptr;
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'h' || text[1] == 'H')) {
      unsigned long long value = std::strtoull(text.c_str() + 2, &end, 16);
      // Going through uint32_t keeps the bit pattern: &hFFFFFFFF becomes -1.
      if (end && *end == '\0') return Value(static_cast<int32_t>(static_cast<uint32_t>(value)));
    } else {
      long long value = std::strtoll(text.c_str(), &end, 10);
      if (end && *end == '\0') return Value(static_cast<int32_t>(value));
    }
  }
  throw RuntimeException(0, "The default of " + parameter.name + " in " + Describe(member) + " cannot be read");
}

// libffi takes the address of each argument. All members of the union start at the same address,
// so a pointer to the slot fits whichever member was written.
union Slot {
  int32_t integer;
  double number;
  uint8_t boolean;
  PluginObject reference;
  PluginObject* variable;
};

}  // namespace

Value PluginHost::Call(const Member& member, const HostObject& self, std::span<const Value> arguments) const {
  const Declaration& declaration = member.Signature();
  const size_t count = declaration.parameters.size();
  // Too few arguments are not refused here; DefaultValue throws for a parameter that has no
  // default.
  if (arguments.size() > count) throw RuntimeException(0, "Too many arguments in a call of " + Describe(member));
  if (!member.IsShared()) detail::CheckSelf(member, self);

  // The prepared call is kept on the member although the member is passed as const; it depends
  // only on the declaration, so later calls reuse it.
  Member& cached = const_cast<Member&>(member);
  if (!cached.invoke_) {
    auto cache = std::make_shared<InvokeCache>();
    // The object comes first, as in the pointers list below; both lists must keep the same order.
    if (!member.IsShared()) cache->types.push_back(&ffi_type_pointer);
    for (const Parameter& parameter : declaration.parameters) {
      cache->types.push_back(parameter.byRef ? &ffi_type_pointer : NativeType(parameter.type));
    }
    ffi_type* result = declaration.result ? NativeType(*declaration.result) : &ffi_type_void;
    // The cif keeps the address of the types array, so the vector is filled completely beforehand
    // and lives in the same cache object.
    if (ffi_prep_cif(&cache->cif, FFI_DEFAULT_ABI, static_cast<unsigned>(cache->types.size()), result,
                     cache->types.data()) != FFI_OK) {
      throw RuntimeException(0, "No call can be made to " + Describe(member));
    }
    cached.invoke_ = std::move(cache);
  }

  // The values behind the arguments stay alive until the call returned.
  std::vector<Value> values(arguments.begin(), arguments.end());
  // With three parameters and one argument, the defaults of parameters 1 and 2 (counted from 0)
  // are added.
  for (size_t i = values.size(); i < count; ++i) values.push_back(DefaultValue(member, declaration.parameters[i]));

  // Sized in full up front, as is variables: the pointers handed to libffi lead into both, and
  // growing either would invalidate them.
  std::vector<Slot> slots(count + 1);
  std::vector<PluginObject> variables(count, nullptr);
  std::vector<void*> pointers;
  PluginObject selfRaw = self.Raw();
  if (!member.IsShared()) pointers.push_back(&selfRaw);
  for (size_t i = 0; i < count; ++i) {
    const Parameter& parameter = declaration.parameters[i];
    const Value& value = values[i];
    Slot& slot = slots[i];
    if (parameter.byRef) {
      if (value.GetKind() != Value::Kind::ObjectVariable || !value.ObjectVariable()) {
        throw TypeMismatchException("Argument " + parameter.name + " of " + Describe(member) + " is byref");
      }
      variables[i] = value.ObjectVariable()->Raw();
      // The member gets the address of this copy, not of the caller's HostObject, so that a
      // changed reference can be noticed after the call.
      slot.variable = &variables[i];
    } else if (parameter.type.IsReference()) {
      if (!value.IsNil() && value.GetKind() != Value::Kind::Object) {
        throw TypeMismatchException("Argument " + parameter.name + " of " + Describe(member) + " takes an object");
      }
      if (!detail::Fits(value.Object(), parameter.type)) {
        throw TypeMismatchException("Argument " + parameter.name + " of " + Describe(member) + " has another type");
      }
      slot.reference = value.Object().Raw();
    } else if (parameter.type.kind == ValueType::Double) {
      slot.number = value.Double();
    } else if (parameter.type.kind == ValueType::Boolean) {
      slot.boolean = value.Boolean() ? 1 : 0;
    } else {
      slot.integer = value.Integer();
    }
    pointers.push_back(&slot);
  }

  // libffi widens integer results smaller than ffi_arg to a full ffi_arg, so booleans and 32-bit
  // integers are read from integral and narrowed afterwards.
  union {
    ffi_arg integral;
    double number;
    void* reference;
  } result{};
  ffi_call(&member.invoke_->cif, member.Function(), &result, pointers.data());

  Value outcome;
  if (declaration.result) {
    const TypeRef& type = *declaration.result;
    if (type.IsReference()) {
      // A returned object is already a new reference owned by the caller, so it is adopted without
      // another lock.
      outcome = Value(HostObject::Adopt(static_cast<PluginObject>(result.reference)));
    } else if (type.kind == ValueType::Double) {
      outcome = Value(result.number);
    } else if (type.kind == ValueType::Boolean) {
      outcome = Value(static_cast<uint8_t>(result.integral) != 0);
    } else {
      outcome = Value(static_cast<int32_t>(result.integral));
    }
  }
  for (size_t i = 0; i < count; ++i) {
    HostObject* variable = values[i].ObjectVariable();
    if (declaration.parameters[i].byRef && variable && variables[i] != variable->Raw()) {
      // The member stored a reference of its own; the old one is the caller's to drop.
      *variable = HostObject::Adopt(variables[i]);
    }
  }
  // Comes after the result and the byref variables have been adopted, so that their references
  // have an owner when the exception leaves.
  if (detail::HasPending()) ThrowPending();
  return outcome;
}

}  // namespace fw::plugin
