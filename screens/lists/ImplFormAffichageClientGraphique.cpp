#include "screens/lists/ImplFormAffichageClientGraphique.h"

#include "app/display/EcnAffichage.h"
#include "app/display/GroupeDeTravail.h"
#include "app/display/I_MoteurAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvAffichage.h"

namespace ql {

namespace ImplFormAffichageClientGraphique {

namespace {
TOvCompositionAffichage* Composition() {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  return moteur ? moteur->GetComposition() : nullptr;
}
}  // namespace

TOvAffichage* AffichageCourant() {
  TOvCompositionAffichage* c = Composition();
  return c ? c->AffichageCourant() : nullptr;
}

void ActualiserListesAffichage(bool APrincipale, bool ASecondaire) {
  if (TOvCompositionAffichage* c = Composition()) c->RafraichirAffichage(APrincipale, ASecondaire);
}

void MettreAJourDisposition() {
  if (TOvCompositionAffichage* c = Composition()) c->Disposer();
}

TypeGenreListe GetGenreListePrincipale() {
  TOvCompositionAffichage* c = Composition();
  if (!c) return TypeGenreListe::GL_Aucune;
  // The composition answers the primary list's kind, else the kind its display declares.
  const Byte genre = c->GenreListeCourante();
  return genre < EcnAffichage::NombreGenresListe ? TypeGenreListe(genre) : TypeGenreListe::GL_Aucune;
}

bool EstGroupeDeTravailCourant(StringView AIDGroupe) {
  const IPtr<IMoteurAffichage> m = GetMoteurAffichage();
  return m && m->EstDansGroupeDeTravail(AIDGroupe);
}

bool EstOngletCourant(StringView AIDGroupe, StringView AIDOnglet) {
  const IPtr<IMoteurAffichage> m = GetMoteurAffichage();
  return m && m->EstDansOnglet(AIDGroupe, AIDOnglet);
}

bool EstAffichageCourant(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage) {
  const IPtr<IMoteurAffichage> m = GetMoteurAffichage();
  return m && m->EstAffichage(AIDGroupe, AIDOnglet, AIDAffichage);
}

TColor GetCouleurGroupeDeTravail() {
  constexpr TColor blanc = 0xFFFFFF;
  const IPtr<IMoteurAffichage> m = GetMoteurAffichage();
  TOvAffichage* a = AffichageCourant();
  if (!m || !a || !m->GetGroupesDeTravail()) return blanc;
  auto* g = dynamic_cast<TGroupeDeTravail*>(m->GetGroupesDeTravail()->Chercher(a->IdentifiantGroupeDeTravail()));
  return g ? g->GetJeuCouleurs().CouleurMoyen1 : blanc;
}

bool AvecListeSecondaire() {
  TOvAffichage* a = AffichageCourant();
  return a && a->ClasseListeSecondaire != nullptr;
}

Integer GetLargeurZoneClient() {
  TOvCompositionAffichage* c = Composition();
  return c ? c->LargeurZone() : 0;
}

void PositionnerPanneau(TControle* AControle, TSize ATaille, const TRect& ARect) {
  AControle->SetBounds(ARect.Left, ARect.Top, ATaille.cx, ATaille.cy);
}

bool EstListePrincipale(TClasseComposant AClasse) {
  TOvAffichage* a = AffichageCourant();
  return a && AClasse && a->ClasseListePrincipale == AClasse;
}

bool EstListeSecondaire(TClasseComposant AClasse) {
  TOvAffichage* a = AffichageCourant();
  return a && AClasse && a->ClasseListeSecondaire == AClasse;
}

}  // namespace ImplFormAffichageClientGraphique

}  // namespace ql
