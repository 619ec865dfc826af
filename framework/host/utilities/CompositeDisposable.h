#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/IDisposable.h"

#include <span>

namespace framework::host {

/// Objects that are disposed together, in order. Afterwards it counts 0, and any other use is an `ObjectDisposedError`.
class CompositeDisposable final : public IDisposable {
public:
    using Item = std::shared_ptr<IDisposable>;

    CompositeDisposable() = default;
    explicit CompositeDisposable(std::size_t capacity) { disposables_.reserve(capacity); }
    explicit CompositeDisposable(std::vector<Item> items) : disposables_(std::move(items)) {}

    int Count() const { return static_cast<int>(disposables_.size()); }
    bool IsReadOnly() const { return false; }

    /// Null is ignored.
    void Add(Item item);
    /// Neither this nor `Clear` disposes what it takes out.
    bool Remove(const Item& item);
    void Clear();
    bool Contains(const Item& item) const;
    void CopyTo(std::span<Item> array, std::size_t index) const;
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    /// An item's error ends it with the collection not disposed, so the next call starts over.
    void Dispose() override;

private:
    const std::vector<Item>& Items() const;
    void ThrowIfDisposed() const;

    std::vector<Item> disposables_;
    bool isDisposed_ = false;
};

} // namespace framework::host
