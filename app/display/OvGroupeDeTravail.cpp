#include "app/display/OvGroupeDeTravail.h"

#include "app/display/GroupesDeTravail.h"
#include "ui/graphics/OvConstantes.h"

namespace ql {

TOvGroupeDeTravail::TOvGroupeDeTravail(TObject* ACollection, String AIdentifiant)
    : TGroupeDeTravail(ACollection, std::move(AIdentifiant)) {
  LierQueryActivationALaRacine();
}

bool TOvGroupeDeTravail::RacineEnGris() const {
  auto* racine = dynamic_cast<TGroupesDeTravail*>(ProprietaireRacine());
  return racine && racine->AffichageEnGris;
}

TJeuxCouleurs TOvGroupeDeTravail::GetJeuCouleurs() {
  return RacineEnGris() ? OvConstantes::JeuCouleurs(JeuCouleursGris) : JeuCouleurs;
}

void TOvGroupeDeTravail::SetJeuCouleurs(const TJeuxCouleurs& AJeu) {
  JeuCouleursPropre = AJeu;
  AppliquerJeuCouleurs(AJeu);
}

void TOvGroupeDeTravail::AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu) {
  if (!RacineEnGris()) JeuCouleurs = AJeu;
}

}  // namespace ql
