// Documents of the establishment (a URL or a stored file) that news items and events carry.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_NatureLienExterne.h"

namespace ql {

class TXiFichierExterne;

struct TypeDocJointEtablissement {
  Cardinal Ident = 0;
  TypeLienExterne LienExterne;
};
QL_RECORD(TypeDocJointEtablissement, Ident, LienExterne)

class TXiDocJointEtablissement_Base : public TXiClientServeur<TypeDocJointEtablissement> {
  QL_CLASS(TXiDocJointEtablissement_Base, TXiClientServeur<TypeDocJointEtablissement>)

 public:
  explicit TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiers);
  void DeclarerReferences() override;

 protected:
  TXiFichierExterne* FFichiers;
  using TIndex = TIndexComparaison<TypeDocJointEtablissement>;
  TIndex* IndexLibellePublie;  // U (LienExterne.LibellePublie)
  TIndex* IndexFichier;        // N (LienExterne.NumeroFichierExterne)
};

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
  QL_CLASS(TXiDocJointEtablissement, TXiDocJointEtablissement_Base)

 public:
  using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;

  // Put before a new document's name to name its stored file.
  static String PrefixeNomFichier() { return String(); }
};

}  // namespace ql
