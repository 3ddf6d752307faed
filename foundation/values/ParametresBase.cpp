#include "foundation/values/ParametresBase.h"

#include <algorithm>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreDomaine.h"
#include "foundation/values/ParametreInt64.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreReal.h"
#include "foundation/values/ParametreString.h"

namespace ql {

// ---- TPublisherParametresBase ----

TypeChemin TPublisherParametresBase::EvenementParametreBase(TClass classe,
                                                            TypeOperation operation,
                                                            const String& nomParametre) {
  TypeChemin chemin{cEvtParamBase, classe ? classe->ClassName() : String()};
  if (operation != TypeOperation::cNotifGenerique)
    chemin.emplace_back(Type_PublishSubscribeStd::TexteOperation(operation));
  if (!nomParametre.empty()) chemin.push_back(nomParametre);
  return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* parametres,
                                                     TypeOperation operation, void* argument,
                                                     const String& nomParametre) {
  const TypeChemin chemin =
      EvenementParametreBase(parametres ? parametres->ClassType() : nullptr, operation,
                             nomParametre);
  Notifier(TypeCheminEvenement(chemin), argument);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(
    bool abonner, TClass classe, TypeOperation operation, const String& nomParametre,
    const TypeCallbackNotification& callback) {
  const TypeChemin chemin = EvenementParametreBase(classe, operation, nomParametre);
  return abonner ? Abonner(TypeCheminEvenement(chemin), callback)
                 : Desabonner(TypeCheminEvenement(chemin), callback);
}

// ---- TParametresBase ----

TParametresBase::TParametresBase() : TObjetInterfacable(false) {}

void TParametresBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  TVerrouMetaInfo verrou;
  DeclarerMetaInfos();
}

void TParametresBase::DeclarerMetaInfos() {
  TParametreBooleen::MetaInfoClasse();
  TParametreInteger::MetaInfoClasse();
  TParametreCardinal::MetaInfoClasse();
  TParametreString::MetaInfoClasse();
  TParametreReal::MetaInfoClasse();
  TParametreDateTime::MetaInfoClasse();
  TParametreInt64::MetaInfoClasse();
  TParametreDomaine::MetaInfoClasse();
}

void TParametresBase::DebuterModification() {
  if (FPersistance) FPersistance->DebuterModification();
}

void TParametresBase::EnregistrerModification(Integer identifiant,
                                              const TableauParametres& parametres,
                                              Integer nombre, bool forcer) {
  if (!FPersistance) return;
  const std::size_t n =
      nombre < 0 ? 0 : std::min(parametres.size(), static_cast<std::size_t>(nombre));
  if (n == parametres.size()) {
    FPersistance->EnregistrerModification(identifiant, parametres, forcer);
  } else {
    const TableauParametres debut(parametres.begin(), parametres.begin() + n);
    FPersistance->EnregistrerModification(identifiant, debut, forcer);
  }
}

bool TParametresBase::EnregistrementInutile() {
  return FPersistance ? FPersistance->EnregistrementInutile() : true;
}

void TParametresBase::EmettreOrdre(Integer identifiant, const TableauParametres& parametres, void* argument,
                                   const String& nomParametre) {
  if (!EnregistrementInutile())
    EnregistrerModification(identifiant, parametres, static_cast<Integer>(parametres.size()));
  Publier(argument, nomParametre);
}

void TParametresBase::Publier(void* argument, const String& nomParametre) {
  if (FPublisher)
    FPublisher->NotifierParametreBase(this, TypeOperation::cNotifApresModification, argument,
                                      nomParametre);
}

namespace {
template <typename P, typename V>
IPtr<ICustomParametre> Nouveau(const String& nom, const V& valeur) {
  return IPtr<ICustomParametre>(Construire<P>(nom, valeur));
}
}  // namespace

IPtr<ICustomParametre> TParametresBase::CreerParametreBooleen(bool valeur, const String& nom) {
  return Nouveau<TParametreBooleen>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreInteger(Integer valeur, const String& nom) {
  return Nouveau<TParametreInteger>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreCardinal(Cardinal valeur,
                                                               const String& nom) {
  return Nouveau<TParametreCardinal>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreString(const String& valeur,
                                                             const String& nom) {
  return Nouveau<TParametreString>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreReal(Double valeur, const String& nom) {
  return Nouveau<TParametreReal>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreDateTime(TDateTime valeur,
                                                               const String& nom) {
  return Nouveau<TParametreDateTime>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreInt64(Int64 valeur, const String& nom) {
  return Nouveau<TParametreInt64>(nom, valeur);
}
IPtr<ICustomParametre> TParametresBase::CreerParametreDomaine(const TypeDomaine& valeur,
                                                              const String& nom) {
  return Nouveau<TParametreDomaine>(nom, valeur);
}

void TParametresBase::AjouterParametre(TableauParametres& parametres, ICustomParametre* parametre,
                                       Integer& nombre) {
  if (nombre < 0) nombre = 0;
  if (static_cast<std::size_t>(nombre) >= parametres.size())
    parametres.resize(static_cast<std::size_t>(nombre) + 10);
  parametres[static_cast<std::size_t>(nombre)] = parametre;
  ++nombre;
}

}  // namespace ql
