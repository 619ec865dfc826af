#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework::host {

using ErrorList = std::vector<std::exception_ptr>;

/// Several errors raised as one, in the order in which they arose. Its text ends with theirs, so a log shows them.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(ErrorList errors, const std::string& message = "One or more errors occurred.");

    const ErrorList& InnerErrors() const { return errors_; }

private:
    ErrorList errors_;
};

/// Runs `action`, and appends its error to `errors` in place of raising it.
template <class Action>
void CollectError(ErrorList& errors, Action&& action)
{
    try {
        action();
    } catch (...) {
        errors.push_back(std::current_exception());
    }
}

} // namespace framework::host
