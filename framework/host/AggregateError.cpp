/*
 * Bundles several exceptions into one whose message also lists theirs in brackets.
 */
#include "framework/host/AggregateError.h"

namespace framework::host {

namespace {

std::string Describe(std::string message, const ErrorList& errors)
{
    for (const std::exception_ptr& error : errors) {
        try {
            // Rethrowing a null pointer is undefined, so null entries add nothing.
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception& inner) {
            message += std::string(" (") + inner.what() + ")";
        } catch (...) {
            message += " (unknown error)";
        }
    }
    return message;
}

} // namespace

// The base is initialised before the member, so `Describe` reads `errors` before it is moved away.
AggregateError::AggregateError(ErrorList errors, const std::string& message)
    : std::runtime_error(Describe(message, errors)), errors_(std::move(errors))
{}

} // namespace framework::host
