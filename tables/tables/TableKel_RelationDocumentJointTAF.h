// Attached documents of course contents and work to do: a document is attached at most once to
// one element.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreElementCDT.h"

namespace ql {

class TXiContenuDeCours;
class TXiDocumentJoint;
class TXiTravailAFaire;

struct TypeRelationDocumentJointTAF {
  Cardinal Ident = 0;
  Cardinal NumeroDocumentJoint = 0;
  TypeGenreElementCDT GenreElementCDT{};
  Cardinal NumeroElementCDT = 0;
};
QL_RECORD(TypeRelationDocumentJointTAF, Ident, NumeroDocumentJoint, GenreElementCDT, NumeroElementCDT)

class TXiRelationDocumentJointTAF_Base : public TXiClientServeur<TypeRelationDocumentJointTAF> {
  QL_CLASS(TXiRelationDocumentJointTAF_Base, TXiClientServeur<TypeRelationDocumentJointTAF>)

 public:
  // The content and work tables are only kept: the element reference goes by kind.
  TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus, TXiDocumentJoint* ADocuments,
                                   TXiTravailAFaire* ATravaux);
  void DeclarerReferences() override;

  TXiContenuDeCours* FContenus;
  TXiDocumentJoint* FDocuments;
  TXiTravailAFaire* FTravaux;

 protected:
  TIndexComparaison<TypeRelationDocumentJointTAF>* IndexDocumentElement;  // U (document, genre, element)
  TIndexComparaison<TypeRelationDocumentJointTAF>* IndexElement;          // N (genre, element)
};

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
  QL_CLASS(TXiRelationDocumentJointTAF, TXiRelationDocumentJointTAF_Base)

 public:
  using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

  std::vector<Cardinal> ListeParGenreElementCDTElementCDT(Cardinal AElement, TypeGenreElementCDT AGenre);
  std::vector<Cardinal> ListeParContenuDeCours(Cardinal AContenu) {
    return ListeParGenreElementCDTElementCDT(AContenu, TypeGenreElementCDT::tGECDT_ContenuDeCours);
  }
  std::vector<Cardinal> ListeParTravailAFaire(Cardinal ATravail) {
    return ListeParGenreElementCDTElementCDT(ATravail, TypeGenreElementCDT::tGECDT_TravailAFaire);
  }
  // By kind, then element.
  std::vector<Cardinal> ListeParDocumentJoint(Cardinal ADocument);
  // The element's documents, each once, in the order they first appear.
  std::vector<Cardinal> DocumentsJointsDeElement(Cardinal AElement, TypeGenreElementCDT AGenre);
};

}  // namespace ql
