#pragma once
// A value of a dictionary: nil, a Boolean, a number, a text or a reference
// object. Numbers are held as Double. An object keeps its exact type: it is
// read back with ObjectValue<T>() of that same T.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/core/Ref.h"
#include "framework/core/RuntimeException.h"

namespace fw {

class Variant {
 public:
  enum class Kind { Nil, Boolean, Number, Text, Object };

  Variant() = default;
  Variant(std::nullptr_t) {}                                          // NOLINT
  Variant(bool value) : kind_(Kind::Boolean), number_(value ? 1 : 0) {}  // NOLINT
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
  Variant(N value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}  // NOLINT
  Variant(const char* text) : kind_(Kind::Text), text_(text) {}                 // NOLINT
  Variant(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}      // NOLINT
  template <class T>
  Variant(const std::shared_ptr<T>& object)  // NOLINT
      : kind_(object ? Kind::Object : Kind::Nil), object_(object), type_(&typeid(T)) {}

  Kind GetKind() const { return kind_; }
  bool IsNil() const { return kind_ == Kind::Nil; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // A number as text (Str), a text as it is; nil gives "".
  std::string StringValue() const;
  // A text through CDbl; nil gives 0; an object raises TypeMismatchException.
  double DoubleValue() const;
  int32_t IntegerValue() const;
  bool BooleanValue() const;

  // The object held, nil for nil; another type raises TypeMismatchException.
  template <class T>
  Ref<T> ObjectValue() const {
    if (kind_ == Kind::Nil) return nullptr;
    if (kind_ != Kind::Object || *type_ != typeid(T)) throw TypeMismatchException();
    return Ref<T>(std::static_pointer_cast<T>(object_));
  }

  // The bytes a text holds outside the variant (a short text is kept inside
  // it); an object's own memory is not counted.
  size_t HeapBytes() const;

  // Key order of dictionaries: nil, Booleans, numbers by value, texts
  // without regard to letter case, objects by identity.
  static int Compare(const Variant& a, const Variant& b);
  // Texts equal without regard to case, numbers by value, objects by identity.
  bool operator==(const Variant& other) const { return Compare(*this, other) == 0; }

 private:
  Kind kind_ = Kind::Nil;
  double number_ = 0;
  std::string text_;
  std::shared_ptr<void> object_;
  const std::type_info* type_ = nullptr;
};

}  // namespace fw
