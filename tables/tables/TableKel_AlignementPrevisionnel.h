// Forecast alignments: a subject and a display colour; the subjects they align are the subject
// alignments.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/Graphics.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMatiere;

struct TypeAlignementPrevisionnel {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  TColor Couleur = 0;
};
QL_RECORD(TypeAlignementPrevisionnel, Ident, NumeroMatiere, Couleur)

class TXiAlignementPrevisionnel_Base : public TXiClientServeur<TypeAlignementPrevisionnel> {
  QL_CLASS(TXiAlignementPrevisionnel_Base, TXiClientServeur<TypeAlignementPrevisionnel>)

 public:
  explicit TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres);
  void DeclarerReferences() override;

 protected:
  TXiMatiere* FMatieres;
  TIndexComparaison<TypeAlignementPrevisionnel>* IndexMatiere;  // N (NumeroMatiere)
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  QL_CLASS(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)

 public:
  using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;

  // The value that means no colour, given to a new alignment.
  static constexpr TColor CouleurParDefaut = 0x1FFFFFFF;
  void InitialiserArticle(TypeAlignementPrevisionnel& AContenu) override;
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
};

}  // namespace ql
