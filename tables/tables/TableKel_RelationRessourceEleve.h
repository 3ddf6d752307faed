// Memberships of pupils in classes, groups and class parts, each from one date to another (both
// included). Every question is asked over a period [D, F]: a membership overlaps it when it
// starts on or before F and ends on or after D.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationRessourceEleve {
  Cardinal Ident = 0;
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;  // in the table of its kind
  Cardinal NumeroEleve = 0;
  TDateTime DateDebut;
  TDateTime DateFin;  // DateSansFin for a membership without end
};
QL_RECORD(TypeRelationRessourceEleve, Ident, GenreRessource, NumeroRessource, NumeroEleve, DateDebut, DateFin)

class TXiRelationRessourceEleve_Base : public TXiClientServeur<TypeRelationRessourceEleve> {
  QL_CLASS(TXiRelationRessourceEleve_Base, TXiClientServeur<TypeRelationRessourceEleve>)

 public:
  // The end of a membership without end (2^63).
  static constexpr double DateSansFin = 9223372036854775808.0;

  TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                 TXiPartieDeClasse* AParties);
  void DeclarerReferences() override;

  Cardinal ChercherParGenreRessourceRessourceEleveDateFin(TypeGenreRessource AGenre, Cardinal ARessource,
                                                          Cardinal AEleve, TDateTime ADateFin);

 protected:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  using TIndex = TIndexComparaison<TypeRelationRessourceEleve>;
  TIndex* IndexRessourceEleveFin;   // U (GenreRessource, NumeroRessource, NumeroEleve, DateFin)
  TIndex* IndexEleveRessourceFin;   // N (NumeroEleve, GenreRessource, NumeroRessource, DateFin)
  TIndex* IndexGenreEleve;          // N (GenreRessource, NumeroEleve)
  TIndex* IndexRessourceFinEleve;   // N (GenreRessource, NumeroRessource, DateFin, NumeroEleve)
  TIndex* IndexEleveFinRessource;   // N (NumeroEleve, GenreRessource, DateFin, NumeroRessource)
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  QL_CLASS(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)

 public:
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
  // A class membership without end.
  void InitialiserArticle(TypeRelationRessourceEleve& AContenu) override;

  // By end date, then pupil.
  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // By kind, end date, resource.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // By end date.
  std::vector<Cardinal> ListeParEleveGenreRessourceRessource(Cardinal AEleve, TypeGenreRessource AGenre,
                                                             Cardinal ARessource);
  std::vector<Cardinal> ListeParGenreRessourceEleve(TypeGenreRessource AGenre, Cardinal AEleve);
  Cardinal PremiereRelationParGenreRessourceEleve(TypeGenreRessource AGenre, Cardinal AEleve);

  // The pupil's memberships of that kind overlapping the period, by end date then resource.
  std::vector<Cardinal> SelectionParEleveGenreRessource(Cardinal AEleve, TypeGenreRessource AGenre, TDateTime ADebut,
                                                        TDateTime AFin);
  std::vector<Cardinal> ListeParEleveGenreRessourceSurPeriode(TypeGenreRessource AGenre, Cardinal AEleve,
                                                              TDateTime ADebut, TDateTime AFin);
  // The resources of that kind the pupil belongs to at some date of the period.
  TypeEnsembleCardinal SelectionParEleveGenreRessourceDateFin(TypeGenreRessource AGenre, Cardinal AEleve,
                                                              TDateTime ADebut, TDateTime AFin);
  TypeEnsembleCardinal RessourcesDeEleveALaDate(TypeGenreRessource AGenre, Cardinal AEleve, TDateTime ADate) {
    return SelectionParEleveGenreRessourceDateFin(AGenre, AEleve, ADate, ADate);
  }
  // The pupils of the resource at some date of the period.
  TypeEnsembleCardinal ElevesDeRessourceSurPeriode(Cardinal ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                                   TDateTime AFin);
  // Every pupil ever a member.
  TypeEnsembleCardinal ElevesDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) {
    return ElevesDeRessourceSurPeriode(ARessource, AGenre, TDateTime(0), TDateTime(DateSansFin));
  }
  std::vector<Cardinal> ListeParGenreRessourceSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin);
  Integer NombreRelationsSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) {
    return Integer(ListeParGenreRessourceSurPeriode(AGenre, ADebut, AFin).size());
  }
  std::vector<Cardinal> ListeParRessourceSurPeriode(TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut,
                                                    TDateTime AFin);
  // By end date.
  std::vector<Cardinal> ListeRelationsSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                                 TDateTime ADebut, TDateTime AFin);
  // The overlapping membership that ends last; 0 when none.
  Cardinal DerniereRelationSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                      TDateTime ADebut, TDateTime AFin);
  bool ExisteRelationSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut,
                                TDateTime AFin);
  // The memberships of that kind that start after they end.
  std::vector<Cardinal> SelectionParGenreRessource(TypeGenreRessource AGenre);

 private:
  static bool Chevauche(const TypeRelationRessourceEleve& ARelation, TDateTime ADebut, TDateTime AFin) {
    return ARelation.DateDebut.Valeur <= AFin.Valeur && ARelation.DateFin.Valeur >= ADebut.Valeur;
  }
  // Walks the entries of the first two key fields from end date ADebut on; AGarder(number,
  // record) for each overlapping one.
  template <typename F>
  void ParcourirDepuisDebut(TIndex* AIndex, const TypeRelationRessourceEleve& ACle, TDateTime ADebut, TDateTime AFin,
                            F&& AGarder);
};

}  // namespace ql
