#pragma once

#include "framework/core/debug/CustomDebug.h"

#include <string>
#include <vector>

namespace framework::core {

/// Growing and shrinking an array by one element.
class ArrayHelper {
public:
    /// An index outside the array is logged and changes nothing.
    template <class T>
    static void DeleteArrayElement(std::vector<T>& array, int index)
    {
        if (index >= 0 && index < std::ssize(array))
            array.erase(array.begin() + index);
        else
            CustomDebug::LogWarning("invalid index in DeleteArrayElement: " + std::to_string(index));
    }

    template <class T>
    static T& AddArrayElement(std::vector<T>& array, T element = T())
    {
        return array.emplace_back(std::move(element));
    }
};

} // namespace framework::core
