#include "app/frame/ApplicationQuillary.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/display/CompositionAffichageClientGraphique.h"
#include "app/display/CompositionAffichageParametre.h"
#include "app/display/GestionUtilisateurConnecte.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/InterlocuteurLocal.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/SourceUtilisateurConnecte.h"
#include "app/frame/CmdLine.h"
#include "app/frame/FichiersEdition.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/InformationApplication.h"
#include "app/frame/LocalisationPersistancePhoto.h"
#include "app/frame/ObjRegistre.h"
#include "app/frame/I_FichesPrincipales.h"
#include "app/frame/InstanceUnique.h"
#include "business/rules/VerProfesseur.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "ui/dialogs/OvFicParametrageOrvane.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Application.h"

namespace ql {

TApplicationOrvane* CreerApplication() {
  TApplicationOrvane* a = Construire<TApplicationQuillary>();
  TApplicationOrvane::DeclarerInstance(a);
  return a;
}

void TApplicationQuillary::Initialiser() {
  const IPtr<IInformationApplicationVD> information(Construire<TInformationApplicationVD>(
      u"Quillary", TypeInfoBaseTypeApplication::IBTA_Quillary, u"Quillary", u"MONOPOSTE"));
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationVD::IID},
                                                     static_cast<IInformationApplication*>(information.get()));
  // The message boxes' captions name the application (and its year) through the service.
  OvMessages::DefinirLecteurInfoApplication([]() -> std::optional<OvMessages::TInfoApplication> {
    const auto info = InformationApplication::GetInformationApplication();
    if (!info) return std::nullopt;
    return OvMessages::TInfoApplication{info->GetNomApplication(), info->GetAnnee()};
  });
  // The developer options dialog keeps its place in the session settings.
  OvFicParametrageOrvane::DefinirMemoirePosition(
      {[](TFiche* f) { return ObjRegistre::RestaurerPositionFiche(f, TPosition::poDesigned, {}, u""); },
       [](TFiche* f) { ObjRegistre::SauverPositionFiche(f, {}, u""); }});
  TApplicationClientGraphique::Initialiser();
  if (const auto instanciateur = FichiersEdition::CreerInstanciateur())
    TSingletonDictionnaireExtensions::AjouterExtension(IInstanciateurGestionnaireFichier::IID, instanciateur.get());
  // The list of open bases makes the edition's base objects.
  if (const auto instanciateurBase = FichiersEdition::CreerInstanciateurBase())
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(instanciateurBase.get());
  if (const auto pairs = Interlocuteur::GetGestionnaireInterlocuteurs()) {
    IPtr<IInterlocuteur> local;
    if (!pairs->Trouver(1, local)) pairs->Enregistrer({1}, CreerInterlocuteurLocal(1, nullptr).get());
  }
}

void TApplicationQuillary::Demarrer() {
  TApplicationClientGraphique::Demarrer();
  TApplication* a = Bibliotheque();
  if (a) a->ChargerIcone(u"QUILLARY");
  // The product label with its trailing blank, without year, tag or version.
  if (a)
    if (const auto information = InformationApplication::GetInformationApplicationVD())
      information->LibelleProduitCourant(0, false, true, a->Title);
  // Under a debugger several instances may run.
  if (VerifierInstance && !Debogueur::Present()) VerifierInstanceUnique(true, String(), 1, String());
  if (const auto information = InformationApplication::GetInformationApplication())
    ObjRegistre::InitialiserRegistre(information->GetVersion(), 10);

  const IPtr<IGestionUtilisateurConnecte> utilisateur(Construire<TGestionUtilisateurConnecte>(nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, utilisateur.get());
  utilisateur->Reinitialiser();
  // The rights rules read the manager; until a base is loaded teacher 1 stands for its owner.
  FSourceUtilisateur = std::make_unique<TSourceUtilisateurConnecte>(utilisateur.get(), nullptr);
  VerUtilisateurConnecte::DefinirSource(FSourceUtilisateur.get());
  VerProfesseur::DefinirProfesseurConnecte(1);

  const IPtr<IMoteurAffichage> moteur(Construire<TMoteurAffichage>(
      Construire<TGroupesDeTravailQuillary>(this), String(), &GestionnaireEvenements(),
      std::make_unique<TCompositionAffichageClientGraphique>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
  const IPtr<IMoteurAffichageParametre> parametres(
      Construire<TMoteurAffichageParametre>(Construire<TOvGroupesDeTravail>(this),
                                            std::make_unique<TCompositionAffichageParametre>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, parametres.get());

  const IPtr<ILocalisationPersistancePhoto> photos(Construire<TLocalisationPersistancePhoto>());
  photos->SetRacine(ExcludeTrailingPathDelimiter(ExtractFilePath(Systeme::FichierProgramme())));
  TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID, photos.get());

  ObjRegistre::EcrireValeurSession(u"Chemin Executable", ExtractFilePath(Systeme::FichierProgramme()));

  CreerFichesPrincipales();
  if (FEcranPrincipal) ObjRegistre::RestaurerFenetrePrincipale(FEcranPrincipal->Fiche());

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
  if (FEcranPrincipal) FEcranPrincipal->Fiche()->Show();
  // The base named on the command line (never under "UnitTests"), through the base-file manager.
  FFichierLigneDeCommande = CmdLine::FichierBaseLigneDeCommande();
  if (!FFichierLigneDeCommande.empty()) FichiersEdition::OuvrirBase(FFichierLigneDeCommande);
}

void TApplicationQuillary::CreerFichesPrincipales() {
  const FichesPrincipales::TConstructeurs& constructeurs = FichesPrincipales::Constructeurs();
  if (constructeurs.EcranPrincipal) FEcranPrincipal = constructeurs.EcranPrincipal(ProprietaireFiches());
  if (FEcranPrincipal)
    if (TApplication* a = Bibliotheque()) a->SetMainForm(FEcranPrincipal->Fiche());
  if (const auto p = GetProprietesAffichage())
    p->SetTaillePolice(FEcranPrincipal ? FEcranPrincipal->TaillePoliceAffichage() : 8);
  if (constructeurs.FicheMenus) FFicheMenus = constructeurs.FicheMenus(ProprietaireFiches());
  OnInactiviteEdition = TEvenementInactivite(this, &TApplicationQuillary::SurInactiviteEdition);
  InstanceUnique::DefinirActionPremierPlan([this] {
    if (FEcranPrincipal) FEcranPrincipal->AmenerAuPremierPlan();
  });
}

void TApplicationQuillary::LibererFichesPrincipales() {
  InstanceUnique::DefinirActionPremierPlan(nullptr);
  // The engine and the list of open bases go next, the forms last.
  if (FEcranPrincipal) FEcranPrincipal->Detacher();
  OnInactiviteEdition = nullptr;
}

void TApplicationQuillary::SurInactiviteEdition(TObject*, bool&) {
  if (AffichageMessages::NombreAffiches() > 0) return;
  if (FEcranPrincipal) FEcranPrincipal->MettreAJourBoutons();
  if (FFicheMenus)
    if (const auto& actualiser = FichesPrincipales::Constructeurs().ActualiserMenus) actualiser();
}

void TApplicationQuillary::SuspendreNotificationsFenetrePrincipale(bool ASuspendre) {
  if (FEcranPrincipal) FEcranPrincipal->AbonnerNotifications(!ASuspendre);
}

void TApplicationQuillary::Terminer() {
  LibererFichesPrincipales();
  if (FEcranPrincipal) ObjRegistre::SauverFenetrePrincipale(FEcranPrincipal->Fiche());
  if (VerUtilisateurConnecte::Source() == FSourceUtilisateur.get()) VerUtilisateurConnecte::DefinirSource(nullptr);
  FSourceUtilisateur.reset();
  for (const TGUID& g : {IInformationApplication::IID, ILocalisationPersistancePhoto::IID, IMoteurAffichageParametre::IID,
                         IMoteurAffichage::IID, IInstanciateurGestionnaireFichier::IID, IGestionUtilisateurConnecte::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(g);
  ListeNetBases::ObtenirListeNetBases().Vider();
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
  OvFicParametrageOrvane::DefinirMemoirePosition({});
  TApplicationClientGraphique::Terminer();
  FEcranPrincipal = nullptr;
  FFicheMenus = nullptr;
}

}  // namespace ql
