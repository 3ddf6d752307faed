#include "ui/vcl/Menus.h"

namespace ql {

TMenuItem::~TMenuItem() { Clear(); }

TMenuItem* TMenuItem::Add(TMenuItem* AItem) {
  AItem->FParent = this;
  FItems.push_back(AItem);
  return AItem;
}

void TMenuItem::Clear() {
  std::vector<TMenuItem*> items;
  items.swap(FItems);
  for (TMenuItem* i : items) TObject::Free(i);
}

}  // namespace ql
