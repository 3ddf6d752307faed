// The compositions of a forecast course: one line per kind of course (duration, fortnightly,
// split), held by value in the record. The storage's length is the capacity; positions may be
// negative (counted from the end) and are checked.
#pragma once

#include <vector>

#include "foundation/values/Duree.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeCompositionCoursPrev {
  Cardinal NombreCours = 0;
  TypeDuree DureeCours;
  ByteBool Quinzaine;
  ByteBool Dedoublement;

  // Same duration (tolerant equality), same fortnight and split flags; the count is not compared.
  bool EstDeMemeGenre(const TypeCompositionCoursPrev& AAutre) const;
};
QL_RECORD(TypeCompositionCoursPrev, NombreCours, DureeCours, Quinzaine, Dedoublement)

struct TypeListeCompositionCoursPrev {
  struct TIterateurFwd {
    std::vector<TypeCompositionCoursPrev> FItems;
    Integer FLimIndex = 0;
    Integer FIndexCourant = 0;

    bool MoveNext() const { return FIndexCourant != FLimIndex; }
    TypeCompositionCoursPrev GetCurrent() { return FItems[std::size_t(FIndexCourant++)]; }
  };

  Integer FCount = 0;
  std::vector<TypeCompositionCoursPrev> FItems;

  TIterateurFwd GetEnumerator() const { return TIterateurFwd{FItems, FCount, 0}; }
  // 8 up to a count of 7, then the count and a half.
  static Integer CapaciteSuivante(Integer ACount) { return ACount <= 7 ? 8 : ACount + ACount / 2; }

  void Ajouter(const TypeCompositionCoursPrev& AValeur);
  void AjouterValeurs(const std::vector<TypeCompositionCoursPrev>& AValeurs);
  void AffecterTableau(const std::vector<TypeCompositionCoursPrev>& AValeurs);
  // Count 0, storage kept.
  void Vider();
  // Count 0, storage released.
  void Liberer();
  // Raises ERangeError "Erreur de vérification d'étendue" outside the list.
  const TypeCompositionCoursPrev& GetItem(Integer APosition) const;
  void SetItem(Integer APosition, const TypeCompositionCoursPrev& AValeur);
  void SetCapacite(Integer ACapacite);
  Integer Count() const { return FCount; }
  std::vector<TypeCompositionCoursPrev> EnTableau() const;

 private:
  std::size_t PositionValide(Integer APosition) const;
};
QL_RECORD(TypeListeCompositionCoursPrev, FCount, FItems)

}  // namespace ql
