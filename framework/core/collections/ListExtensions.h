#pragma once

#include <iterator>
#include <list>
#include <vector>

namespace framework::core {

/// A vector used as a short queue.
namespace ListExtensions {

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> obj)
{
    list.push_back(std::move(obj));
}

/// Throws std::out_of_range when the list is empty, as does Peek.
template <class T>
T Dequeue(std::vector<T>& list)
{
    T first = std::move(list.at(0));
    list.erase(list.begin());
    return first;
}

template <class T>
const T& Peek(const std::vector<T>& list)
{
    return list.at(0);
}

/// A default T when the list is empty, as for Last.
template <class T>
T First(const std::vector<T>& list)
{
    return list.empty() ? T() : list.front();
}

template <class T>
T Last(const std::vector<T>& list)
{
    return list.empty() ? T() : list.back();
}

template <class Collection>
bool IsNullOrEmpty(const Collection& collection)
{
    return collection.empty();
}

} // namespace ListExtensions

namespace HashSetExtensions {

using ListExtensions::IsNullOrEmpty;

template <class Set>
void AddIfNotContains(Set& set, typename Set::value_type item)
{
    set.insert(std::move(item));
}

template <class Set, class Range>
void AddRange(Set& set, const Range& range)
{
    set.insert(std::begin(range), std::end(range));
}

template <class Set, class Range>
void AddRangeIfNotContains(Set& set, const Range& range)
{
    AddRange(set, range);
}

/// The element at that position of the set's own order, or a default one when there is no such position.
template <class Set>
typename Set::value_type ItemAtIndexLinear(const Set& set, int index)
{
    if (index < 0 || index >= std::ssize(set))
        return {};
    return *std::next(set.begin(), index);
}

} // namespace HashSetExtensions

namespace LinkedListExtensions {

using ListExtensions::IsNullOrEmpty;

template <class T, class Range>
void AddRangeAsLast(std::list<T>& list, const Range& range)
{
    list.insert(list.end(), std::begin(range), std::end(range));
}

} // namespace LinkedListExtensions

} // namespace framework::core
