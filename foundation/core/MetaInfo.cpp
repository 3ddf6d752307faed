#include "foundation/core/MetaInfo.h"

#include "foundation/core/ListeMetaInfo.h"

namespace ql {

TMetaInfo::TMetaInfo(const TGUID& guid, bool guidConnu, String nom)
    : TObjetInterfacableExtensible(true), FGuid(guid), FGuidConnu(guidConnu), FNom(std::move(nom)) {}

bool TMetaInfo::Etendre(const TGUID& iid, IAvecConteneur* extension) {
  return TObjetInterfacableExtensible::Etendre(iid, extension);
}

IPtr<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() {
  return TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
}

TMetaInfoClasse::TMetaInfoClasse(String nom, TClass classe, IMetaInfoClasse* parent)
    : TMetaInfo(TGUID{}, false, std::move(nom)), FClasse(classe), FParent(parent) {}

}  // namespace ql
