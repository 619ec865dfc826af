#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

/// Operations on anything indexable. Those that find nothing give a default element.
namespace framework::core::ArrayExtension {

template <class List>
using Element = std::ranges::range_value_t<List>;

/// Draws an integer in [min, max).
using RandomFactory = std::function<int(int min, int max)>;

int GlobalRandom(int min, int max);

/// `count` different positions below `size` in random order, at least one and at most all.
std::vector<std::size_t> RandomPositions(std::size_t size, int count);

/// An empty list draws nothing.
template <class List>
Element<List> RandomObject(const List& list, const RandomFactory& randomFactory = GlobalRandom)
{
    if (std::empty(list))
        return {};
    return list[randomFactory(0, static_cast<int>(std::size(list)))];
}

/// Elements from different positions, in random order: at least one, at most all.
template <class Sequence>
std::vector<Element<Sequence>> RandomObjects(const Sequence& sequence, int elementsCount)
{
    std::vector<Element<Sequence>> picks;
    for (const std::size_t position : RandomPositions(std::ranges::distance(sequence), elementsCount))
        picks.push_back(*std::next(std::begin(sequence), position));
    return picks;
}

template <class List>
Element<List> FirstObject(const List& list)
{
    return std::empty(list) ? Element<List>() : list[0];
}

template <class List>
Element<List> LastObject(const List& list)
{
    return std::empty(list) ? Element<List>() : list[std::size(list) - 1];
}

template <class List>
void Shuffle(List& list, const RandomFactory& randomFactory = GlobalRandom)
{
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::iter_swap(std::begin(list) + randomFactory(0, n), std::begin(list) + (n - 1));
}

template <class List, class T>
bool Contains(const List& list, const T& element)
{
    return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

/// False when the list already holds the element. `index` is clamped.
template <class List>
bool InsertExclusive(List& list, int index, Element<List> element)
{
    if (Contains(list, element))
        return false;
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(element));
    return true;
}

template <class List>
bool AddExclusive(List& list, Element<List> element)
{
    return InsertExclusive(list, static_cast<int>(list.size()), std::move(element));
}

template <class List, class Elements>
void AddRangeExclusive(List& list, const Elements& elements)
{
    for (const auto& element : elements)
        AddExclusive(list, element);
}

/// Never true for a null or destroyed `value`.
template <class T>
bool ArrayContains(const std::vector<Ref<T>>& array, const std::type_identity_t<T>* value)
{
    return value && Contains(array, value);
}

/// Where the first list has an empty handle, the second may hold anything.
template <class T>
bool ArrayEqual(const std::vector<Ref<T>>& list1, const std::vector<Ref<T>>& list2)
{
    return std::ranges::equal(list1, list2, [](const T* first, const T* second) { return !first || first == second; });
}

/// What only the first list holds, then what only the second does.
template <class List>
std::vector<Element<List>> Diff(const List& list1, const List& list2)
{
    std::vector<Element<List>> difference;
    std::ranges::copy_if(list1, std::back_inserter(difference), [&](const auto& e) { return !Contains(list2, e); });
    std::ranges::copy_if(list2, std::back_inserter(difference), [&](const auto& e) { return !Contains(list1, e); });
    return difference;
}

/// What `with` stands for at one position: it is a function of the position, a function of nothing, or a value.
template <class With, class... Position>
auto Produce(With& with, Position... position)
{
    if constexpr (std::is_invocable_v<With&, Position...>)
        return with(position...);
    else if constexpr (std::is_invocable_v<With&>)
        return with();
    else
        return with;
}

template <class List, class With>
List& InitWith(List& list, With with, int count)
{
    list.clear();
    for (int index = 0; index < count; ++index)
        list.push_back(Produce(with, index));
    return list;
}

template <class Array, class With>
Array& FillWith(Array& array, With with)
{
    for (int index = 0; index < std::ssize(array); ++index)
        array[index] = Produce(with, index);
    return array;
}

/// Fills a rectangular array of rows, column by column.
template <class T, class With>
std::vector<std::vector<T>>& FillWith(std::vector<std::vector<T>>& array, With with)
{
    for (int column = 0; !array.empty() && column < std::ssize(array.front()); ++column) {
        for (int row = 0; row < std::ssize(array); ++row)
            array[row].at(column) = Produce(with, row, column);
    }
    return array;
}

/// An array of the wrong length is replaced by default elements; nothing is copied.
template <class T>
std::vector<T> EnsureLength(std::vector<T> array, std::size_t desiredLength, bool ensureAtLeast)
{
    const bool fits = ensureAtLeast ? array.size() >= desiredLength : array.size() == desiredLength;
    return fits ? std::move(array) : std::vector<T>(desiredLength);
}

/// An index outside the array removes nothing.
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, int index)
{
    if (index >= 0 && index < std::ssize(array))
        array.erase(array.begin() + index);
    return array;
}

/// Stops after the first element for which `breakFunc` is true.
template <class Sequence>
void ForEach(const Sequence& sequence, const std::function<bool(const Element<Sequence>&)>& breakFunc)
{
    for (const auto& element : sequence) {
        if (!breakFunc || breakFunc(element))
            return;
    }
}

} // namespace framework::core::ArrayExtension
