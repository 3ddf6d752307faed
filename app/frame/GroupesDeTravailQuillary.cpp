#include "app/frame/GroupesDeTravailQuillary.h"

#include "app/display/ContexteMAJArborescence.h"
#include "app/display/OvGroupeDeTravail.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

#include <iterator>

namespace ql {

namespace GroupesDeTravailQuillary {

namespace {
Integer& Genre() {
  static Integer g = 0;
  return g;
}
constexpr const Char* Identifiants[] = {u"DONNEES", u"NOTES", u"BULLETINS", u"RESULTATS", u"CONSEILDECLASSE"};
// Each workspace's caption, short caption and whether it shows. The rights that decide it are
// not answered yet: every workspace a teacher may enter shows; the class council's shows only
// in council mode (a council account does not exist yet).
struct TDeclarationGroupe {
  const Char* Libelle;
  const Char* LibelleCourt;
  bool Visible;
};
constexpr TDeclarationGroupe Declarations[] = {{u"Ressources", u"Rsc.", true},
                                               {u"Notes", u"Not.", true},
                                               {u"Bulletins", u"Bul.", true},
                                               {u"Résultats", u"Res.", true},
                                               {u"Conseil De Classe", u"Conseil De Classe", false}};
static_assert(std::size(Declarations) == std::size(Identifiants));

bool& ModeConseil() {
  static bool m = false;
  return m;
}

std::size_t RangGroupe(const TObjetAffichage* AGroupe) {
  for (std::size_t i = 0; i < std::size(Identifiants); ++i)
    if (AGroupe && AGroupe->Identifiant() == Identifiants[i]) return i;
  return std::size(Identifiants);
}
constexpr Integer Codes[] = {1, 3, 4, 5, 13};
Integer& CodeActif() {
  static Integer c = 0;
  return c;
}
}  // namespace

Integer GenreGroupeCourant() { return Genre(); }
void DefinirGenreGroupeCourant(Integer AGenre) { Genre() = AGenre; }
Integer CodeGroupeActif() { return CodeActif(); }
bool ModeConseilDeClasse() { return ModeConseil(); }
void DefinirModeConseilDeClasse(bool AMode) { ModeConseil() = AMode; }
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
  for (std::size_t i = 0; i < std::size(GroupesDeTravailQuillary::Identifiants); ++i) {
    auto* g = Construire<TOvGroupeDeTravail>(this, String(GroupesDeTravailQuillary::Identifiants[i]));
    const auto& d = GroupesDeTravailQuillary::Declarations[i];
    g->Libelle = d.Libelle;
    g->LibelleCourt = d.LibelleCourt;
    g->Bulle = d.Libelle;
    // Until the first refresh, as a refresh without a base would leave it.
    TSetupObjetAffichage::SetVisible(g, d.Visible || (i + 1 == std::size(GroupesDeTravailQuillary::Declarations) &&
                                                      GroupesDeTravailQuillary::ModeConseilDeClasse()));
    TSetupObjetAffichage::SetActif(g, false);
    g->OnEtat = TEvenementEtatObjetAffichage(this, &TGroupesDeTravailQuillary::EtatGroupeDeTravail);
    g->OnActivation = TEvenementActivationObjetAffichage(this, &TGroupesDeTravailQuillary::OnActiverGroupeDeTravail);
  }
}

void TGroupesDeTravailQuillary::EtatGroupeDeTravail(TObject* AContexte, TObjetAffichage* AObjetAffichage,
                                                    TypeEtatObjetAffichage& AEtat) {
  const std::size_t rang = GroupesDeTravailQuillary::RangGroupe(AObjetAffichage);
  if (rang >= std::size(GroupesDeTravailQuillary::Declarations)) return;
  const auto* contexte = dynamic_cast<const TContexteMAJArborescence*>(AContexte);
  AEtat.Visible = GroupesDeTravailQuillary::Declarations[rang].Visible ||
                  (rang == std::size(GroupesDeTravailQuillary::Declarations) - 1 &&
                   GroupesDeTravailQuillary::ModeConseilDeClasse());
  // Greyed while no base is loaded.
  AEtat.Actif = AEtat.Visible && contexte && contexte->BaseChargee();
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
