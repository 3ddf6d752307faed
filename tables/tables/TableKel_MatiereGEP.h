// Subjects brought in by the national import, per establishment of the base.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEtablissementBase;

struct TypeMatiereGEP {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Libelle;
  String LibelleLong;
  ByteBool ETP;
  ByteBool Traite;
  Cardinal NumeroEtablissementBase = 0;
};
QL_RECORD(TypeMatiereGEP, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, NumeroEtablissementBase)

class TXiMatiereGEP_Base : public TXiClientServeur<TypeMatiereGEP> {
  QL_CLASS(TXiMatiereGEP_Base, TXiClientServeur<TypeMatiereGEP>)

 public:
  explicit TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissementsBase);
  void DeclarerReferences() override;
  Cardinal ChercherParEtablissementBaseCode(Cardinal AEtablissementBase, const String& ACode);
  Cardinal ChercherParEtablissementBaseMatricule(Cardinal AEtablissementBase, const String& AMatricule);

 protected:
  TXiEtablissementBase* FEtablissementsBase;
  TIndexComparaison<TypeMatiereGEP>* IndexEtablissementCode;       // U (NumeroEtablissementBase, Code)
  TIndexComparaison<TypeMatiereGEP>* IndexEtablissementMatricule;  // U (NumeroEtablissementBase, Matricule)
  TIndexComparaison<TypeMatiereGEP>* IndexLibelleLong;             // N (LibelleLong)
  TIndexComparaison<TypeMatiereGEP>* IndexLibelle;                 // N (Libelle)
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
  QL_CLASS(TXiMatiereGEP, TXiMatiereGEP_Base)

 public:
  using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

  // A new subject belongs to the base's principal establishment.
  void InitialiserArticle(TypeMatiereGEP& AContenu) override;
};

}  // namespace ql
