// For each resource and kind of event, the date and time at which its timetable was last
// changed or refreshed, week by week.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

enum class TypeGenreModificationRessource : Byte { gmrDaz, gmrDazActualise };
QL_ENUM(TypeGenreModificationRessource, gmrDaz, gmrDazActualise)

struct TypeModificationRessource {
  Cardinal Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx{};
  Cardinal NumeroRessource = 0;
  TypeGenreModificationRessource GenreModification{};
  TypeDatesParSemaine DatesModification{};  // weeks 1 to 52; 0 when none
};
QL_RECORD(TypeModificationRessource, Ident, GenreRessourceEx, NumeroRessource, GenreModification, DatesModification)

class TXiModificationRessource_Base : public TXiClientServeur<TypeModificationRessource> {
  QL_CLASS(TXiModificationRessource_Base, TXiClientServeur<TypeModificationRessource>)

 public:
  // The tables are reached through the base's association by kind.
  TXiModificationRessource_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                TXiResponsable* AResponsables, TXiSalle* ASalles);
  void DeclarerReferences() override;

 protected:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSalle* FSalles;
  // U (GenreRessourceEx, NumeroRessource, GenreModification)
  TIndexComparaison<TypeModificationRessource>* IndexRessourceGenreModification;
};

class TXiModificationRessource : public TXiModificationRessource_Base {
  QL_CLASS(TXiModificationRessource, TXiModificationRessource_Base)

 public:
  using TXiModificationRessource_Base::TXiModificationRessource_Base;

  Cardinal ChercherParGenreRessourceExRessourceGenreModification(TypeGenreRessourceEx AGenre, Cardinal ARessource,
                                                                 TypeGenreModificationRessource AGenreModification);
  // By kind of event.
  std::vector<Cardinal> ListeParGenreRessourceExRessource(Cardinal ARessource, TypeGenreRessourceEx AGenre);

  // Pupils, guardians, staff and invalid kinds give Professeur.
  static TypeGenreRessource GenreRessourceDeGenreEx(TypeGenreRessourceEx AGenre);
  // A value beyond Salle gives InvalideEx.
  static TypeGenreRessourceEx GenreExDeGenreRessource(TypeGenreRessource AGenre);
};

}  // namespace ql
