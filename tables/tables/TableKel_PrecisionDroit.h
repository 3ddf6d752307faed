// Precisions of two user rights (weekly room booking, course deletion): a right narrowed to a
// course or a room for a user group, a user, a teacher profile or a teacher.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_PrecisionDroit.h"

namespace ql {

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

struct TypePrecisionDroitPour {
  TypeGenrePrecisionDroitPour Genre{};
  Cardinal NumeroPour = 0;  // in the table of its kind
};
QL_RECORD(TypePrecisionDroitPour, Genre, NumeroPour)

struct TypePrecisionDroitSur {
  TypeGenrePrecisionDroitSur Genre{};
  Cardinal NumeroSur = 0;  // in the table of its kind
};
QL_RECORD(TypePrecisionDroitSur, Genre, NumeroSur)

struct TypePrecisionDroit {
  Cardinal Ident = 0;
  TypeGenrePrecisionDroit Genre{};
  TypePrecisionDroitPour Pour;
  TypePrecisionDroitSur Sur;
};
QL_RECORD(TypePrecisionDroit, Ident, Genre, Pour, Sur)

class TXiPrecisionDroit_Base : public TXiClientServeur<TypePrecisionDroit> {
  QL_CLASS(TXiPrecisionDroit_Base, TXiClientServeur<TypePrecisionDroit>)

 public:
  TXiPrecisionDroit_Base(TXiAutorisationProfesseur* AProfils, TXiCopieGroupeUtilisateur* AGroupesUtilisateur,
                         TXiCopieUtilisateur* AUtilisateurs, TXiCours* ACours, TXiProfesseur* AProfesseurs,
                         TXiSalle* ASalles);
  void DeclarerReferences() override;

 protected:
  TXiAutorisationProfesseur* FProfils;
  TXiCopieGroupeUtilisateur* FGroupesUtilisateur;
  TXiCopieUtilisateur* FUtilisateurs;
  TXiCours* FCours;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  using TIndex = TIndexComparaison<TypePrecisionDroit>;
  TIndex* IndexSurPour;    // U (Sur.Genre, Sur.NumeroSur, Pour.Genre, Pour.NumeroPour, Genre)
  TIndex* IndexPourGenre;  // N (Pour.Genre, Pour.NumeroPour, Genre, Sur.Genre, Sur.NumeroSur)
  TIndex* IndexGenrePour;  // N (Genre, Pour.Genre, Pour.NumeroPour, Sur.Genre, Sur.NumeroSur)
};

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
  QL_CLASS(TXiPrecisionDroit, TXiPrecisionDroit_Base)

 public:
  using TXiPrecisionDroit_Base::TXiPrecisionDroit_Base;

  // By right, then object.
  std::vector<Cardinal> ListeParPourGenrePourNumeroPour(Cardinal APour, TypeGenrePrecisionDroitPour AGenre);
  // By holder, then right.
  std::vector<Cardinal> ListeParSurGenreSurNumeroSur(Cardinal ASur, TypeGenrePrecisionDroitSur AGenre);
};

}  // namespace ql
