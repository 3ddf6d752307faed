// The timetable publications of a resource (printed, HTML, refreshed HTML), with the date each
// week's timetable was published.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/types/Type_GenrePublication.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiCalendrier;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

struct TypePublication {
  Cardinal Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx{};
  Cardinal NumeroRessource = 0;  // in the table of its kind
  TypeGenrePublication GenrePublication{};
  TypeDatesParSemaine DatesPublication{};
  Cardinal NumeroCalendrier = 0;
};
QL_RECORD(TypePublication, Ident, GenreRessourceEx, NumeroRessource, GenrePublication, DatesPublication,
          NumeroCalendrier)

class TXiPublication_Base : public TXiClientServeur<TypePublication> {
  QL_CLASS(TXiPublication_Base, TXiClientServeur<TypePublication>)

 public:
  TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                      TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                      TXiResponsable* AResponsables, TXiSalle* ASalles);
  void DeclarerReferences() override;

 protected:
  TXiCalendrier* FCalendriers;
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSalle* FSalles;
  using TIndex = TIndexComparaison<TypePublication>;
  TIndex* IndexGenreRessource;  // U (GenrePublication, GenreRessourceEx, NumeroRessource, NumeroCalendrier)
  TIndex* IndexRessource;       // N (NumeroRessource, GenreRessourceEx)
  TIndex* IndexCalendrier;      // N (NumeroCalendrier)
};

class TXiPublication : public TXiPublication_Base {
  QL_CLASS(TXiPublication, TXiPublication_Base)

 public:
  using TXiPublication_Base::TXiPublication_Base;

  std::vector<Cardinal> ListeParCalendrier(Cardinal ACalendrier);
  std::vector<Cardinal> ListeParRessourceGenreRessourceEx(Cardinal ARessource, TypeGenreRessourceEx AGenre);
};

}  // namespace ql
