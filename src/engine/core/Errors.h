#pragma once

#include <stdexcept>

namespace Engine {

/// Misuse that the game survives: the engine catches it at each callback, logs it and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An empty reference, or a handle to a destroyed object, was used.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// A value was read as a type that it does not have.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// A text does not have the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// An index or a number lies outside its range.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A map or a registry has no such key.
class MissingKeyError : public Error {
public:
    using Error::Error;
};

/// A content file or a saved entry is wrong. The text names the file and the place.
class ContentError : public Error {
public:
    using Error::Error;
};

/// A failure that ends the run, logged where it happened with its reason: whoever catches it need not say it again
/// where the log already reaches the player.
class LoggedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
