// Groups as the national import delivered them, one per name within a base establishment.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiContrat;
class TXiEtablissementBase;

struct TypeGroupeGEP {
  Cardinal Ident = 0;
  String Nom;
  Cardinal Effectif = 0;
  ByteBool Traite;
  String ANFF;
  Cardinal NumeroEtablissementBase = 0;
  Cardinal NumeroContrat = 0;
};
QL_RECORD(TypeGroupeGEP, Ident, Nom, Effectif, Traite, ANFF, NumeroEtablissementBase, NumeroContrat)

class TXiGroupeGEP_Base : public TXiClientServeur<TypeGroupeGEP> {
  QL_CLASS(TXiGroupeGEP_Base, TXiClientServeur<TypeGroupeGEP>)

 public:
  TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase);
  void DeclarerReferences() override;

 protected:
  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
  TIndexComparaison<TypeGroupeGEP>* IndexEtablissementNom;  // U (NumeroEtablissementBase, Nom)
  TIndexComparaison<TypeGroupeGEP>* IndexContrat;           // N (NumeroContrat)
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
  QL_CLASS(TXiGroupeGEP, TXiGroupeGEP_Base)

 public:
  using TXiGroupeGEP_Base::TXiGroupeGEP_Base;
  // The principal establishment and the default contract, read at the time of the call.
  void InitialiserArticle(TypeGroupeGEP& AContenu) override;

  std::vector<Cardinal> ListeParContrat(Cardinal AContrat);
};

}  // namespace ql
