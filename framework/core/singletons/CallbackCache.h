#pragma once

#include "framework/Vocabulary.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace framework::core {

/// One-shot callbacks that wait, under a key, for the same answer.
template <class T>
class CallbackCache {
public:
    /// A callback that already waits under the key is not added again.
    void AddCallback(const std::string& key, Callback<T> callback)
    {
        std::vector<Callback<T>>& waiting = callbacks_[key];
        if (std::ranges::find(waiting, callback) == waiting.end())
            waiting.push_back(std::move(callback));
    }

    /// Calls those that wait now and forgets them; one that they add waits for the next call. When one throws, the
    /// key keeps them all.
    bool Call(std::string key, T arg)
    {
        if (!DoesCallersExist(key))
            return false;
        const std::vector<Callback<T>> called = callbacks_.at(key);
        for (const Callback<T>& callback : called)
            callback(arg);

        std::vector<Callback<T>>& waiting = callbacks_[key];
        for (const Callback<T>& callback : called)
            std::erase(waiting, callback);
        if (waiting.empty())
            RemoveAll(key);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks_.contains(key); }
    void RemoveAll(const std::string& key) { callbacks_.erase(key); }

private:
    std::map<std::string, std::vector<Callback<T>>> callbacks_;
};

} // namespace framework::core
