#include "engine/base/Type_GestionFichiersExternes.h"

#include "engine/journal/OvPath.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

String TInfosGenreFichierExterne::GetRepertoireRacine() const {
  return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre, true);
}

void TResultatFichierExterne::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TResultat::Serialiser(formateur, format);
  formateur->EcrireByte(FGenreResultat);
  formateur->EcrireString(FPrecision);
}

void TResultatFichierExterne::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TResultat::Deserialiser(formateur, format);
  if (formateur->LireByte(FGenreResultat) < 0) return;
  formateur->LireString(FPrecision);
}

String TResultatFichierExterne::GetMessage() {
  static constexpr StringView messages[] = {
      u"Succès",
      u"Erreur indéterminée",
      u"Le fichier externe n'existe pas dans la base",
      u"Le fichier externe est utilisé par un autre processus",
      u"Le fichier physique est desynchronisé des informations de la base",
      u"Erreur de copie de flux",
      u"L'article n'existe pas dans la base",
      u"Erreur lors de la création des répertoires",
      u"Erreur lors du renommage du fichier physique",
      u"Erreur lors de la suppression du fichier physique",
  };
  const String message(FGenreResultat < std::size(messages) ? messages[FGenreResultat] : messages[ErreurIndeterminee]);
  return FPrecision.empty() ? message : Format(u"%s (%s)", {message, FPrecision});
}

void TResultatFichierExterne::Lever(Byte AGenre, const String& APrecision) {
  const IPtr<IResultat> resultat(Construire<TResultatFichierExterne>(AGenre, APrecision));
  throw EResultat(resultat.get());
}

namespace Type_GestionFichiersExternes {
void Initialiser() { TObjetSerialisable::GetMetaInfoClasse(TResultatFichierExterne::ClasseSerialisable()); }
}  // namespace Type_GestionFichiersExternes

}  // namespace ql
