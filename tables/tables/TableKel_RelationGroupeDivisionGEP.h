// Links of imported divisions or groups to imported divisions: a division part of a division
// (tgr_ClassePartie), or a group made of divisions (tgr_GroupeComposante).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRelationRessourceGEP.h"

namespace ql {

class TXiDivisionGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeDivisionGEP {
  Cardinal Ident = 0;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP{};
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroDivision = 0;
};
QL_RECORD(TypeRelationGroupeDivisionGEP, Ident, GenreRelationRessourceGEP, NumeroGroupe, NumeroDivision)

class TXiRelationGroupeDivisionGEP_Base : public TXiClientServeur<TypeRelationGroupeDivisionGEP> {
  QL_CLASS(TXiRelationGroupeDivisionGEP_Base, TXiClientServeur<TypeRelationGroupeDivisionGEP>)

 public:
  TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes);
  // NumeroGroupe goes to the divisions or the groups through the base's kinds.
  void DeclarerReferences() override;

 protected:
  using TRGDG = TypeRelationGroupeDivisionGEP;
  TXiDivisionGEP* FDivisions;
  TXiGroupeGEP* FGroupes;
  TIndexComparaison<TRGDG>* IndexGenreGroupeDivision;  // U (GenreRelationRessourceGEP, NumeroGroupe, NumeroDivision)
  TIndexComparaison<TRGDG>* IndexGenreDivisionGroupe;  // N (GenreRelationRessourceGEP, NumeroDivision, NumeroGroupe)
  TIndexComparaison<TRGDG>* IndexDivision;             // N (NumeroDivision)
};

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
  QL_CLASS(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base)

 public:
  using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;

  std::vector<Cardinal> ListeParDivision(Cardinal ADivision);
  std::vector<Cardinal> ListeParGenreRelationRessourceGEPGroupe(Cardinal AGroupe, TypeGenreRelationRessourceGEP AGenre);
  // The divisions (not the links) of which the division AGroupe is a part.
  std::vector<Cardinal> SelectionParGenreRelationRessourceGEPGroupe(Cardinal AGroupe);
};

}  // namespace ql
