// The reports the print dialogs create: the product's report, which names the product and the
// base in the page header, and the report of a printable list.
#pragma once

#include "print/engine/ImpressionMecanisme.h"

namespace ql {

class TImprimableListe;
class TOptionsImprimableListe;

class TRapportKel : public TRapport {
  QL_CLASS(TRapportKel, TRapport)

 public:
  TRapportKel();
};

class TRapportListe : public TRapportKel {
  QL_CLASS(TRapportListe, TRapportKel)

 public:
  // The first printable is the list.
  TOptionsImprimableListe& GetOptionsImprimable() const;
  TImprimableListe& GetImprimableListe() const;
};

}  // namespace ql
