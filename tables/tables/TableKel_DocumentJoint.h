// Attached documents: a stored file or a web address, owned by a teacher, published under a
// label that is unique among the teacher's documents.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_NatureLienExterne.h"

namespace ql {

class TXiFichierExterne;
class TXiProfesseur;

struct TypeDocumentJoint {
  Cardinal Ident = 0;
  TypeLienExterne LienExterne;
  Cardinal NumeroProfesseur = 0;
};
QL_RECORD(TypeDocumentJoint, Ident, LienExterne, NumeroProfesseur)

class TXiDocumentJoint_Base : public TXiClientServeur<TypeDocumentJoint> {
  QL_CLASS(TXiDocumentJoint_Base, TXiClientServeur<TypeDocumentJoint>)

 public:
  TXiDocumentJoint_Base(TXiFichierExterne* AFichiersExternes, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

  // The name of the teacher's folder of attached files: the teacher's identifier and a path
  // separator. EExceptionArticleInexistant when the teacher does not exist.
  String RepertoireDuProfesseur(Cardinal AProfesseur) const;

  TXiFichierExterne* FFichiersExternes;
  TXiProfesseur* FProfesseurs;

 protected:
  TIndexComparaison<TypeDocumentJoint>* IndexProfesseurLibelle;  // U (NumeroProfesseur, LienExterne.LibellePublie)
  TIndexComparaison<TypeDocumentJoint>* IndexFichierExterne;     // N (LienExterne.NumeroFichierExterne)
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
  QL_CLASS(TXiDocumentJoint, TXiDocumentJoint_Base)

 public:
  using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

  // By published label.
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur) {
    return OutilsTables::ListePar(IndexProfesseurLibelle, &TypeDocumentJoint::NumeroProfesseur, AProfesseur);
  }
  static bool EstFichier(const TypeDocumentJoint& ADocument) { return TypeLienExterne::EstFichier(ADocument.LienExterne); }
  static bool EstURL(const TypeDocumentJoint& ADocument) { return TypeLienExterne::EstURL(ADocument.LienExterne); }
};

}  // namespace ql
