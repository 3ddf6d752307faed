#include "queries/data/Requetes_Alternance.h"

#include <algorithm>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

std::vector<Cardinal> TRequetesAlternance::AlternancesDuDomaine(const TypeDomaine& ADomaine,
                                                                Cardinal ACalendrier) const {
  // The alternations are a few dozen records: one walk, then the index's order by code.
  std::vector<std::pair<String, Cardinal>> trouvees;
  TypeParcoursIndexT<TypeAlternance> parcours;
  FAlternances->DebuterParcours(parcours);
  while (FAlternances->ParcoursSuivant(parcours)) {
    const TypeAlternance& a = parcours.FArticle->Contenu;
    if (a.DomaineAlternance == ADomaine && FRelations->NombreParAlternanceCalendrier(parcours.FNumero, ACalendrier) > 0)
      trouvees.emplace_back(a.Code, parcours.FNumero);
  }
  std::stable_sort(trouvees.begin(), trouvees.end(),
                   [](const auto& x, const auto& y) { return AnsiCompareText(x.first, y.first) < 0; });
  std::vector<Cardinal> numeros;
  for (const auto& t : trouvees) numeros.push_back(t.second);
  return numeros;
}

Cardinal TRequetesAlternance::GetNumerateurDeDomaine(const TypeDomaine& ADomaine, Cardinal ACalendrier) const {
  const TypeChoixFrequencePlace hebdomadaire{TypeFrequencePlace::H};
  for (Cardinal n : AlternancesDuDomaine(ADomaine, ACalendrier)) {
    const TypeAlternance* a = OutilsTables::ContenuSiExiste(*FAlternances, n);
    if (a && a->ChoixFrequence == hebdomadaire) return a->Numerateur;
  }
  return 0;
}

Cardinal TRequetesAlternance::GetAlternanceDuCours(const TypeCours& ACours) const {
  const Cardinal predefinie = FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide);
  if (!(ACours.DomainePotentiel == TypeDomaine::Plein()) && ACours.Periode != TypeGenrePeriode::SemaineAB)
    return predefinie;
  TypeChoixFrequencePlace voulues;
  const bool place = ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
  if (place || ACours.Periode == TypeGenrePeriode::SemaineAB) {
    voulues.Include(ACours.Periode == TypeGenrePeriode::SemaineA   ? TypeFrequencePlace::QZ1
                    : ACours.Periode == TypeGenrePeriode::SemaineB ? TypeFrequencePlace::QZ2
                                                                   : TypeFrequencePlace::H);
  } else {
    const bool q = ACours.Periode == TypeGenrePeriode::SemaineQ;
    if (ACours.Periode == TypeGenrePeriode::SemaineA || (q && ACours.ChoixSemaine.Contains(TypeSemaineFrequence::S1)))
      voulues.Include(TypeFrequencePlace::QZ1);
    if (ACours.Periode == TypeGenrePeriode::SemaineB || (q && ACours.ChoixSemaine.Contains(TypeSemaineFrequence::S2)))
      voulues.Include(TypeFrequencePlace::QZ2);
  }
  const auto compter = [](const TypeChoixFrequencePlace& AChoix) {
    Integer n = 0;
    for (Byte f = 0; f < 3; ++f) n += AChoix.Contains(TypeFrequencePlace(f)) ? 1 : 0;
    return n;
  };
  Cardinal meilleure = 0;
  Integer communesMeilleure = 0, tailleMeilleure = 0;
  for (Cardinal n : AlternancesDuDomaine(ACours.DomainePotentiel, ACours.NumeroCalendrier)) {
    const TypeAlternance* a = OutilsTables::ContenuSiExiste(*FAlternances, n);
    if (!a) continue;
    if (a->ChoixFrequence == voulues) return n;
    TypeChoixFrequencePlace communes;
    for (Byte f = 0; f < 3; ++f)
      if (a->ChoixFrequence.Contains(TypeFrequencePlace(f)) && voulues.Contains(TypeFrequencePlace(f)))
        communes.Include(TypeFrequencePlace(f));
    const Integer c = compter(communes), t = compter(a->ChoixFrequence);
    if (c == 0) continue;
    if (c > communesMeilleure || (c == communesMeilleure && t < tailleMeilleure)) {
      meilleure = n;
      communesMeilleure = c;
      tailleMeilleure = t;
    }
  }
  return meilleure != 0 ? meilleure : predefinie;
}

}  // namespace ql
