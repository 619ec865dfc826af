#pragma once

namespace framework::core {

/// Marks a record of values that an A/B test may change.
class IAbTestData {
public:
    virtual ~IAbTestData() = default;
};

} // namespace framework::core
