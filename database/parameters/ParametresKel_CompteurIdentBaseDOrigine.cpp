#include "database/parameters/ParametresKel_CompteurIdentBaseDOrigine.h"

#include "foundation/containers/Serialisable.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"

namespace ql {

void TCompteurIdentBaseDOrigine::AffecterCompteur(const String& classeTable, Cardinal compteur) {
  if (compteur == 0)
    FCompteurs.erase(classeTable);
  else
    FCompteurs[classeTable] = compteur;
}

Cardinal TCompteurIdentBaseDOrigine::GetCompteur(const String& classeTable) const {
  const auto it = FCompteurs.find(classeTable);
  return it == FCompteurs.end() ? 0 : it->second;
}

const std::map<String, Cardinal>& TCompteurIdentBaseDOrigine::Vider() {
  FCompteurs.clear();
  return FCompteurs;
}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter* f, TClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(f, format);
  EcrireMarqueur(f);
  f->EcrireInteger(Integer(FCompteurs.size()));
  for (const auto& [nom, compteur] : FCompteurs) {
    f->EcrireString(nom);
    f->EcrireCardinal(compteur);
  }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter* f, TClasseFormatSerialisation format) {
  FCompteurs.clear();
  TObjetSerialisable::Deserialiser(f, format);
  LireMarqueur(f);
  Integer nombre = 0;
  if (f->LireInteger(nombre) < 0 || nombre < 0) throw EReadError(SErreurLectureFlux);
  // Each pair takes at least 8 bytes.
  if (TStream* flux = f->GetFlux())
    if (Int64(nombre) * 8 > flux->GetSize() - flux->GetPosition()) throw EReadError(SErreurLectureFlux);
  for (Integer i = 0; i < nombre; ++i) {
    String nom;
    Cardinal compteur = 0;
    if (f->LireString(nom) < 0 || f->LireCardinal(compteur) < 0) throw EReadError(SErreurLectureFlux);
    AffecterCompteur(nom, compteur);
  }
}

namespace ParametresKel_CompteurIdentBaseDOrigine {
void Initialiser() {
  TSerializable::GetMetaInfoClasse(TCompteurIdentBaseDOrigine::ClasseSerialisable());
}
}  // namespace ParametresKel_CompteurIdentBaseDOrigine

}  // namespace ql
