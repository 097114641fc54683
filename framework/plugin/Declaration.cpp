/*
 * Parses a member's declaration in one left-to-right pass into a name, parameters and an optional
 * result type. ParseDeclaration drives a Reader, which holds the text and a position, and passes
 * it to ReadParameter and ReadType, which advance it. A failed Take or TakeWord leaves the
 * position where it was, so the caller can go on to another form. The Reader only views the text,
 * while the results hold copied strings.
 */
#include "framework/plugin/Declaration.h"

#include <cctype>

namespace fw::plugin {

namespace {

bool EqualsFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The zero character stands for the end, so Take of a printable character fails there without a
  // bounds test of its own.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void SkipBlanks() {
    while (!AtEnd() && text_[pos_] == ' ') ++pos_;
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  // Matches case-sensitively and whole words only: "as" is taken from "as string" but not from
  // "assoc", where a name character follows.
  bool TakeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    size_t end = pos_ + word.size();
    if (end < text_.size() && IsNameChar(text_[end])) return false;
    pos_ = end;
    return true;
  }
  std::string Name() {
    size_t start = pos_;
    if (AtEnd() || !(std::isalpha(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) return {};
    while (!AtEnd() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }
  // A default value: a quoted text, or everything up to the next "," or ")".
  std::string DefaultText() {
    // The start lies before any opening quote, so a quoted default keeps its quotes. An empty
    // quoted text thus comes back as two characters and is not mistaken for a missing default.
    size_t start = pos_;
    if (Take('"')) {
      while (!AtEnd() && text_[pos_] != '"') ++pos_;
      if (!Take('"')) return {};
    } else {
      while (!AtEnd() && text_[pos_] != ',' && text_[pos_] != ')') ++pos_;
      while (pos_ > start && text_[pos_ - 1] == ' ') --pos_;
    }
    return std::string(text_.substr(start, pos_ - start));
  }
  size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::optional<TypeRef> ReadType(Reader& in) {
  std::string word = in.Name();
  if (word.empty()) return std::nullopt;
  TypeRef type;
  static constexpr struct {
    std::string_view name;
    ValueType kind;
  } kBuiltIn[] = {{"integer", ValueType::Integer},       {"double", ValueType::Double},
                  {"boolean", ValueType::Boolean},       {"string", ValueType::String},
                  {"color", ValueType::Color},           {"date", ValueType::Date},
                  {"folderitem", ValueType::FolderItem}, {"picture", ValueType::Picture},
                  {"memoryblock", ValueType::MemoryBlock}};
  // Object is the starting assumption. A word that matches no built-in name keeps it and becomes
  // the class name, in the letter case it was written in.
  type.kind = ValueType::Object;
  for (const auto& builtIn : kBuiltIn) {
    if (EqualsFolded(word, builtIn.name)) type.kind = builtIn.kind;
  }
  if (type.kind == ValueType::Object) type.className = word;
  if (in.Take('(')) {
    if (!in.Take(')')) return std::nullopt;
    type.isArray = true;
  }
  return type;
}

std::optional<Parameter> ReadParameter(Reader& in, std::string* error) {
  Parameter parameter;
  in.SkipBlanks();
  if (in.TakeWord("byref")) {
    parameter.byRef = true;
    in.SkipBlanks();
  }
  parameter.name = in.Name();
  if (parameter.name.empty()) {
    if (error) *error = "parameter name expected at " + std::to_string(in.Position());
    return std::nullopt;
  }
  bool array = false;
  if (in.Take('(')) {
    if (!in.Take(')')) return std::nullopt;
    array = true;
  }
  in.SkipBlanks();
  if (!in.TakeWord("as")) {
    if (error) *error = "\"as\" expected after parameter " + parameter.name;
    return std::nullopt;
  }
  in.SkipBlanks();
  auto type = ReadType(in);
  // The array mark belongs after the parameter's name, so "a() as double" is accepted and "a as
  // double()" is refused.
  if (!type || type->isArray) {
    if (error) *error = "type expected for parameter " + parameter.name;
    return std::nullopt;
  }
  parameter.type = *type;
  parameter.type.isArray = array;
  in.SkipBlanks();
  if (in.Take('=')) {
    in.SkipBlanks();
    std::string value = in.DefaultText();
    if (value.empty()) {
      if (error) *error = "default value expected for parameter " + parameter.name;
      return std::nullopt;
    }
    parameter.defaultText = std::move(value);
  }
  return parameter;
}

}  // namespace

bool TypeRef::IsReference() const {
  // Tested before the kind, because an array is a reference even when its elements are plain
  // integers.
  if (isArray) return true;
  switch (kind) {
    case ValueType::Integer:
    case ValueType::Color:
    case ValueType::Double:
    case ValueType::Boolean:
      return false;
    default:
      return true;
  }
}

std::optional<Declaration> ParseDeclaration(std::string_view text, std::string* error) {
  Reader in(text);
  Declaration declaration;
  declaration.name = in.Name();
  if (declaration.name.empty()) {
    if (error) *error = "member name expected";
    return std::nullopt;
  }
  if (in.Take('(')) {
    in.SkipBlanks();
    if (!in.Take(')')) {
      // After a comma the loop needs another parameter, so "f(a as double,)" fails in
      // ReadParameter for lack of a name.
      for (;;) {
        auto parameter = ReadParameter(in, error);
        if (!parameter) return std::nullopt;
        declaration.parameters.push_back(std::move(*parameter));
        in.SkipBlanks();
        if (in.Take(')')) break;
        if (!in.Take(',')) {
          if (error) *error = "\",\" or \")\" expected at " + std::to_string(in.Position());
          return std::nullopt;
        }
      }
    }
  }
  if (!in.AtEnd()) {
    // Unlike inside the parameter list, blanks count here: exactly one on each side of "as", since
    // ReadType skips none.
    if (!in.Take(' ') || !in.TakeWord("as") || !in.Take(' ')) {
      if (error) *error = "\" as \" expected at " + std::to_string(in.Position());
      return std::nullopt;
    }
    declaration.result = ReadType(in);
    if (!declaration.result || !in.AtEnd()) {
      if (error) *error = "result type expected at " + std::to_string(in.Position());
      return std::nullopt;
    }
  }
  return declaration;
}

}  // namespace fw::plugin
