// The class library's standard push button and combo box, as far as the program sizes and
// fills them.
#pragma once

#include <vector>

#include "ui/vcl/Controles.h"

namespace ql {

class TButton : public TControle {
  QL_CLASS(TButton, TControle)

 public:
  explicit TButton(TComposant* AOwner);
  String Caption() const;
  void SetCaption(StringView ATexte);
};

class TComboBox : public TControle {
  QL_CLASS(TComboBox, TControle)

 public:
  explicit TComboBox(TComposant* AOwner);
  void AjouterItem(StringView ATexte);
  Integer ItemCount() const;
  String Item(Integer AIndex) const;
  // -1 when no item is selected.
  Integer ItemIndex() const;
  void SetItemIndex(Integer AIndex);
  // The edit text (the selected item's text once one is selected).
  String Text() const;
  void SetText(StringView ATexte);
};

}  // namespace ql
