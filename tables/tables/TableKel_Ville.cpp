#include "tables/tables/TableKel_Ville.h"

#include "tables/tables/TableKel_Departement.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiVille_Base::TXiVille_Base(TXiDepartement* ADepartements) : FDepartements(ADepartements) {
  IndexLibelleDepartement = DeclarerIndex(true, {u"Libelle", u"NumeroDepartement"});
  IndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
}

void TXiVille_Base::DeclarerReferences() {
  TXiClientServeur<TypeVille>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
}

Cardinal TXiVille_Base::ChercherParLibelleDepartement(const String& ALibelle, Cardinal ADepartement) {
  return ChercherPar(IndexLibelleDepartement, &TypeVille::Libelle, ALibelle, &TypeVille::NumeroDepartement,
                     ADepartement);
}

Cardinal TXiVille_Base::SelectionParLibelle(const String& ALibelle, bool ASansDepartement) {
  const std::vector<Cardinal> villes = ListeParTexteTolerant(IndexLibelleDepartement, &TypeVille::Libelle, ALibelle, 2);
  if (villes.size() != 1) return 0;
  if (ASansDepartement && Champ(*this, villes[0], &TypeVille::NumeroDepartement) != 0) return 0;
  return villes[0];
}

std::vector<Cardinal> TXiVille::ListeParDepartement(Cardinal ADepartement) {
  return ListePar(IndexDepartement, &TypeVille::NumeroDepartement, ADepartement);
}

String TXiVille::LibelleVille(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeVille::Libelle); }

String TXiVille::LibelleVilleEtDepartement(Cardinal ANumero) const {
  const TypeVille* ville = ContenuSiExiste(*this, ANumero);
  if (!ville) return {};
  const String code = FDepartements->CodeDepartement(ville->NumeroDepartement);
  return code.empty() ? ville->Libelle : ville->Libelle + u" (" + code + u")";
}

String TXiVille::CodeDepartementEtLibelleVille(Cardinal ANumero) const {
  const TypeVille* ville = ContenuSiExiste(*this, ANumero);
  if (!ville) return {};
  return Trim(FDepartements->CodeDepartement(ville->NumeroDepartement) + u" " + ville->Libelle);
}

}  // namespace ql
