// Multicast events: an ordered list of handlers (method pointers) called one after another with
// the arguments of one invocation.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/rtl/Delegate.h"
#include "platform/rtl/Types.h"

namespace ql {

// TMulticastEvent<T> is typed by its handler type T (a delegate type, e.g. TNotifyEvent);
// TMulticastEvent<> is the untyped base that holds the disable count.
template <typename T = void>
class TMulticastEvent;

template <>
class TMulticastEvent<void> {
 public:
  TMulticastEvent() = default;
  TMulticastEvent(const TMulticastEvent&) = delete;
  TMulticastEvent& operator=(const TMulticastEvent&) = delete;
  virtual ~TMulticastEvent() = default;

  // Disablings nest: an event disabled twice needs two Enable calls before it fires again.
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }
  Integer DisableCount() const { return FDisableCount; }

 protected:
  Integer FDisableCount = 0;
};

template <typename R, typename... A>
class TMulticastEvent<Delegate<R(A...)>> : public TMulticastEvent<> {
 public:
  static_assert(std::is_void_v<R>, "event handlers are procedures");
  using Handler = Delegate<R(A...)>;

  // Appends the handler; duplicates are allowed and run as many times as added.
  void Add(const Handler& h) { FHandlers.push_back(h); }
  // Removes the first equal handler and answers its former position, or -1.
  Integer Remove(const Handler& h) {
    const Integer i = IndexOf(h);
    if (i >= 0) FHandlers.erase(FHandlers.begin() + i);
    return i;
  }
  Integer IndexOf(const Handler& h) const {
    for (std::size_t i = 0; i < FHandlers.size(); ++i)
      if (FHandlers[i] == h) return static_cast<Integer>(i);
    return -1;
  }
  Integer Count() const { return static_cast<Integer>(FHandlers.size()); }

  // Calls every handler in order, from a snapshot of the list: handlers added meanwhile do not
  // run, a handler removed meanwhile (by itself or another) does not run, and a handler removing
  // itself never makes the next one be skipped. An exception raised by a handler propagates and
  // skips the remaining ones.
  void Invoquer(A... args) {
    if (FDisableCount > 0) return;
    const std::vector<Handler> instantane = FHandlers;
    for (const Handler& h : instantane)
      if (IndexOf(h) >= 0) h(args...);
  }
  void operator()(A... args) { Invoquer(args...); }
  // The event as a handler of its own type, to hand wherever a T is expected.
  Handler Invoke() { return Handler(this, &TMulticastEvent::Invoquer); }

 private:
  std::vector<Handler> FHandlers;
};

// One event per event type for an object that publishes several kinds of events.
class TMulticastEventsManager {
 public:
  template <typename T>
  TMulticastEvent<T>& Event() {
    auto& slot = FMultiCastEventDict[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<TMulticastEvent<T>>();
    return static_cast<TMulticastEvent<T>&>(*slot);
  }
  // The event of a kind named by a type of its own (Cle::Type is its handler type), so that two
  // kinds of events with the same handler type stay apart.
  template <typename Cle>
  TMulticastEvent<typename Cle::Type>& EventDe() {
    using T = typename Cle::Type;
    auto& slot = FMultiCastEventDict[std::type_index(typeid(Cle))];
    if (!slot) slot = std::make_unique<TMulticastEvent<T>>();
    return static_cast<TMulticastEvent<T>&>(*slot);
  }

 private:
  std::map<std::type_index, std::unique_ptr<TMulticastEvent<>>> FMultiCastEventDict;
};

}  // namespace ql
