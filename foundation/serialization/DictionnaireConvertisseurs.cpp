#include "foundation/serialization/DictionnaireConvertisseurs.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {
template <typename I>
IPtr<I> InterfaceDe(TObject* objet) {
  return QueryAs<I>(dynamic_cast<IInterface*>(objet));
}
}  // namespace

void TTranslateurCardinal::AjouterTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur) {
  if (!FTranslations.emplace(ancienneValeur, nouvelleValeur).second)
    throw EListError(SDoublonsNonAutorises);
}

void TTranslateurCardinal::ModifierTranslation(Cardinal ancienneValeur, Cardinal nouvelleValeur) {
  FTranslations[ancienneValeur] = nouvelleValeur;
}

Cardinal TTranslateurCardinal::Translater(Cardinal ancienneValeur) {
  if (ancienneValeur == 0) return 0;
  const auto it = FTranslations.find(ancienneValeur);
  return it == FTranslations.end() ? 0 : it->second;
}

TObject* TDictionnaireConvertisseurs::Get(const String& nom) const {
  const auto it = FConvertisseurs.find(nom);
  return it == FConvertisseurs.end() ? nullptr : it->second.get();
}

TObject* TDictionnaireConvertisseurs::Existant(const String& nom) const {
  const auto it = FConvertisseurs.find(nom);
  if (it == FConvertisseurs.end()) throw EListError(SElementIntrouvable);
  return it->second.get();
}

void TDictionnaireConvertisseurs::AjouterTranslateur(const String& nom,
                                                     Possede<TObject> translateur) {
  if (FConvertisseurs.count(nom)) throw EListError(SDoublonsNonAutorises);
  TObject* const objet = translateur.get();
  FConvertisseurs.emplace(nom, std::move(translateur));
  if (InterfaceDe<IConvertisseurPostLecture>(objet)) FListeConvertisseursPostLecture.Ajouter(nom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& nom) {
  AjouterTranslateur(nom, CreerPossede<TTranslateurCardinal>());
}

void TDictionnaireConvertisseurs::AjouterTranslation(const String& nom, Cardinal ancienneValeur,
                                                     Cardinal nouvelleValeur) {
  if (auto t = InterfaceDe<ITranslateurCardinal>(Existant(nom)))
    t->AjouterTranslation(ancienneValeur, nouvelleValeur);
}

Cardinal TDictionnaireConvertisseurs::Translater(const String& nom, Cardinal ancienneValeur) const {
  if (auto t = InterfaceDe<ITranslateurCardinal>(Existant(nom)))
    return t->Translater(ancienneValeur);
  return 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture() {
  // Iterates over a shared copy: a step that registers further converters does not disturb it.
  for (const String& nom : FListeConvertisseursPostLecture) {
    try {
      if (auto c = InterfaceDe<IConvertisseurPostLecture>(Get(nom))) c->TraiterPostLecture();
    } catch (...) {
      // A failing last step must not keep the other converters from finishing the reading.
    }
  }
}

}  // namespace ql
