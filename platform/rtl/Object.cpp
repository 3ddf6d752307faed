#include "platform/rtl/Object.h"

#include "platform/rtl/Exception.h"

namespace ql {

String TClassInfo::ClassName() const { return Utf8ToString(Nom); }

bool TClassInfo::InheritsFrom(TClass other) const {
  for (TClass c = this; c; c = c->Parent)
    if (c == other) return true;
  return false;
}

TClass TObject::ClassInfo() {
  static const TClassInfo info{"TObject", nullptr, nullptr};
  return &info;
}

void TObject::Free(TObject* o) {
  if (!o) return;
  o->BeforeDestruction();
  const bool liberer = o->PeutLibererMemoire();
  void* memoire = dynamic_cast<void*>(o);
  o->~TObject();
  // An object freed while references remain keeps its memory, so that stale interface
  // pointers still point at valid memory.
  if (liberer) ::operator delete(memoire);
}

TClass Exception::ClassInfo() {
  static const TClassInfo info{"Exception", TObject::ClassInfo(), nullptr};
  return &info;
}

const char* Exception::what() const noexcept {
  try {
    if (FUtf8.empty() && !FMessage.empty()) FUtf8 = StringToUtf8(FMessage);
    return FUtf8.c_str();
  } catch (...) {
    return "Exception";
  }
}

String MessageException(const std::exception& e) {
  if (auto* q = dynamic_cast<const Exception*>(&e)) return q->Message();
  return Utf8ToString(e.what());
}

}  // namespace ql
