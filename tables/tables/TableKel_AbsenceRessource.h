// Resource absences: a teacher, group, class, class part or room away over a span of places of
// the time grid, for a motive.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiProfesseur;

struct TypeAbsenceRessource {
  Cardinal Ident = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  Cardinal NumeroMotif = 0;
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;
  String MemoAbsence;
};
QL_RECORD(TypeAbsenceRessource, Ident, PlaceDebut, PlaceFin, NumeroMotif, GenreRessource, NumeroRessource, MemoAbsence)

class TXiAbsenceRessource_Base : public TXiClientServeur<TypeAbsenceRessource> {
  QL_CLASS(TXiAbsenceRessource_Base, TXiClientServeur<TypeAbsenceRessource>)

 public:
  TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs, TXiPartieDeClasse* AParties,
                           TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // The reserved class, teacher and class part cannot be absent.
  void ApresChargement() override;

 protected:
  using TIndex = TIndexComparaison<TypeAbsenceRessource>;
  TXiClasse* FClasses;
  TXiMotifAbsenceRessource* FMotifs;
  TXiPartieDeClasse* FParties;
  TXiProfesseur* FProfesseurs;
  TIndex* IndexRessourceMotifDebut;  // U (GenreRessource, NumeroRessource, NumeroMotif, PlaceDebut)
  TIndex* IndexRessourceDebut;       // N (GenreRessource, NumeroRessource, PlaceDebut, NumeroMotif)
  TIndex* IndexRessourceFin;         // N (GenreRessource, NumeroRessource, PlaceFin)
  TIndex* IndexGenreDebut;           // N (GenreRessource, PlaceDebut)
  TIndex* IndexGenreFin;             // N (GenreRessource, PlaceFin)
  TIndex* IndexMotif;                // N (NumeroMotif)
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  QL_CLASS(TXiAbsenceRessource, TXiAbsenceRessource_Base)

 public:
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;
  void InitialiserArticle(TypeAbsenceRessource& AContenu) override;

  Cardinal ChercherParGenreRessourceRessourceMotifPlaceDebut(TypeGenreRessource AGenre, Cardinal ARessource,
                                                             Cardinal AMotif, Cardinal APlaceDebut);
  // By last place.
  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // By first place, then motive.
  std::vector<Cardinal> ListeParGenreRessourceRessourceBis(Cardinal ARessource, TypeGenreRessource AGenre);
  // By first place.
  std::vector<Cardinal> ListeParGenreRessource(TypeGenreRessource AGenre);
  std::vector<Cardinal> ListeParMotif(Cardinal AMotif);
  // The next four read an absence that must exist (EExceptionArticleInexistant otherwise).
  bool CouvrePlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const;
  bool ChevauchePlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const;
  // Every absence has the motive of the first; false for none.
  bool MemeMotif(const std::vector<Cardinal>& AAbsences) const;
  // A group, class or class part away with a motive whose teachers' status is Accompagnateur.
  bool EstAbsenceAvecAccompagnateur(Cardinal ANumero) const;
  // The resource's absence (walked by last place) that holds APlace; false and 0 when none.
  bool ListeParGenreRessourceRessourceTer(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace,
                                          Cardinal& ANumero);
  // The same among the absences of motive AMotif.
  bool ListeParGenreRessourceRessourceQuater(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif,
                                             Cardinal APlace, Cardinal& ANumero);

 private:
  bool ChercherAbsenceDePlace(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace, const Cardinal* AMotif,
                              Cardinal& ANumero);
};

}  // namespace ql
