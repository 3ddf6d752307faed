#include "queries/data/Requetes_StatsUtilisateurInternet.h"

#include "tables/tables/TableKel_StatsUtilisateurInternet.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesStatsUtilisateurInternet::GetConnexionsParJour(TypeGenreEspace AEspace, Integer AMois,
                                                             std::array<Integer, 31>& AConnexions) const {
  AConnexions.fill(0);
  if (AMois < 1 || AMois > 12) return;
  for (Cardinal n : FStats->ListeParEspace(AEspace)) {
    const TypeStatsUtilisateurInternet* s = OutilsTables::ContenuSiExiste(*FStats, n);
    if (!s) continue;
    for (Integer jour = 1; jour <= 31; ++jour)
      if (s->Connexion.EstJourDansDomaine(AMois, jour)) ++AConnexions[std::size_t(jour - 1)];
  }
}

void TRequetesStatsUtilisateurInternet::GetConnexionsParMois(
    TypeGenreEspace AEspace, bool AJours, std::array<std::pair<Integer, Integer>, 12>& AConnexions) const {
  std::array<Integer, 12> jours{}, utilisateurs{};
  for (Cardinal n : FStats->ListeParEspace(AEspace)) {
    const TypeStatsUtilisateurInternet* s = OutilsTables::ContenuSiExiste(*FStats, n);
    if (!s) continue;
    for (Integer mois = 1; mois <= 12; ++mois) {
      Integer j = 0;
      for (Integer jour = 1; jour <= 31; ++jour) j += s->Connexion.EstJourDansDomaine(mois, jour) ? 1 : 0;
      jours[std::size_t(mois - 1)] += j;
      utilisateurs[std::size_t(mois - 1)] += j > 0 ? 1 : 0;
    }
  }
  for (std::size_t m = 0; m < 12; ++m)
    AConnexions[m] = {AJours ? jours[m] : utilisateurs[m], utilisateurs[m] == 0 ? 0 : jours[m] / utilisateurs[m]};
}

}  // namespace ql
