// The days on which a user of a web space connected, month by month.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/types/Type_GenreEspace.h"

namespace ql {

class TXiEleve;
class TXiInspecteurPedagogique;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

// One day set per month (element 0 for January).
struct TypeTableauFixeDeDomaineJour {
  std::array<TypeDomaineJours, 12> FValeurs{};

  // The empty set outside 0..11.
  TypeDomaineJours GetValeur(Integer AIndice) const;
  // Nothing outside 0..11.
  void SetValeur(Integer AIndice, const TypeDomaineJours& AValeur);
  // For a month 1 to 12; false for any other month or a day the sets cannot hold.
  bool EstJourDansDomaine(Integer AMois, Integer AJour) const;
};
QL_RECORD(TypeTableauFixeDeDomaineJour, FValeurs)

struct TypeStatsUtilisateurInternet {
  Cardinal Ident = 0;
  TypeGenreEspace Espace{};
  Cardinal NumeroUtilisateur = 0;  // in the table of the space's kind
  Cardinal RangUtilisateur = 0;
  TypeTableauFixeDeDomaineJour Connexion;
};
QL_RECORD(TypeStatsUtilisateurInternet, Ident, Espace, NumeroUtilisateur, RangUtilisateur, Connexion)

class TXiStatsUtilisateurInternet_Base : public TXiClientServeur<TypeStatsUtilisateurInternet> {
  QL_CLASS(TXiStatsUtilisateurInternet_Base, TXiClientServeur<TypeStatsUtilisateurInternet>)

 public:
  TXiStatsUtilisateurInternet_Base(TXiEleve* AEleves, TXiInspecteurPedagogique* AInspecteurs,
                                   TXiMaitreDeStage* AMaitres, TXiPersonnel* APersonnels,
                                   TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables);
  void DeclarerReferences() override;

 protected:
  TXiEleve* FEleves;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiMaitreDeStage* FMaitres;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  using TIndex = TIndexComparaison<TypeStatsUtilisateurInternet>;
  TIndex* IndexEspaceUtilisateur;  // U (Espace, NumeroUtilisateur, RangUtilisateur)
  TIndex* IndexEspace;             // N (Espace)
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
  QL_CLASS(TXiStatsUtilisateurInternet, TXiStatsUtilisateurInternet_Base)

 public:
  using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;

  std::vector<Cardinal> ListeParEspace(TypeGenreEspace AEspace);
  Integer NombreParEspace(TypeGenreEspace AEspace);
  // In number order: every rank of the user in the space.
  std::vector<Cardinal> ListeParEspaceUtilisateur(TypeGenreEspace AEspace, Cardinal AUtilisateur);
};

}  // namespace ql
