// Internship sessions, each of a kind of internship.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiTypeDeStage;

struct TypeSessionDeStage {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroTypeDeStage = 0;
};
QL_RECORD(TypeSessionDeStage, Ident, Libelle, NumeroTypeDeStage)

class TXiSessionDeStage_Base : public TXiClientServeur<TypeSessionDeStage> {
  QL_CLASS(TXiSessionDeStage_Base, TXiClientServeur<TypeSessionDeStage>)

 public:
  explicit TXiSessionDeStage_Base(TXiTypeDeStage* ATypes);
  void DeclarerReferences() override;

 protected:
  TXiTypeDeStage* FTypes;
  using TIndex = TIndexComparaison<TypeSessionDeStage>;
  TIndex* IndexTypeLibelle;  // N (NumeroTypeDeStage, Libelle)
  TIndex* IndexLibelle;      // N (Libelle)
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
  QL_CLASS(TXiSessionDeStage, TXiSessionDeStage_Base)

 public:
  using TXiSessionDeStage_Base::TXiSessionDeStage_Base;

  // The default kind ("En entreprise"), read at the time of the call.
  void InitialiserArticle(TypeSessionDeStage& AContenu) override;

  Cardinal NumeroTypeDeStageParDefaut() const;
  // By label.
  std::vector<Cardinal> ListeParTypeDeStage(Cardinal AType);
  // With ASansCasseNiAccents, only the first session at the label's accent-free form is looked at.
  Cardinal ChercherParTypeDeStageLibelle(Cardinal AType, const String& ALibelle, bool ASansCasseNiAccents);
};

}  // namespace ql
