#include "queries/texts/RequetesVisu_Ville.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuVille::StrVille(Cardinal AVille) const {
  return OutilsTables::Champ(*FVilles, AVille, &TypeVille::Libelle);
}

String TRequetesVisuVille::StrCodeDepartementCourt(const String& ACode) {
  if (ACode.size() == 3 && ACode[0] == u'0') return ACode.substr(1);
  return ACode;
}

String TRequetesVisuVille::StrVilleEtDepartement(Cardinal AVille) const {
  const TypeVille* ville = OutilsTables::ContenuSiExiste(*FVilles, AVille);
  if (!ville) return String();
  const TypeDepartement* departement = OutilsTables::ContenuSiExiste(*FDepartements, ville->NumeroDepartement);
  if (!departement) return ville->Libelle;
  return Format(u"%s (%s)", {ville->Libelle, StrCodeDepartementCourt(departement->Code)});
}

void TRequetesVisuVille::RemplirListeVilles(TypeListeTextesNumeros& AListe, bool AAvecDepartement,
                                            bool AAvecAucune) const {
  if (AAvecAucune) AListe.emplace_back(String(RequetesVisu_Ville::RS_VilleVide), 0);
  // The order of the towns' unique index: label (French, case ignored), then département.
  std::vector<std::pair<const TypeVille*, Cardinal>> villes;
  TypeParcoursIndexT<TypeVille> parcours;
  FVilles->DebuterParcours(parcours);
  while (FVilles->ParcoursSuivant(parcours)) villes.emplace_back(&parcours.FArticle->Contenu, parcours.FNumero);
  std::stable_sort(villes.begin(), villes.end(), [](const auto& a, const auto& b) {
    const int c = AnsiCompareText(a.first->Libelle, b.first->Libelle);
    return c != 0 ? c < 0 : a.first->NumeroDepartement < b.first->NumeroDepartement;
  });
  for (const auto& [ville, numero] : villes)
    AListe.emplace_back(AAvecDepartement ? StrVilleEtDepartement(numero) : ville->Libelle, numero);
}

}  // namespace ql
