/*
 * Records a stack trace when an Error is made, and reads messages and traces back out of exception
 * pointers. An exception_ptr cannot be inspected directly, so both readers rethrow it and catch it
 * by type.
 */
#include "engine/base/error.h"

namespace Engine {

Error::Error(const std::string& message)
    : std::runtime_error(message), _trace(StackTrace::Here(1)) {}

std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An exception of an unknown type";
    }
}

std::string TraceOf(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        // This trace was stored at construction, so rethrowing does not alter it.
        return error.Trace().ToString();
    } catch (...) {
        return StackTrace::Here(1).ToString();
    }
}

}  // namespace Engine
