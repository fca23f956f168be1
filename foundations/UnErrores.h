#pragma once
// Exception families of the foundations.
#include <stdexcept>
#include <string>

// A text that cannot be converted to a number (or a value that cannot be
// written as text). The message names the text.
class EErrorConversion : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A fault while evaluating: division by zero, a value outside a function's
// domain, an overflow. Not one of the parser's syntax errors.
class EErrorMatematico : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
