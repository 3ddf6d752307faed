// Connections to the web spaces counted per day of a month and per month.
#pragma once

#include <array>
#include <utility>

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_GenreEspace.h"

namespace ql {

class TXiStatsUtilisateurInternet;
class TParametresAnnee;

class TRequetesStatsUtilisateurInternet : public TRequetesXi {
  QL_CLASS(TRequetesStatsUtilisateurInternet, TRequetesXi)

 public:
  TRequetesStatsUtilisateurInternet(TXiStatsUtilisateurInternet* AStats, TParametresAnnee* AParametresAnnee)
      : FStats(AStats), FParametresAnnee(AParametresAnnee) {}

  // Counter d - 1: the users of the space who connected on day d of the month (1 to 12; all 0
  // for another month).
  void GetConnexionsParJour(TypeGenreEspace AEspace, Integer AMois, std::array<Integer, 31>& AConnexions) const;
  // Per month: connection days (with AJours) or connected users, then days div users (0 without
  // users).
  void GetConnexionsParMois(TypeGenreEspace AEspace, bool AJours,
                            std::array<std::pair<Integer, Integer>, 12>& AConnexions) const;

 private:
  TXiStatsUtilisateurInternet* FStats;
  TParametresAnnee* FParametresAnnee;
};

}  // namespace ql
