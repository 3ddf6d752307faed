// Menu items of the class layer: a tree of items with caption, check mark, visibility, enabled
// state, a tag, a new-column break and a click handler. Headless: the drawn menus of the
// screens are built from it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TMenuItem : public TObject {
  QL_CLASS(TMenuItem, TObject)

 public:
  TMenuItem() = default;
  ~TMenuItem() override;

  String Caption;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  // Starts a new column of the menu.
  bool Break = false;
  TObject* Tag = nullptr;
  std::function<void(TMenuItem*)> OnClick;

  bool EstSeparateur() const { return Caption == u"-"; }
  // Takes the item; answers it.
  TMenuItem* Add(TMenuItem* AItem);
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TMenuItem* Items(Integer AIndex) const { return FItems.at(static_cast<std::size_t>(AIndex)); }
  TMenuItem* Parent() const { return FParent; }
  void Clear();
  // Runs the click handler.
  void Click() {
    if (OnClick) OnClick(this);
  }

 private:
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
};

}  // namespace ql
