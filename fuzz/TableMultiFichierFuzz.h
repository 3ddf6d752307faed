// A table file of an old multi-file base as the fuzz targets read it: the base's table file with
// a stream in memory, and the header the formatter of those files makes for the base.
#pragma once

#include <string>

#include "engine/base/NetFichier.h"
#include "engine/journal/FichierReseau.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "fuzz/BaseMonoFichierFuzz.h"

namespace ql::fuzz {

inline constexpr StringView IdentifiantBaseMultiFichier = u"{0B1E57A2-44C1-4F0B-9C3E-7D2A61F0E5B8}";

// The base's table file ".ELE" of "/bases/ECOLE.VER" holding the table, over the bytes given
// (none: an empty stream). The stream is given last: naming the file sets its stream aside.
inline Possede<TNetFichier> FichierTableMultiFichier(TBaseOuverte& o, const std::string& octets) {
  o.Base->SetIdentifiantBase(String(IdentifiantBaseMultiFichier));
  o.Base->OuvrirBaseXi();
  Possede<TNetFichier> fichier(Construire<TNetFichier>(o.Base.get(), u".ELE", ClasseFormatter<TBinaryFormatter>()));
  IPtr<IErreur> erreur;
  fichier->SetChemin(u"/bases/ECOLE.VER", false, erreur);
  if (TNetXi* table = o.Base->ChercherTable(u"ELEVES")) fichier->AjouterDonnee(table);
  auto* flux = Construire<TMemoryStream>();
  flux->Write(octets.data(), static_cast<Int64>(octets.size()));
  flux->SetPosition(0);
  fichier->SetFichierReseau(CreerPossede<TFichierReseau>(flux, ClasseFormatter<TBinaryFormatter>(), true));
  return fichier;
}

// The 316 bytes of the header of a table file with identifier counter, made for the base.
inline std::string EnteteTableCompteur() {
  TBaseOuverte o;
  Possede<TNetFichier> fichier = FichierTableMultiFichier(o, {});
  const IPtr<INetFormatter> formatter(TVerFormatterXiCompteur::ClasseNetFormatter()->CreerSurFichier(fichier.get()));
  const TypeEnteteNetXiMultiFichier entete = dynamic_cast<TVerFormatterXiCompteur*>(formatter.get())->FabriquerEntete();
  return std::string(reinterpret_cast<const char*>(&entete), sizeof entete);
}

}  // namespace ql::fuzz
