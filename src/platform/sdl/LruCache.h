#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace orv {

// A map of bounded size that forgets the entry used longest ago when it is full.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    // The entry for `key`, now counted as the most recently used; null when absent.
    Value* find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, found->second);
        return &found->second->second;
    }

    Value& insert(const Key& key, Value value) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        if (full() && !items_.empty()) takeOldest();
        items_.emplace_front(key, std::move(value));
        index_.emplace(key, items_.begin());
        return items_.front().second;
    }

    bool full() const { return items_.size() >= capacity_; }
    // Takes out the entry used longest ago; the cache must not be empty.
    Value takeOldest() {
        Value oldest = std::move(items_.back().second);
        index_.erase(items_.back().first);
        items_.pop_back();
        return oldest;
    }

    void clear() {
        index_.clear();
        items_.clear();
    }
    std::size_t size() const { return items_.size(); }
    template <typename Visit>
    void forEachValue(Visit visit) const {
        for (const Item& item : items_) visit(item.second);
    }

  private:
    using Item = std::pair<Key, Value>;
    std::size_t capacity_;
    std::list<Item> items_;  // most recently used first
    std::unordered_map<Key, typename std::list<Item>::iterator, Hash> index_;
};

}  // namespace orv
