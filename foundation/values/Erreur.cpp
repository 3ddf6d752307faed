#include "foundation/values/Erreur.h"

#include "foundation/serialization/Formatter.h"

namespace ql {

void TErreur_::AjouterAuResultat(IPtr<IResultat>& resultat, const String& message) {
  if (!resultat) resultat = IPtr<IResultat>(Construire<TErreur>(message));
  resultat->AjouterResultat(this);
}

void TErreur::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TErreur_::Serialiser(formateur, format);
  formateur->EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TErreur_::Deserialiser(formateur, format);
  String message;
  if (formateur->LireString(message) >= 0) FMessage = std::move(message);
}

namespace Erreur {
void Initialiser() {
  TObjetSerialisable::GetMetaInfoClasse(TErreur::ClasseSerialisable());
  TObjetSerialisable::GetMetaInfoClasse(TErreurAnnulation::ClasseSerialisable());
}
}  // namespace Erreur

}  // namespace ql
