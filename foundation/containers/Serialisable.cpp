#include "foundation/containers/Serialisable.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreDuree.h"
#include "foundation/values/ParametreInt64.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreInterface.h"
#include "foundation/values/ParametreObject.h"
#include "foundation/values/ParametreReal.h"
#include "foundation/values/ParametreSingle.h"
#include "foundation/values/ParametreString.h"
#include "foundation/serialization/FormatSerialisation.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

// ---- TInstanciateurParametres ----

TInstanciateurParametres::~TInstanciateurParametres() {
  FInstanciateurs.clear();
  FNoms.clear();
}

ICustomParametres TInstanciateurParametres::InstancierParametres() {
  ICustomParametres resultat(FInstanciateurs.size());
  for (std::size_t i = 0; i < FInstanciateurs.size(); ++i)
    if (FInstanciateurs[i]) FInstanciateurs[i]->Instancier(FNoms[i], resultat[i]);
  return resultat;
}

void TInstanciateurParametres::AjouterParametre(const String& nom,
                                                IInstanciateurParametre* instanciateur) {
  FNoms.reserve(FNoms.size() + 1);
  FInstanciateurs.reserve(FInstanciateurs.size() + 1);
  FNoms.push_back(nom);
  FInstanciateurs.emplace_back(instanciateur);
}

// ---- TSerializable ----

TSerializable::~TSerializable() = default;

void TSerializable::AfterConstruction() {
  TObjetSerialisable::AfterConstruction();
  try {
    const TVerrouMetaInfo verrou;
    const IPtr<IMetaInfoClasse> metaInfo = GetMetaInfoClasse(GetClasseSerialisable());
    IPtr<IInstanciateurParametres> instanciateur;
    if (metaInfo && Supports<IInstanciateurParametres>(metaInfo.get(), instanciateur))
      FParametres = instanciateur->InstancierParametres();
  } catch (...) {
    // Construire cannot free an object whose construction throws; nothing refers to it yet.
    TObject::Free(this);
    throw;
  }
}

void TSerializable::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  for (const IPtr<ICustomParametre>& p : FParametres) format->Serialiser(p.get(), formateur);
}

void TSerializable::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  for (const IPtr<ICustomParametre>& p : FParametres) format->Deserialiser(p.get(), formateur);
}

IPtr<IMetaInfoClasse> TSerializable::GetMetaInfoClasse(TClasseObjetSerialisable classe) {
  IPtr<IMetaInfoClasse> metaInfo = TObjetSerialisable::GetMetaInfoClasse(classe);
  if (!metaInfo) return metaInfo;
  // Two threads must not both declare the class.
  const TVerrouMetaInfo verrou;
  IPtr<IInstanciateurParametres> existant;
  if (Supports<IInstanciateurParametres>(metaInfo.get(), existant)) return metaInfo;
  TInstanciateurParametres* nouveau = Construire<TInstanciateurParametres>();
  const IPtr<IInstanciateurParametres> instanciateur(nouveau);
  // Declared before being attached: a class whose declaration fails stays undeclared, and the
  // next creation reports the same error instead of using a partial list.
  DeclarerTypesParametres();
  DeclarerParametres(classe, instanciateur.get());
  metaInfo->Etendre(IInstanciateurParametres::IID, nouveau);
  return metaInfo;
}

IPtr<IMetaInfoClasse> TSerializable::GetMetaInfoClasse() {
  return GetMetaInfoClasse(GetClasseSerialisable());
}

void TSerializable::DeclarerTypesParametres() {
  TParametreCardinal::MetaInfoClasse();
  TParametreInteger::MetaInfoClasse();
  TParametreInt64::MetaInfoClasse();
  TParametreBooleen::MetaInfoClasse();
  TParametreSingle::MetaInfoClasse();
  TParametreReal::MetaInfoClasse();
  TParametreDuree::MetaInfoClasse();
  TParametreString::MetaInfoClasse();
  TParametreDateTime::MetaInfoClasse();
  TParametreObject::MetaInfoClasse();
  TParametreInterface::MetaInfoClasse();
}

namespace {

IMetaInfoClasse* ClasseParametreDe(IMetaInfo* metaInfo) {
  IPtr<IAvecClasseParametre> avec;
  if (!metaInfo || !Supports<IAvecClasseParametre>(metaInfo, avec)) return nullptr;
  return avec->GetMetaInfoClasseParametre();
}

}  // namespace

void TSerializable::DeclarerParametres(TClasseObjetSerialisable classe,
                                       IInstanciateurParametres* instanciateur) {
  if (!classe || !instanciateur) return;
  const TListeProprietesPubliees proprietes(classe->Classe, nullptr);
  for (Integer i = 0; i < proprietes.Count(); ++i) {
    TProprietePubliee* propriete = proprietes.Items(i);
    IMetaInfoClasse* classeParametre = nullptr;
    if (propriete->GetType() == TTypeKind::tkClass) {
      // The nearest ancestor whose metadata names a parameter class.
      for (IPtr<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(propriete->GetClasse());
           m && !classeParametre; m = m->GetParent())
        classeParametre = ClasseParametreDe(m.get());
    } else if (propriete->GetType() == TTypeKind::tkInterface) {
      classeParametre = ClasseParametreDe(TSingletonMetaInfo::GetMetaInfoParNom(u"IINTERFACE").get());
    } else {
      classeParametre =
          ClasseParametreDe(TSingletonMetaInfo::GetMetaInfoParNom(propriete->GetNomDuType()).get());
    }
    IPtr<IInstanciateurParametre> instanciateurParametre;
    if (!classeParametre ||
        !Supports<IInstanciateurParametre>(classeParametre, instanciateurParametre))
      throw Exception(Format(u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.",
                             {propriete->GetNomDuType()}));
    instanciateur->AjouterParametre(propriete->GetLibelle(), instanciateurParametre.get());
  }
}

TCustomTracable* TSerializable::ObjetTrace() {
  if (!FTrace) FTrace = CreerPossede<TCustomTracable>();
  return FTrace.get();
}

String TSerializable::TracerAttributs(TCustomTraceur* traceur) { return String(); }

String TSerializable::TracerElements(bool complet, TCustomTraceur* traceur) {
  if (!GetTracable()) return String();
  String resultat;
  for (const IPtr<ICustomParametre>& p : FParametres) {
    IPtr<ITracable> tracable;
    if (p && Supports<ITracable>(p.get(), tracable)) resultat += tracable->Tracer(complet, traceur);
  }
  return resultat;
}

String TSerializable::Tracer(bool complet, TCustomTraceur* traceur) {
  if (!GetTracable()) return String();
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerDebutParagraphe(u"classe", ClassName());
  t->SetIndentation(t->GetIndentation() + 1);
  resultat += TracerAttributs(t);
  resultat += TracerElements(complet, t);
  t->SetIndentation(t->GetIndentation() - 1);
  resultat += t->TracerFinParagraphe(u"classe");
  return resultat;
}

String TSerializable::DescriptionTrace() {
  return GetTracable() ? Tracer(false, nullptr) : String();
}

template <typename P>
P* TSerializable::Parametre(Integer index) {
  if (index < 0 || index >= static_cast<Integer>(FParametres.size()))
    throw EListError(Format(SIndiceListeHorsLimites, {index}));
  auto* p = dynamic_cast<P*>(FParametres[static_cast<std::size_t>(index)].get());
  if (!p) throw EInvalidCast(STranstypageIncorrect);
  return p;
}

Cardinal TSerializable::GetParametreCardinal(Integer index) {
  return Parametre<TParametreCardinal>(index)->GetValeur();
}
void TSerializable::SetParametreCardinal(Integer index, Cardinal valeur) {
  Parametre<TParametreCardinal>(index)->SetValeur(valeur);
}
bool TSerializable::GetParametreBooleen(Integer index) {
  return Parametre<TParametreBooleen>(index)->GetValeur();
}
void TSerializable::SetParametreBooleen(Integer index, bool valeur) {
  Parametre<TParametreBooleen>(index)->SetValeur(valeur);
}
String TSerializable::GetParametreString(Integer index) {
  return Parametre<TParametreString>(index)->GetValeur();
}
void TSerializable::SetParametreString(Integer index, const String& valeur) {
  Parametre<TParametreString>(index)->SetValeur(valeur);
}
IPtr<IInterface> TSerializable::GetParametreInterface(Integer index) {
  return Parametre<TParametreInterface>(index)->GetValeur();
}
void TSerializable::SetParametreInterface(Integer index, const IPtr<IInterface>& valeur) {
  Parametre<TParametreInterface>(index)->SetValeur(valeur);
}

}  // namespace ql
