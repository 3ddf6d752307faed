// The converters of one reading of an old base file, by name: they turn values stored under an
// old numbering into the current one, and some run a last step once the whole file is read.
#pragma once

#include <map>
#include <unordered_map>

#include "foundation/core/ListeString.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct ITranslateurCardinal : virtual IInterface {
  QL_INTERFACE(ITranslateurCardinal, "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}")
  virtual void AjouterTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur) = 0;
  virtual Cardinal Translater(Cardinal ancienneValeur) = 0;
};

// A converter's last step, run after the whole file has been read.
struct IConvertisseurPostLecture : virtual IInterface {
  QL_INTERFACE(IConvertisseurPostLecture, "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}")
  virtual void TraiterPostLecture() = 0;
};

// Maps old 32-bit values to new ones. Owned by its dictionary: it does not free itself.
class TTranslateurCardinal : public TObjetInterfacable, public ITranslateurCardinal {
  QL_CLASS(TTranslateurCardinal, TObjetInterfacable)

 public:
  TTranslateurCardinal() : TObjetInterfacable(false) {}

  // Raises EListError "Doublons non autorisés" when the old value is already mapped.
  void AjouterTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur) override;
  // Adds the pair or replaces the new value of an old value already mapped.
  void ModifierTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur);
  // 0 for 0 (no record stays no record) and for an old value never mapped.
  Cardinal Translater(Cardinal ancienneValeur) override;

 private:
  std::unordered_map<Cardinal, Cardinal> FTranslations;
};

class TDictionnaireConvertisseurs : public TObject {
  QL_CLASS(TDictionnaireConvertisseurs, TObject)

 public:
  // The converter registered under the name, or nil.
  TObject* Get(const String& nom) const;
  // Takes ownership of the converter. Raises EListError "Doublons non autorisés" when the name
  // is already registered (the converter is then freed).
  void AjouterTranslateur(const String& nom, Possede<TObject> translateur);
  void AjouterTranslateurCardinal(const String& nom);
  // The named converter must exist (EListError "Elément introuvable"); a converter without
  // ITranslateurCardinal ignores the translation.
  void AjouterTranslation(const String& nom, Cardinal ancienneValeur, Cardinal nouvelleValeur);
  // The named converter must exist (EListError "Elément introuvable"); 0 from a converter
  // without ITranslateurCardinal.
  Cardinal Translater(const String& nom, Cardinal ancienneValeur) const;
  // Runs the last step of the converters that asked for it, in order of registration; one
  // converter's failure does not stop the others.
  void TraiterPostLecture();

  const TypeListeString& ListeConvertisseursPostLecture() const {
    return FListeConvertisseursPostLecture;
  }

 private:
  TObject* Existant(const String& nom) const;

  std::map<String, Possede<TObject>> FConvertisseurs;
  TypeListeString FListeConvertisseursPostLecture;
};

}  // namespace ql
