// Multicast event: handlers run in subscription order on a snapshot of the list taken at the raise.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace onestroke {

// A subscriber is identified by a key (usually the subscribing object's address) so that it can
// unsubscribe. A key subscribed twice runs twice; Unsubscribe removes its most recent subscription.
// A handler removed during a raise still runs for that raise; raising with no subscriber does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const void* key, Handler handler) {
    auto next = std::make_shared<std::vector<Entry>>(_entries ? *_entries : std::vector<Entry>{});
    next->push_back({key, std::make_shared<Handler>(std::move(handler))});
    _entries = std::move(next);
  }

  // Anonymous subscription (scene wiring); it can only go with Clear().
  void Subscribe(Handler handler) { Subscribe(nullptr, std::move(handler)); }

  // Removes the most recent subscription made with `key`; returns whether there was one.
  bool Unsubscribe(const void* key) {
    if (!_entries || key == nullptr) return false;
    for (size_t i = _entries->size(); i-- > 0;) {
      if ((*_entries)[i].key != key) continue;
      auto next = std::make_shared<std::vector<Entry>>(*_entries);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      _entries = std::move(next);
      return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    auto snapshot = _entries;  // keeps this raise's list alive whatever the handlers change
    if (!snapshot) return;
    for (const auto& entry : *snapshot) (*entry.handler)(args...);
  }

  void operator()(Args... args) const { Raise(args...); }

  void Clear() { _entries.reset(); }
  size_t Count() const { return _entries ? _entries->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    const void* key;
    std::shared_ptr<Handler> handler;
  };
  std::shared_ptr<const std::vector<Entry>> _entries;
};

}  // namespace onestroke
