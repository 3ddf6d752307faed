#include "tables/tables/TableKel_InternetListeReponse.h"

#include "tables/tables/TableKel_InternetEnumere.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiInternetListeReponse_Base::TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres) : FEnumeres(AEnumeres) {
  IndexEnumereRang = DeclarerIndex(false, {u"NumeroEnumere", u"RangAffiche"});
  IndexEnumereTexte = DeclarerIndex(true, {u"NumeroEnumere", u"Texte"});
}

void TXiInternetListeReponse_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetListeReponse>::DeclarerReferences();
  DeclarerReference(u"NumeroEnumere", FEnumeres, false);
}

std::vector<Cardinal> TXiInternetListeReponse::ListeParEnumere(Cardinal AEnumere) {
  return ListePar(IndexEnumereTexte, &TypeInternetListeReponse::NumeroEnumere, AEnumere);
}

}  // namespace ql
