#include "tables/tables/TableKel_SiegeSocial.h"

#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Coordonnees.h"

namespace ql {

TXiSiegeSocial_Base::TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees)
    : FCompagniesAssurance(ACompagniesAssurance), FCoordonnees(ACoordonnees) {
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
}

void TXiSiegeSocial_Base::DeclarerReferences() {
  TXiClientServeur<TypeSiegeSocial>::DeclarerReferences();
  DeclarerReference(u"NumeroCompagnieAssurance", FCompagniesAssurance, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
}

void TXiSiegeSocial_Base::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) {
  FCoordonnees->LireOuNouvelArticle(OutilsTables::Champ(*this, ANumero, &TypeSiegeSocial::NumeroCoordonnees),
                                    ACoordonnees);
}

}  // namespace ql
