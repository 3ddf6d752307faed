#include "app/display/OvGroupesDeTravail.h"

#include "app/display/ContexteMAJArborescence.h"
#include "foundation/core/MulticastEvents.h"
#include "ui/graphics/OvConstantes.h"

namespace ql {

namespace OvGroupesDeTravail {
namespace {
std::function<bool()>& TestSaisie() {
  static std::function<bool()> test;
  return test;
}
}  // namespace
void DefinirTestSaisieEnCours(std::function<bool()> ATest) { TestSaisie() = std::move(ATest); }
bool SaisieEnCours() { return TestSaisie() && TestSaisie()(); }
}  // namespace OvGroupesDeTravail

TOvGroupesDeTravail::TOvGroupesDeTravail(TObject* AOwner)
    : TGroupesDeTravail(AOwner), FJeuCouleursFenetre(OvConstantes::JeuCouleurs(JeuCouleursGris)) {}

void TOvGroupesDeTravail::SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu) {
  FJeuCouleursFenetre = AJeu;
  if (!GestionnaireEvenements) return;
  GestionnaireEvenements->EventDe<TJeuCouleursFenetreChangeEvent>().Invoquer(AJeu);
  GestionnaireEvenements->EventDe<TCouleurFenetreGlobaleAMettreAJourEvent>().Invoquer();
}

void TOvGroupesDeTravail::Update(TypeChangementsUpdateCollectionAffichage& AChangements) {
  TContexteMAJArborescence contexte(TContexteMAJArborescence::BaseCouranteChargee());
  TCollectionAffichage::Update(&contexte, AChangements);
}

void TOvGroupesDeTravail::OnQueryActivation(TObjetAffichage*, bool, bool& AActivate) {
  AActivate = !OvGroupesDeTravail::SaisieEnCours();
}

}  // namespace ql
