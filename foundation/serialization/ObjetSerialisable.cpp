#include "foundation/serialization/ObjetSerialisable.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Assert.h"

namespace ql {

// ---- TInfoClasseSerialisable ----

TObjetSerialisable* TInfoClasseSerialisable::Creer(bool liberationAutomatique) const {
  return FCreer ? FCreer(liberationAutomatique) : nullptr;
}

IPtr<IMetaInfoClasse> TInfoClasseSerialisable::GetMetaInfoClasse() const {
  return TObjetSerialisable::GetMetaInfoClasse(this);
}

// ---- TObjetSerialisable ----

TClasseObjetSerialisable TObjetSerialisable::ClasseSerialisable() {
  static const TInfoClasseSerialisable info{ClassInfo(),
                                            detail::CreateurSerialisable<TObjetSerialisable>(),
                                            &TObjetSerialisable::DeclarerMetaInfoClasse};
  return &info;
}

void TObjetSerialisable::DeclarerMetaInfoClasse(TClasseObjetSerialisable classe,
                                                IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  const IPtr<IAvecConteneur> pourInstancier(Construire<TInstanciateurObjetSerialisable>(classe));
  metaInfo->Etendre(IInstanciateur::IID, pourInstancier.get());
  const IPtr<IAvecConteneur> pourSerialisable(
      Construire<TInstanciateurObjetSerialisable>(classe));
  metaInfo->Etendre(IInstanciateurObjetSerialisable::IID, pourSerialisable.get());
}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse(TClasseObjetSerialisable classe) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(classe->Classe);
  if (meta && !Supports<IInstanciateur>(meta.get())) classe->DeclarerMetaInfoClasse(meta.get());
  return meta;
}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
  // A class that forgot QL_OBJET_SERIALISABLE would be declared with its parent's constructor.
  QL_ASSERT(GetClasseSerialisable()->Classe == ClassType());
  return GetMetaInfoClasse(GetClasseSerialisable());
}

void TObjetSerialisable::EcrireMarqueur(IFormatter* formateur) { formateur->EcrireBoolean(false); }

void TObjetSerialisable::LireMarqueur(IFormatter* formateur) {
  ByteBool marqueur;
  formateur->LireBoolean(marqueur);
}

// ---- TInstanciateurObjetSerialisable ----

TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable(TClasseObjetSerialisable classe)
    : TCustomInstanciateur(classe ? classe->Classe : nullptr), FClasseSerialisable(classe) {}

TObject* TInstanciateurObjetSerialisable::Instancier() { return Instancier(false); }

TObjetSerialisable* TInstanciateurObjetSerialisable::Instancier(bool liberationAutomatique) {
  return FClasseSerialisable ? FClasseSerialisable->Creer(liberationAutomatique) : nullptr;
}

}  // namespace ql
