#include "app/frame/ApplicationQuillary.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/display/GestionUtilisateurConnecte.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/InterlocuteurLocal.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/frame/EcranPrincipal.h"
#include "app/frame/InstanceUnique.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Application.h"

namespace ql {

TApplicationOrvane* CreerApplication() {
  TApplicationOrvane* a = Construire<TApplicationQuillary>();
  TApplicationOrvane::DeclarerInstance(a);
  return a;
}

void TApplicationQuillary::Initialiser() {
  TApplicationClientGraphique::Initialiser();
  if (const auto pairs = Interlocuteur::GetGestionnaireInterlocuteurs()) {
    IPtr<IInterlocuteur> local;
    if (!pairs->Trouver(1, local)) pairs->Enregistrer({1}, CreerInterlocuteurLocal(1, nullptr).get());
  }
}

void TApplicationQuillary::Demarrer() {
  TApplicationClientGraphique::Demarrer();
  TApplication* a = Bibliotheque();
  if (a) a->ChargerIcone(u"QUILLARY");
  // The product label of the edition comes with the application information; until then, the
  // program name and its blank.
  if (a) a->Title = u"Quillary ";
  // Under a debugger several instances may run.
  if (VerifierInstance && !Debogueur::Present()) VerifierInstanceUnique(true, String(), 1, String());

  const IPtr<IGestionUtilisateurConnecte> utilisateur(Construire<TGestionUtilisateurConnecte>(nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, utilisateur.get());
  utilisateur->Reinitialiser();

  const IPtr<IMoteurAffichage> moteur(Construire<TMoteurAffichage>(
      Construire<TOvGroupesDeTravail>(this), String(), &GestionnaireEvenements(), nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
  const IPtr<IMoteurAffichageParametre> parametres(
      Construire<TMoteurAffichageParametre>(Construire<TOvGroupesDeTravail>(this), nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, parametres.get());

  CreerFichesPrincipales();

  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QSize t = ecran->size();
    if (t.width() < 640 && t.height() < 480)
      MessageBox::Afficher(
          u"",
          Format(u"VERDANE ne fonctionne plus avec la résolution (%dx%d). Pour pouvoir lancer "
                 u"VERDANE vous devez configurer votre écran en en 1024*746 à partir de l'onglet "
                 u"\"paramètres\" des propriétés d'affichage du panneau de configuration.",
                 {640, 480}),
          MB_OK | MB_ICONINFORMATION);
  }
  if (FEcranPrincipal) FEcranPrincipal->Show();
}

void TApplicationQuillary::CreerFichesPrincipales() {
  FEcranPrincipal = CreerFiche<TEcranPrincipal>();
  if (TApplication* a = Bibliotheque()) {
    a->SetMainForm(FEcranPrincipal);
    FEcranPrincipal->SetCaption(a->Title);
  }
  if (const auto p = GetProprietesAffichage()) p->SetTaillePolice(8);
  InstanceUnique::DefinirActionPremierPlan([this] {
    if (FEcranPrincipal) FEcranPrincipal->AmenerAuPremierPlan();
  });
}

void TApplicationQuillary::LibererFichesPrincipales() {
  InstanceUnique::DefinirActionPremierPlan(nullptr);
}

void TApplicationQuillary::Terminer() {
  LibererFichesPrincipales();
  for (const TGUID& g :
       {IMoteurAffichageParametre::IID, IMoteurAffichage::IID, IGestionUtilisateurConnecte::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(g);
  ListeNetBases::ObtenirListeNetBases().Vider();
  TApplicationClientGraphique::Terminer();
  FEcranPrincipal = nullptr;
}

}  // namespace ql
