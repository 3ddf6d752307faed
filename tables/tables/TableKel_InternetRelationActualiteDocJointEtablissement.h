// The establishment documents attached to news items.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiDocJointEtablissement;
class TXiInternetInfosDiverses;

struct TypeInternetRelationActualiteDocJointEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroDocJointEtablissement = 0;
  Cardinal NumeroInternetActualite = 0;
};
QL_RECORD(TypeInternetRelationActualiteDocJointEtablissement, Ident, NumeroDocJointEtablissement, NumeroInternetActualite)

class TXiInternetRelationActualiteDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement> {
  QL_CLASS(TXiInternetRelationActualiteDocJointEtablissement_Base,
           TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement>)

 public:
  TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments, TXiInternetInfosDiverses* AElements);
  void DeclarerReferences() override;

 protected:
  TXiDocJointEtablissement* FDocuments;
  TXiInternetInfosDiverses* FElements;
  using TIndex = TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>;
  TIndex* IndexDocument;         // N (NumeroDocJointEtablissement, NumeroInternetActualite)
  TIndex* IndexElementDocument;  // N (NumeroInternetActualite, NumeroDocJointEtablissement)
  TIndex* IndexElement;          // N (NumeroInternetActualite)
};

class TXiInternetRelationActualiteDocJointEtablissement : public TXiInternetRelationActualiteDocJointEtablissement_Base {
  QL_CLASS(TXiInternetRelationActualiteDocJointEtablissement, TXiInternetRelationActualiteDocJointEtablissement_Base)

 public:
  using TXiInternetRelationActualiteDocJointEtablissement_Base::TXiInternetRelationActualiteDocJointEtablissement_Base;

  std::vector<Cardinal> ListeParDocJointEtablissement(Cardinal ADocument);
  std::vector<Cardinal> ListeParInternetActualite(Cardinal AElement);
};

}  // namespace ql
