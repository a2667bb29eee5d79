// Multicast event: handlers run in subscription order on a snapshot of the list taken at the raise.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace onestroke {

namespace event_detail {
// What a subscription handle reaches to remove its entry; it outlives the event only as a weak link.
class Remover {
 public:
  virtual ~Remover() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace event_detail

// A subscription owned by the subscriber: it ends when the handle is reset or destroyed, and is
// harmless when the event went first. A copy (that of a cloned component) holds nothing: the copy
// subscribes for itself when it wakes.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) Reset();
    return *this;
  }
  Subscription(std::weak_ptr<event_detail::Remover> event, uint64_t id) : _event(std::move(event)), _id(id) {}
  Subscription(Subscription&& other) noexcept : _event(std::move(other._event)), _id(std::exchange(other._id, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _event = std::move(other._event);
      _id = std::exchange(other._id, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto event = _event.lock()) event->Remove(_id);
    _event.reset();
    _id = 0;
  }
  // Whether the handle still ties a handler to a live event (false once reset or once the event is gone).
  bool Active() const { return _id != 0 && !_event.expired(); }

 private:
  std::weak_ptr<event_detail::Remover> _event;
  uint64_t _id = 0;
};

// Two ways to listen:
// - Subscribe(handler): scene wiring, kept for the event's whole life (only Clear() removes it); a copy
//   of the event (a cloned component) keeps its wiring.
// - Connect(handler): a Subscription owned by the listener, which unsubscribes itself when it goes.
//   A copy of the event does not carry it.
// A handler removed during a raise still runs for that raise; raising with no subscriber does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) {
    if (!other._list) return;
    for (const Entry& entry : *other._list->entries)
      if (!entry.owned) List().Append(entry.handler, false);
  }
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  void Subscribe(Handler handler) { List().Append(std::make_shared<Handler>(std::move(handler)), false); }

  Subscription Connect(Handler handler) {
    const uint64_t id = List().Append(std::make_shared<Handler>(std::move(handler)), true);
    return Subscription(_list, id);
  }

  void Raise(Args... args) const {
    if (!_list) return;
    auto snapshot = _list->entries;  // keeps this raise's list alive whatever the handlers change
    for (const auto& entry : *snapshot) (*entry.handler)(args...);
  }

  void operator()(Args... args) const { Raise(args...); }

  void Clear() {
    if (_list) _list->entries = std::make_shared<std::vector<Entry>>();
  }
  size_t Count() const { return _list ? _list->entries->size() : 0; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
    bool owned;  // made by Connect: belongs to a Subscription
  };
  // Copy-on-write list: a raise walks the snapshot it holds, so a change during a raise builds a new
  // list; otherwise the list changes in place. Ids ascend along the list.
  struct HandlerList final : event_detail::Remover {
    std::shared_ptr<std::vector<Entry>> entries = std::make_shared<std::vector<Entry>>();
    uint64_t nextId = 1;

    std::vector<Entry>& Writable() {
      if (entries.use_count() > 1) entries = std::make_shared<std::vector<Entry>>(*entries);
      return *entries;
    }
    uint64_t Append(std::shared_ptr<Handler> handler, bool owned) {
      Writable().push_back({nextId, std::move(handler), owned});
      return nextId++;
    }
    void Remove(uint64_t id) override {
      auto byId = [](const Entry& entry, uint64_t wanted) { return entry.id < wanted; };
      auto it = std::lower_bound(entries->begin(), entries->end(), id, byId);
      if (it == entries->end() || it->id != id) return;
      const auto at = it - entries->begin();
      std::vector<Entry>& list = Writable();
      list.erase(list.begin() + at);
    }
  };
  HandlerList& List() {
    if (!_list) _list = std::make_shared<HandlerList>();
    return *_list;
  }

  std::shared_ptr<HandlerList> _list;  // made on first subscription
};

}  // namespace onestroke
