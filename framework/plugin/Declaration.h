#pragma once
// A member's declaration text as a plug-in registers it, read into its parts:
//   name[(parameter, ...)][ as type]
//   parameter: [byref ]name[()] as type[ = default]
// Types are the host's (integer, double, boolean, string, color, date,
// folderitem, picture, memoryblock), letter case ignored, or a class name; a
// "()" after a parameter name or a result type makes it an array. The host
// keeps the text itself as the member's key; this is what it calls with.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::plugin {

enum class ValueType { Integer, Double, Boolean, String, Color, Date, FolderItem, Picture, MemoryBlock, Object };

struct TypeRef {
  ValueType kind = ValueType::Integer;
  std::string className;  // for ValueType::Object
  bool isArray = false;

  // Passed as a host reference (everything but integer, colour, double and boolean scalars).
  bool IsReference() const;
  bool operator==(const TypeRef&) const = default;
};

struct Parameter {
  std::string name;
  TypeRef type;
  bool byRef = false;
  std::optional<std::string> defaultText;  // as written after "="
};

struct Declaration {
  std::string name;
  std::vector<Parameter> parameters;
  std::optional<TypeRef> result;  // none for a method without result
};

// Nothing when the text is not a declaration; error then says why.
std::optional<Declaration> ParseDeclaration(std::string_view text, std::string* error = nullptr);

}  // namespace fw::plugin
