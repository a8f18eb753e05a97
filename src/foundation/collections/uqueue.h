#pragma once

#include <list>
#include <map>
#include <utility>

namespace spades {

// A first-in-first-out queue whose items can also be reached, updated and removed by key.
template <class K, class T>
class UQueue {
public:
    UQueue() = default;
    // A copy's index would point into the original.
    UQueue(UQueue&&) noexcept = default;
    UQueue& operator=(UQueue&&) noexcept = default;

    int Count() const { return static_cast<int>(_Queue.size()); }
    bool Contains(const K& key) const { return _Nodes.contains(key); }

    // A key that is queued already gets the new item. It keeps its place with `replace`, and goes to the back without.
    void Enqueue(const K& key, T item, bool replace) {
        const auto found = _Nodes.find(key);
        if (found == _Nodes.end()) {
            _Nodes.emplace(key, _Queue.emplace(_Queue.end(), key, std::move(item)));
            return;
        }
        found->second->second = std::move(item);
        if (!replace)
            _Queue.splice(_Queue.end(), _Queue, found->second);
    }

    void Remove(const K& key) {
        if (const auto removed = _Nodes.extract(key))
            _Queue.erase(removed.mapped());
    }

    // An empty queue gives the default value.
    T Dequeue() {
        if (_Queue.empty())
            return T();
        T item = std::move(_Queue.front().second);
        Remove(_Queue.front().first);
        return item;
    }

    // A key that is not queued gives the default value.
    T operator[](const K& key) const {
        const auto found = _Nodes.find(key);
        return found == _Nodes.end() ? T() : found->second->second;
    }

private:
    using Queue = std::list<std::pair<K, T>>;

    Queue _Queue;
    std::map<K, typename Queue::iterator> _Nodes;
};

} // namespace spades
