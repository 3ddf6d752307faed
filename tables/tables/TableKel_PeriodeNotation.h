// Grading periods: the six predefined periods (three trimesters, two semesters, the year), the
// explanatory ones and the user's. The predefined periods' dates come from the year parameters
// at each call; the periods registered by the initial-records manager are protected.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationPeriodeNotation.h"
#include "tables/types/Type_PeriodeDeNotation.h"

namespace ql {

class TParametresAnnee;

struct TypePeriodeNotation {
  Cardinal Ident = 0;
  TypeOrigineCreationPeriodeNotation OrigineCreation{};
  String Libelle;
  String Abreviation;
  TypePeriodeDeNotation InfosPeriodeNotation;
  ByteBool Modifiable;
  TDateTime DateDebut;
  TDateTime DateFin;
};
QL_RECORD(TypePeriodeNotation, Ident, OrigineCreation, Libelle, Abreviation, InfosPeriodeNotation, Modifiable, DateDebut,
          DateFin)

class TXiPeriodeNotation_Base : public TXiClientServeur<TypePeriodeNotation> {
  QL_CLASS(TXiPeriodeNotation_Base, TXiClientServeur<TypePeriodeNotation>)

 public:
  TXiPeriodeNotation_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePeriodeNotation& AContenu) = 0;

  // The initial-records manager's search of a predefined or explanatory period; 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationPeriodeNotation AOrigine);

 protected:
  using TIndex = TIndexComparaison<TypePeriodeNotation>;
  TIndex* IndexLibelle;            // U (Libelle)
  TIndex* IndexNonModifiable;      // N (!Modifiable, Libelle)
  TIndex* IndexInfos;              // N (InfosPeriodeNotation)
  TIndex* IndexOrigine;            // by filter (OrigineCreation)
  TIndex* IndexModifiableLibelle;  // N (Modifiable, Libelle)
};

struct TypeEtatPeriodeNotation {
  TypeEnsembleCardinal PeriodesProtegees;
  TypeEnsembleCardinal PeriodesPredefinies;
  std::array<Cardinal, 6> NumerosPredefinis{};
};

class TXiPeriodeNotation : public TXiAvecEtat<TXiPeriodeNotation_Base, TypeEtatPeriodeNotation> {
  QL_CLASS(TXiPeriodeNotation, TXiPeriodeNotation_Base)

 public:
  static constexpr Integer NombrePeriodesPredefinies = 6;

  explicit TXiPeriodeNotation(TParametresAnnee* AParametresAnnee) : FParametresAnnee(AParametresAnnee) {}
  bool EstModifiable(Cardinal ANumero) override { return !EtatPropre().PeriodesProtegees.Contient(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EtatPropre().PeriodesProtegees.Contient(ANumero); }
  // The records and the protected periods go; the predefined ones stay registered.
  void Vider() override;
  void InitialiserArticle(TypePeriodeNotation& AContenu) override;
  // Origins 1 to 9 enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypePeriodeNotation& AContenu) override;

  void ProtegerPeriode(Cardinal ANumero);
  void DeclarerPeriodePredefinie(Cardinal ANumero);
  // K is taken modulo 128; a kind above 5 then raises ERangeError.
  void AffecterPeriodePredefinie(Cardinal ANumero, Integer AGenre);

  Cardinal ChercherParLibelle(const String& ALibelle);
  // The first period of the index on the rhythm with exactly those infos; 0 when none.
  Cardinal ChercherParInfos(const TypePeriodeDeNotation& AInfos);
  Cardinal NumeroPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const;
  std::vector<Cardinal> NumerosPeriodesPredefinies(std::initializer_list<TypeGenrePeriodeNotation> AGenres) const;
  // pnUtilisateur when N is not registered.
  TypeGenrePeriodeNotation GenrePeriodePredefinie(Cardinal ANumero) const;
  bool EstPeriodePredefinie(Cardinal ANumero) const {
    return GenrePeriodePredefinie(ANumero) != TypeGenrePeriodeNotation::pnUtilisateur;
  }
  bool EstPeriodeUtilisateur(Cardinal ANumero) const { return ArticleExiste(ANumero) && !EstPeriodePredefinie(ANumero); }
  // From the rhythm of a registered predefined period; pnAnnuelle otherwise.
  TypeGenrePeriodeNotation GenrePeriodeSelonInfos(Cardinal ANumero) const;
  TypeGenreNotation GenreNotation(Cardinal ANumero) const;
  String LibellePeriode(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypePeriodeNotation::Libelle); }
  // A predefined origin's dates come from the year parameters; 0 when N is no period.
  TDateTime DateDebut(Cardinal ANumero) const;
  TDateTime DateFin(Cardinal ANumero) const;
  // K is taken modulo 128; 0 for a kind above 5.
  TDateTime DateDebutPeriodePredefinie(Integer AGenre) const;
  TDateTime DateFinPeriodePredefinie(Integer AGenre) const;
  // 0 and the predefined periods become the first trimester (they share its coefficients).
  void PeriodeParDefaut(Cardinal& ANumero) const;
  Cardinal PremierePeriodeDuGenreNotation(TypeGenreNotation AGenre) const;
  // Ascending numbers.
  std::vector<Cardinal> ListePeriodesNonPredefinies();
  std::vector<Cardinal> ListePeriodesPredefiniesDuGenreNotation(TypeGenreNotation AGenre);

  TParametresAnnee* FParametresAnnee;
};

}  // namespace ql
