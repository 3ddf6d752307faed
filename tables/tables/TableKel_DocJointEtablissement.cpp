#include "tables/tables/TableKel_DocJointEtablissement.h"

#include "tables/tables/TableCP_FichierExterne.h"

namespace ql {

TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiers) : FFichiers(AFichiers) {
  IndexLibellePublie = DeclarerIndex(true, {u"LienExterne.LibellePublie"});
  IndexFichier = DeclarerIndex(false, {u"LienExterne.NumeroFichierExterne"});
}

void TXiDocJointEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeDocJointEtablissement>::DeclarerReferences();
  DeclarerReference(u"LienExterne.NumeroFichierExterne", FFichiers, true);
}

}  // namespace ql
