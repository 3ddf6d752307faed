// Sinks of the debug loggers that echo to the user interface: a memo and a message box.
#pragma once

#include <functional>

#include "foundation/stores/Storage.h"

namespace ql {

// What the logger needs of a memo control: append a line and scroll to the bottom.
using TAjoutMemo = std::function<void(const String& ligne)>;

// Appends each line to a memo.
class TMemoStorage : public TStringBuffer {
  QL_CLASS(TMemoStorage, TStringBuffer)

 public:
  explicit TMemoStorage(TAjoutMemo memo) : FMemo(std::move(memo)) {}

 protected:
  void flush(const String& ligne) override;
  TAjoutMemo FMemo;
};

// Shows each line in a message box captioned "Debug log" with the information icon.
class TDialogStorage : public TStringBuffer {
  QL_CLASS(TDialogStorage, TStringBuffer)

 protected:
  void flush(const String& ligne) override;
};

}  // namespace ql
