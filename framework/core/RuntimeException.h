#pragma once
// The framework's run-time errors: every one carries a number and a message.
// Workbench code raises RuntimeException with its own numbers; the framework
// raises the subclasses below.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace fw {

class RuntimeException : public std::exception {
 public:
  RuntimeException() = default;
  RuntimeException(int32_t errorNumber, std::string message)
      : ErrorNumber(errorNumber), Message(std::move(message)) {}

  const char* what() const noexcept override { return Message.c_str(); }

  int32_t ErrorNumber = 0;
  std::string Message;
};

// A method or property of nil was used.
class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(std::string message = "Nil object")
      : RuntimeException(1, std::move(message)) {}
};

// An index outside an array, a text piece that is not there.
class OutOfBoundsException : public RuntimeException {
 public:
  explicit OutOfBoundsException(std::string message = "Index out of bounds")
      : RuntimeException(2, std::move(message)) {}
};

// A dictionary has no entry under the key asked for.
class KeyNotFoundException : public RuntimeException {
 public:
  explicit KeyNotFoundException(std::string message = "Key not found")
      : RuntimeException(3, std::move(message)) {}
};

// A regular expression cannot be compiled or its search gave up.
class RegExException : public RuntimeException {
 public:
  explicit RegExException(std::string message)
      : RuntimeException(4, std::move(message)) {}
};

// A file could not be read or written.
class IOException : public RuntimeException {
 public:
  explicit IOException(std::string message)
      : RuntimeException(5, std::move(message)) {}
};

// A value was read as a type it does not hold.
class TypeMismatchException : public RuntimeException {
 public:
  explicit TypeMismatchException(std::string message = "Type mismatch")
      : RuntimeException(6, std::move(message)) {}
};

}  // namespace fw
