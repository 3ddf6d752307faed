// The class library's messages between controls: a number and two parameters, sent (handled at
// once) or posted (handled later from the event loop, and dropped when the control goes first).
#pragma once

#include "platform/rtl/Types.h"

namespace ql {

class TControle;

// The first number left to a program's own messages.
inline constexpr Cardinal WM_USER = 0x0400;

struct TMessage {
  Cardinal Msg = 0;
  Int64 WParam = 0;
  Int64 LParam = 0;
  Int64 Result = 0;
};

// What a control implements to take messages.
class IRecepteurMessages {
 public:
  virtual void TraiterMessage(TMessage& AMessage) = 0;

 protected:
  ~IRecepteurMessages() = default;
};

namespace Messages {
// Handles the message at once; the handler's result, 0 when the control takes no messages.
Int64 SendMessage(TControle* ACible, Cardinal AMsg, Int64 AWParam = 0, Int64 ALParam = 0);
// Queues the message for the event loop; false when the control has no window to wait on.
bool PostMessage(TControle* ACible, Cardinal AMsg, Int64 AWParam = 0, Int64 ALParam = 0);
}  // namespace Messages

}  // namespace ql
