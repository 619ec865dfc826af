#pragma once

#include <stdexcept>
#include <string>

namespace framework::core {

/// The call is not allowed in the object's present state.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The object has been disposed. The message is the object's name.
struct ObjectDisposedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

/// An argument is not acceptable.
struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// A required argument is absent. The message is the argument's name.
struct ArgumentNullError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// An argument lies outside its range. The message is the argument's name.
struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// A table has no entry for the key.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// A value is not of the type it was asked for as.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A text does not have the expected form.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The request is outside what the callee will ever do.
struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The operation, or something it needs, has no implementation behind it.
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

} // namespace framework::core
