// Orientation models: saved layouts of the orientation statistics list (position, visibility and
// width of each of its columns), the user's and three predefined ones that cannot be changed.
#pragma once

#include <array>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ColonneStatOrientationClasse.h"
#include "tables/types/Type_GenreTailleColonne.h"
#include "tables/types/Type_OrigineCreationModeleOrientation.h"

namespace ql {

inline constexpr std::size_t NombreColonnesStatOrientation = TypeInfoTrait<TypeColonneStatOrientationClasse>::Nombre;
inline constexpr std::size_t NombreTaillesColonne = TypeInfoTrait<TypeGenreTailleColonne>::Nombre;

// Indexed by column.
using TypeTableauRangColonnesOrientation = std::array<Cardinal, NombreColonnesStatOrientation>;
using TypeTableauVisibliteColonnesOrientation = std::array<ByteBool, NombreColonnesStatOrientation>;
// Indexed by column, then size class.
using TypeTableauLargeurColonnesOrientation =
    std::array<std::array<Integer, NombreTaillesColonne>, NombreColonnesStatOrientation>;

// Column captions of the statistics list and its print, indexed by column.
extern const StringView LibellesColonnesStatOrientation[NombreColonnesStatOrientation];
// The widths of a new model and of the predefined ones.
extern const TypeTableauLargeurColonnesOrientation LargeursColonnesOrientationParDefaut;

struct TypeModeleOrientation {
  Cardinal Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation{};
  String Libelle;  // unique
  TypeTableauRangColonnesOrientation TabRangCol{};
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
QL_RECORD(TypeModeleOrientation, Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)

class TXiModeleOrientation_Base : public TXiClientServeur<TypeModeleOrientation> {
  QL_CLASS(TXiModeleOrientation_Base, TXiClientServeur<TypeModeleOrientation>)

 public:
  TXiModeleOrientation_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeModeleOrientation& AContenu) = 0;

  TIndexComparaison<TypeModeleOrientation>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeModeleOrientation>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiModeleOrientation : public TXiModeleOrientation_Base {
  QL_CLASS(TXiModeleOrientation, TXiModeleOrientation_Base)

 public:
  using TXiModeleOrientation_Base::TXiModeleOrientation_Base;
  // Only existing user models: the predefined ones stay as created.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
  // Every column visible, in its own position, with the default widths.
  void InitialiserArticle(TypeModeleOrientation& AContenu) override;
  // The predefined models (1 to 3) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeModeleOrientation& AContenu) override;
  // The origin of a label of a base written before origins were stored: trimmed, compared
  // without case.
  static TypeOrigineCreationModeleOrientation OrigineCreationDepuisLibelle(StringView ALibelle);
};

}  // namespace ql
