// Teaching disciplines, each possibly linked to a discipline of the national import.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiDisciplineGEP;

struct TypeDiscipline {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroDisciplineGEP = 0;
  String Libelle;
};
QL_RECORD(TypeDiscipline, Ident, Nom, NumeroDisciplineGEP, Libelle)

class TXiDiscipline_Base : public TXiClientServeur<TypeDiscipline> {
  QL_CLASS(TXiDiscipline_Base, TXiClientServeur<TypeDiscipline>)

 public:
  explicit TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP);
  void DeclarerReferences() override;
  Cardinal ChercherParNom(const String& ANom);

 protected:
  TXiDisciplineGEP* FDisciplinesGEP;
  TIndexComparaison<TypeDiscipline>* IndexNom;             // U (Nom)
  TIndexComparaison<TypeDiscipline>* IndexDisciplineGEP;   // N (NumeroDisciplineGEP)
  TIndexComparaison<TypeDiscipline>* IndexLibelle;         // N (Libelle)
  TIndexComparaison<TypeDiscipline>* IndexLibelleNom;      // N (Libelle, Nom)
};

class TXiDiscipline : public TXiDiscipline_Base {
  QL_CLASS(TXiDiscipline, TXiDiscipline_Base)

 public:
  using TXiDiscipline_Base::TXiDiscipline_Base;
  void InitialiserArticle(TypeDiscipline& AContenu) override;

  Cardinal ChercherDisciplineSansNom() { return ChercherParNom(String()); }
  std::vector<Cardinal> ListeParDisciplineGEP(Cardinal ADisciplineGEP);
  String NomDiscipline(Cardinal ANumero) const;
  String LibelleDiscipline(Cardinal ANumero) const;
};

}  // namespace ql
