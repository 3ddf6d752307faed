// Classes that no longer exist in the base but are named by history lines.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiNiveau;

struct TypeClasseHistorique {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroNiveau = 0;
};
QL_RECORD(TypeClasseHistorique, Ident, Nom, NumeroNiveau)

class TXiClasseHistorique_Base : public TXiClientServeur<TypeClasseHistorique> {
  QL_CLASS(TXiClasseHistorique_Base, TXiClientServeur<TypeClasseHistorique>)

 public:
  explicit TXiClasseHistorique_Base(TXiNiveau* ANiveaux);
  void DeclarerReferences() override;

 protected:
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeClasseHistorique>* IndexNom;     // U (Nom)
  TIndexComparaison<TypeClasseHistorique>* IndexNiveau;  // N (NumeroNiveau)
};

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  QL_CLASS(TXiClasseHistorique, TXiClasseHistorique_Base)

 public:
  using TXiClasseHistorique_Base::TXiClasseHistorique_Base;

  Cardinal ChercherParNom(const String& ANom);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  // With ATolerant, the first class at the name folded to ASCII when its name equals ANom
  // ignoring case and accents; otherwise the class of exactly that name.
  Cardinal SelectionParNom(const String& ANom, bool ATolerant);
};

}  // namespace ql
