// Internship offers: a company offers places of a kind of internship on a subject.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEntreprise;
class TXiSujetDeStage;
class TXiTypeDeStage;

struct TypeOffreDeStage {
  Cardinal Ident = 0;
  Cardinal NumeroEntreprise = 0;
  Cardinal NumeroTypeDeStage = 0;
  Cardinal NumeroSujetDeStage = 0;
  String SujetDetaille;
  String Commentaire;
  Integer Nombre = 0;
};
QL_RECORD(TypeOffreDeStage, Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage, SujetDetaille, Commentaire,
          Nombre)

class TXiOffreDeStage_Base : public TXiClientServeur<TypeOffreDeStage> {
  QL_CLASS(TXiOffreDeStage_Base, TXiClientServeur<TypeOffreDeStage>)

 public:
  TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets, TXiTypeDeStage* ATypes);
  void DeclarerReferences() override;

  // Grouped by company.
  std::vector<Cardinal> ListeParTypeDeStage(Cardinal AType);

 protected:
  TXiEntreprise* FEntreprises;
  TXiSujetDeStage* FSujets;
  TXiTypeDeStage* FTypes;
  using TIndex = TIndexComparaison<TypeOffreDeStage>;
  TIndex* IndexEntrepriseType;  // N (NumeroEntreprise, NumeroTypeDeStage)
  TIndex* IndexTypeEntreprise;  // N (NumeroTypeDeStage, NumeroEntreprise)
  TIndex* IndexSujet;           // N (NumeroSujetDeStage)
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
  QL_CLASS(TXiOffreDeStage, TXiOffreDeStage_Base)

 public:
  using TXiOffreDeStage_Base::TXiOffreDeStage_Base;

  // Grouped by kind.
  std::vector<Cardinal> ListeParEntreprise(Cardinal AEntreprise);
  std::vector<Cardinal> ListeParSujetDeStage(Cardinal ASujet);
};

}  // namespace ql
