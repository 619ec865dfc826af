#include "framework/host/utilities/CompositeDisposable.h"

#include "framework/core/Errors.h"

namespace framework::host {

void CompositeDisposable::Add(Item item)
{
    ThrowIfDisposed();
    if (item)
        disposables_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Item& item)
{
    if (!Contains(item))
        return false;
    disposables_.erase(std::ranges::find(disposables_, item));
    return true;
}

void CompositeDisposable::Clear()
{
    ThrowIfDisposed();
    disposables_.clear();
}

bool CompositeDisposable::Contains(const Item& item) const
{
    return std::ranges::find(Items(), item) != end() && item;
}

void CompositeDisposable::CopyTo(std::span<Item> array, std::size_t index) const
{
    ThrowIfDisposed();
    if (index > array.size() || array.size() - index < disposables_.size())
        throw ArgumentOutOfRangeError("index");
    std::ranges::copy(disposables_, array.subspan(index).begin());
}

void CompositeDisposable::Dispose()
{
    // A copy, because an item may take itself out as it is disposed.
    for (const Item& item : std::vector(disposables_)) {
        if (item)
            item->Dispose();
    }
    disposables_.clear();
    isDisposed_ = true;
}

const std::vector<CompositeDisposable::Item>& CompositeDisposable::Items() const
{
    ThrowIfDisposed();
    return disposables_;
}

void CompositeDisposable::ThrowIfDisposed() const
{
    if (isDisposed_)
        throw ObjectDisposedError("CompositeDisposable");
}

} // namespace framework::host
