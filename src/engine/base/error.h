#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/base/stack_trace.h"

namespace Engine {

// What the engine and the framework throw: a message, and the place it was thrown from.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    const StackTrace& Trace() const { return _trace; }

private:
    StackTrace _trace;
};

// The caller passed something that the operation does not take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

// An index, offset or count lies outside what it refers to.
class IndexError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// A text or a file is not what it should be.
class FormatError : public Error {
public:
    using Error::Error;
};

// A reference was used while empty, or after its target was destroyed.
class MissingObjectError : public Error {
public:
    using Error::Error;
};

// The message of any exception.
std::string MessageOf(const std::exception_ptr& failure);

// Where an `Error` was thrown. Other exceptions do not know, and give the caller's stack.
std::string TraceOf(const std::exception_ptr& failure);

}  // namespace Engine
