// The establishment documents attached to agenda events.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiDocJointEtablissement;
class TXiInternetEvenement;

struct TypeInternetRelationEvenementDocJointEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroDocJointEtablissement = 0;
  Cardinal NumeroInternetEvenement = 0;
};
QL_RECORD(TypeInternetRelationEvenementDocJointEtablissement, Ident, NumeroDocJointEtablissement, NumeroInternetEvenement)

class TXiInternetRelationEvenementDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement> {
  QL_CLASS(TXiInternetRelationEvenementDocJointEtablissement_Base,
           TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement>)

 public:
  TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments, TXiInternetEvenement* AElements);
  void DeclarerReferences() override;

 protected:
  TXiDocJointEtablissement* FDocuments;
  TXiInternetEvenement* FElements;
  using TIndex = TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>;
  TIndex* IndexDocument;         // N (NumeroDocJointEtablissement, NumeroInternetEvenement)
  TIndex* IndexElementDocument;  // N (NumeroInternetEvenement, NumeroDocJointEtablissement)
  TIndex* IndexElement;          // N (NumeroInternetEvenement)
};

class TXiInternetRelationEvenementDocJointEtablissement : public TXiInternetRelationEvenementDocJointEtablissement_Base {
  QL_CLASS(TXiInternetRelationEvenementDocJointEtablissement, TXiInternetRelationEvenementDocJointEtablissement_Base)

 public:
  using TXiInternetRelationEvenementDocJointEtablissement_Base::TXiInternetRelationEvenementDocJointEtablissement_Base;

  std::vector<Cardinal> ListeParDocJointEtablissement(Cardinal ADocument);
  std::vector<Cardinal> ListeParInternetEvenement(Cardinal AElement);
};

}  // namespace ql
