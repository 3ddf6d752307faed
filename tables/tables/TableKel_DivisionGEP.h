// Divisions of the national import, one per (flag, name) within a base establishment.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiContrat;
class TXiEtablissementBase;
class TXiProfesseurGEP;

struct TypeDivisionGEP {
  Cardinal Ident = 0;
  String Nom;
  Cardinal Effectif = 0;
  ByteBool Partie;
  Cardinal NumeroProfPrincipal = 0;
  ByteBool Traite;
  String ANFF;
  Cardinal NumeroEtablissementBase = 0;
  Cardinal NumeroContrat = 0;
};
QL_RECORD(TypeDivisionGEP, Ident, Nom, Effectif, Partie, NumeroProfPrincipal, Traite, ANFF, NumeroEtablissementBase,
          NumeroContrat)

class TXiDivisionGEP_Base : public TXiClientServeur<TypeDivisionGEP> {
  QL_CLASS(TXiDivisionGEP_Base, TXiClientServeur<TypeDivisionGEP>)

 public:
  TXiDivisionGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase, TXiProfesseurGEP* AProfesseurs);
  void DeclarerReferences() override;

  // The first division with that flag and name, whatever its establishment; 0 when none.
  Cardinal ChercherParPartieNom(const String& ANom, bool APartie);

 protected:
  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
  TXiProfesseurGEP* FProfesseurs;
  TIndexComparaison<TypeDivisionGEP>* IndexEtablissementPartieNom;  // U (NumeroEtablissementBase, Partie, Nom)
  TIndexComparaison<TypeDivisionGEP>* IndexPartieNom;               // N (Partie, Nom)
  TIndexComparaison<TypeDivisionGEP>* IndexContrat;                 // N (NumeroContrat)
  TIndexComparaison<TypeDivisionGEP>* IndexProfPrincipal;           // N (NumeroProfPrincipal)
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
  QL_CLASS(TXiDivisionGEP, TXiDivisionGEP_Base)

 public:
  using TXiDivisionGEP_Base::TXiDivisionGEP_Base;
  void InitialiserArticle(TypeDivisionGEP& AContenu) override;

  std::vector<Cardinal> ListeParContrat(Cardinal AContrat);
  std::vector<Cardinal> ListeParProfPrincipal(Cardinal AProfesseur);
};

}  // namespace ql
