// Named parameters looked up by their exact name.
#pragma once

#include <map>

#include "foundation/values/Domaine.h"
#include "foundation/serialization/CustomParametre.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TDictionnaireParametres : public TObject {
  QL_CLASS(TDictionnaireParametres, TObject)

 public:
  // Replaces the parameter registered under the name, if any.
  void AddOrSetValue(const String& nom, ICustomParametre* parametre);
  Integer Count() const { return static_cast<Integer>(FParametres.size()); }
  // Each (name, parameter) in name order.
  template <typename F>
  void PourChaque(F action) const {
    for (const auto& [nom, parametre] : FParametres) action(nom, parametre.get());
  }
  void Echanger(TDictionnaireParametres& autre) { FParametres.swap(autre.FParametres); }

  // Nil when absent.
  ICustomParametre* GetParametre(const String& nom) const;

  // False when absent; the parameter must be of the matching class, else EInvalidCast.
  bool TryGetBoolean(const String& nom, bool& valeur) const;
  bool TryGetInteger(const String& nom, Integer& valeur) const;
  bool TryGetCardinal(const String& nom, Cardinal& valeur) const;
  bool TryGetChaine(const String& nom, String& valeur) const;
  bool TryGetReal(const String& nom, Double& valeur) const;
  bool TryGetDateTime(const String& nom, TDateTime& valeur) const;
  bool TryGetInt64(const String& nom, Int64& valeur) const;
  bool TryGetDomaine(const String& nom, TypeDomaine& valeur) const;

  // When absent: EExceptionLectureFichier carrying the error "Nom de paramètres inconnu".
  bool GetBoolean(const String& nom) const;
  Integer GetInteger(const String& nom) const;
  Cardinal GetCardinal(const String& nom) const;
  String GetChaine(const String& nom) const;
  Double GetReal(const String& nom) const;
  TDateTime GetDateTime(const String& nom) const;
  Int64 GetInt64(const String& nom) const;
  TypeDomaine GetDomaine(const String& nom) const;

 private:
  std::map<String, IPtr<ICustomParametre>> FParametres;
};

}  // namespace ql
