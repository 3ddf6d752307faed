// The people convened to a class council: a president at most, pupils, guardians and other
// staff; a person at most once per council.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreConvocationConseil.h"

namespace ql {

class TXiConseilDeClasse;
class TXiEleve;
class TXiPersonnel;
class TXiResponsable;

struct TypeConvocationConseil {
  Cardinal Ident = 0;
  Cardinal NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque{};
  Cardinal NumeroConvoque = 0;  // in the table of its kind
  ByteBool EstObligatoire;
};
QL_RECORD(TypeConvocationConseil, Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire)

class TXiConvocationConseil_Base : public TXiClientServeur<TypeConvocationConseil> {
  QL_CLASS(TXiConvocationConseil_Base, TXiClientServeur<TypeConvocationConseil>)

 public:
  TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiEleve* AEleves, TXiPersonnel* APersonnels,
                             TXiResponsable* AResponsables);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreIndexConseil(const TypeConvocationConseil& AContenu) = 0;

 protected:
  TXiConseilDeClasse* FConseils;
  TXiEleve* FEleves;
  TXiPersonnel* FPersonnels;
  TXiResponsable* FResponsables;
  using TIndex = TIndexComparaison<TypeConvocationConseil>;
  TIndex* IndexConvoqueConseil;  // U (GenreConvoque, NumeroConvoque, NumeroConseil)
  TIndex* IndexConseilGenre;     // by filter (NumeroConseil, GenreConvoque)
};

class TXiConvocationConseil : public TXiConvocationConseil_Base {
  QL_CLASS(TXiConvocationConseil, TXiConvocationConseil_Base)

 public:
  using TXiConvocationConseil_Base::TXiConvocationConseil_Base;

  // Every convocation is indexed; the president as a unique entry, so a council has one at most.
  TypeModeIndexation FiltreIndexConseil(const TypeConvocationConseil& AContenu) override;

  Cardinal ChercherParGenreConvoqueConvoqueConseil(TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                                                   Cardinal AConseil);
  bool ChercherParGenreConvoqueConvoqueConseilBis(TypeGenreConvocationConseil AGenre, Cardinal AConvoque,
                                                  Cardinal AConseil, Cardinal& ANumero);
  // By kind.
  std::vector<Cardinal> ListeParConseil(Cardinal AConseil);
  std::vector<Cardinal> ListeParConseilGenreConvoque(Cardinal AConseil, TypeGenreConvocationConseil AGenre);
  // By council.
  std::vector<Cardinal> ListeParGenreConvoqueConvoque(Cardinal AConvoque, TypeGenreConvocationConseil AGenre);
  // The person's convocations to the councils of the session.
  std::vector<Cardinal> SelectionParGenreConvoqueConvoque(Cardinal ASession, Cardinal AConvoque,
                                                          TypeGenreConvocationConseil AGenre);
};

}  // namespace ql
