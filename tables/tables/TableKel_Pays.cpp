#include "tables/tables/TableKel_Pays.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiPays_Base::TXiPays_Base() {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexCode = DeclarerIndex(false, {u"Code"});
  IndexNationalite = DeclarerIndex(true, {u"Nationalite"});
}

Cardinal TXiPays::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TypePays::Nom, ANom); }

String TXiPays::NomPays(Cardinal ANumero) const { return Champ(*this, ANumero, &TypePays::Nom); }

}  // namespace ql
