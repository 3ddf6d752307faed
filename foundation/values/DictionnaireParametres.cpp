#include "foundation/values/DictionnaireParametres.h"

#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreDomaine.h"
#include "foundation/values/ParametreInt64.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreReal.h"
#include "foundation/values/ParametreString.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {

template <typename P>
bool Essayer(const TDictionnaireParametres& d, const String& nom,
             typename P::TypeValeur& valeur) {
  ICustomParametre* parametre = d.GetParametre(nom);
  if (!parametre) return false;
  auto* p = dynamic_cast<P*>(parametre);
  if (!p) throw EInvalidCast(STranstypageIncorrect);
  valeur = p->GetValeur();
  return true;
}

template <typename P>
typename P::TypeValeur Obtenir(const TDictionnaireParametres& d, const String& nom) {
  typename P::TypeValeur valeur{};
  if (!Essayer<P>(d, nom, valeur)) {
    EExceptionLectureFichier e;
    const IPtr<IResultat> erreur(Construire<TErreur>(u"Nom de paramètres inconnu"));
    e.AjouterResultatParent(erreur.get());
    throw e;
  }
  return valeur;
}

}  // namespace

void TDictionnaireParametres::AddOrSetValue(const String& nom, ICustomParametre* parametre) {
  FParametres[nom] = parametre;
}

ICustomParametre* TDictionnaireParametres::GetParametre(const String& nom) const {
  const auto it = FParametres.find(nom);
  return it == FParametres.end() ? nullptr : it->second.get();
}

bool TDictionnaireParametres::TryGetBoolean(const String& nom, bool& valeur) const {
  return Essayer<TParametreBooleen>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetInteger(const String& nom, Integer& valeur) const {
  return Essayer<TParametreInteger>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetCardinal(const String& nom, Cardinal& valeur) const {
  return Essayer<TParametreCardinal>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetChaine(const String& nom, String& valeur) const {
  return Essayer<TParametreString>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetReal(const String& nom, Double& valeur) const {
  return Essayer<TParametreReal>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetDateTime(const String& nom, TDateTime& valeur) const {
  return Essayer<TParametreDateTime>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetInt64(const String& nom, Int64& valeur) const {
  return Essayer<TParametreInt64>(*this, nom, valeur);
}
bool TDictionnaireParametres::TryGetDomaine(const String& nom, TypeDomaine& valeur) const {
  return Essayer<TParametreDomaine>(*this, nom, valeur);
}

bool TDictionnaireParametres::GetBoolean(const String& nom) const {
  return Obtenir<TParametreBooleen>(*this, nom);
}
Integer TDictionnaireParametres::GetInteger(const String& nom) const {
  return Obtenir<TParametreInteger>(*this, nom);
}
Cardinal TDictionnaireParametres::GetCardinal(const String& nom) const {
  return Obtenir<TParametreCardinal>(*this, nom);
}
String TDictionnaireParametres::GetChaine(const String& nom) const {
  return Obtenir<TParametreString>(*this, nom);
}
Double TDictionnaireParametres::GetReal(const String& nom) const {
  return Obtenir<TParametreReal>(*this, nom);
}
TDateTime TDictionnaireParametres::GetDateTime(const String& nom) const {
  return Obtenir<TParametreDateTime>(*this, nom);
}
Int64 TDictionnaireParametres::GetInt64(const String& nom) const {
  return Obtenir<TParametreInt64>(*this, nom);
}
TypeDomaine TDictionnaireParametres::GetDomaine(const String& nom) const {
  return Obtenir<TParametreDomaine>(*this, nom);
}

}  // namespace ql
