#include "app/frame/GroupesDeTravailQuillary.h"

#include "app/display/OvGroupeDeTravail.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace GroupesDeTravailQuillary {

namespace {
Integer& Genre() {
  static Integer g = 0;
  return g;
}
constexpr const Char* Identifiants[] = {u"DONNEES", u"NOTES", u"BULLETINS", u"RESULTATS", u"CONSEILDECLASSE"};
constexpr Integer Codes[] = {1, 3, 4, 5, 13};
Integer& CodeActif() {
  static Integer c = 0;
  return c;
}
}  // namespace

Integer GenreGroupeCourant() { return Genre(); }
void DefinirGenreGroupeCourant(Integer AGenre) { Genre() = AGenre; }
Integer CodeGroupeActif() { return CodeActif(); }
void DefinirCodeGroupeActif(Integer ACode) { CodeActif() = ACode; }

Integer CodeGroupe(StringView AIdentifiant) {
  for (std::size_t i = 0; i < std::size(Identifiants); ++i)
    if (AIdentifiant == Identifiants[i]) return Codes[i];
  return 0;
}

String NomFichierAffiche(StringView AFichier) {
  const String nom = ExtractFileName(AFichier);
  if (!SameText(ExtractFileExt(nom), u".vqx")) return nom;
  const std::size_t tiret = nom.rfind(u" - ");
  if (tiret == String::npos || tiret == 0) return nom;
  return nom.substr(0, tiret) + u".vqx";
}

}  // namespace GroupesDeTravailQuillary

void TGroupesDeTravailQuillary::Init() {
  TOvGroupesDeTravail::Init();
  for (const Char* id : GroupesDeTravailQuillary::Identifiants) {
    auto* g = Construire<TOvGroupeDeTravail>(this, String(id));
    g->OnActivation = TEvenementActivationObjetAffichage(this, &TGroupesDeTravailQuillary::OnActiverGroupeDeTravail);
  }
}

void TGroupesDeTravailQuillary::OnActiverGroupeDeTravail(TObjetAffichage* AObjetAffichage,
                                                         bool AFromUserInterface, bool) {
  if (!AFromUserInterface || !AObjetAffichage) return;
  Integer genre = 0;
  for (const Char* id : GroupesDeTravailQuillary::Identifiants) {
    if (AObjetAffichage->Identifiant() == id) {
      GroupesDeTravailQuillary::DefinirGenreGroupeCourant(genre);
      GroupesDeTravailQuillary::DefinirCodeGroupeActif(GroupesDeTravailQuillary::CodeGroupe(id));
      return;
    }
    ++genre;
  }
}

}  // namespace ql
