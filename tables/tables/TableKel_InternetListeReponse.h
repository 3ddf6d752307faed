// The possible answers of a list of choices; a text at most once per list.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiInternetEnumere;

struct TypeInternetListeReponse {
  Cardinal Ident = 0;
  Cardinal NumeroEnumere = 0;
  Cardinal RangAffiche = 0;
  String Texte;
};
QL_RECORD(TypeInternetListeReponse, Ident, NumeroEnumere, RangAffiche, Texte)

class TXiInternetListeReponse_Base : public TXiClientServeur<TypeInternetListeReponse> {
  QL_CLASS(TXiInternetListeReponse_Base, TXiClientServeur<TypeInternetListeReponse>)

 public:
  explicit TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres);
  void DeclarerReferences() override;

 protected:
  TXiInternetEnumere* FEnumeres;
  using TIndex = TIndexComparaison<TypeInternetListeReponse>;
  TIndex* IndexEnumereRang;   // N (NumeroEnumere, RangAffiche)
  TIndex* IndexEnumereTexte;  // U (NumeroEnumere, Texte)
};

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
  QL_CLASS(TXiInternetListeReponse, TXiInternetListeReponse_Base)

 public:
  using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;

  // By text (case ignored), not by display rank.
  std::vector<Cardinal> ListeParEnumere(Cardinal AEnumere);
};

}  // namespace ql
