// The print options shared by every printed document: where PDF files and iCal calendars are
// written, whether mail merge prints on labels, the replacement letterhead and the subject of
// mail-merge e-mails; read from and written to a property tree, the form print options persist in.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TProprietes;

class TOptionsImpressionCommun : public TObject {
  QL_CLASS(TOptionsImpressionCommun, TObject)

 public:
  TOptionsImpressionCommun();

  // Each key present is read into its field (a key of the wrong kind raises the tree's type
  // error); an absent key leaves the field as it is.
  virtual void LireOptions(const TProprietes& AProps);
  virtual void EcrireOptions(TProprietes& AProps) const;

  String FRepertoirePDF;
  bool FPublipostageAvecEtiquettes = false;
  String FRepertoireICAL;
  Cardinal FNumeroEnteteRemplace = 0;
  String FObjetMailPublipostage;
};

}  // namespace ql
