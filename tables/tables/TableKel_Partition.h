// Partitions: the ways a class is divided (halves, thirds, girls and boys, by subject,
// personalised support); their pieces are class parts.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreGenerationAutomatiquePartie.h"

namespace ql {

class TXiClasse;

struct TypePartition {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroClasse = 0;
  Integer CouleurParties = 0;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique{};
  ByteBool Gaev;
};
QL_RECORD(TypePartition, Ident, Nom, NumeroClasse, CouleurParties, GenerationAutomatique, Gaev)

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
  QL_CLASS(TXiPartition_Base, TXiClientServeur<TypePartition>)

 public:
  explicit TXiPartition_Base(TXiClasse* AClasses);
  void DeclarerReferences() override;
  // From then on no partition may belong to the reserved empty class.
  void ApresChargement() override;

 protected:
  TXiClasse* FClasses;
  TIndexComparaison<TypePartition>* IndexClasseNom;               // U (NumeroClasse, Nom)
  TIndexComparaison<TypePartition>* IndexGenerationAutomatique;   // N (GenerationAutomatique)
};

class TXiPartition : public TXiPartition_Base {
  QL_CLASS(TXiPartition, TXiPartition_Base)

 public:
  using TXiPartition_Base::TXiPartition_Base;
  // The class is the reserved empty one: a creator must give a real class.
  void InitialiserArticle(TypePartition& AContenu) override;

  // In name order.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  Cardinal NumeroClasse(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypePartition::NumeroClasse); }
  bool Gaev(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypePartition::Gaev)); }
};

}  // namespace ql
