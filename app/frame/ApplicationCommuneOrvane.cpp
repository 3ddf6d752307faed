#include "app/frame/ApplicationCommuneOrvane.h"

#include "app/frame/InstanceUnique.h"
#include "app/frame/ServiceNTOrvane.h"
#include "engine/base/MenuOrvane.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_Erreur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Application.h"

namespace ql {

TApplicationCommuneOrvane* GetApplicationCommune() {
  auto* a = dynamic_cast<TApplicationCommuneOrvane*>(GetInstanceApplication());
  if (!a) throw EInvalidCast(STranstypageIncorrect);
  return a;
}

void TApplicationCommuneOrvane::AfficherErreur(const String& ATitre, const String& ATexte) {
  MessageBox::Afficher(ATitre, ATexte, MB_OK | MB_ICONINFORMATION);
}

void TApplicationCommuneOrvane::AfficherMessage(const String& ATitre, const String& ATexte) {
  // The wait screen with its trace is not there yet: the same texts in one box.
  MessageBox::Afficher(ATitre, ATexte + u"\r\n" + u"Fin de traitement", MB_OK | MB_ICONINFORMATION);
}

bool TApplicationCommuneOrvane::TraiterLigneDeCommande() { return ServiceNTOrvane::TraiterLigneDeCommande(); }

void TApplicationCommuneOrvane::Initialiser() {
  TApplicationDBOrvane::Initialiser();
  VerifierVersionWindows();
  VerifierMSXML();
  // The engine registers its peers manager when it starts; a second one would be refused.
  if (!TSingletonDictionnaireExtensions::GetExtension(IGestionnaireInterlocuteurs::IID)) {
    const IPtr<IGestionnaireInterlocuteurs> g(Construire<TGestionnaireInterlocuteurs>());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, g.get());
    FPeersEnregistres = true;
  }
}

void TApplicationCommuneOrvane::Demarrer() {
  TApplicationDBOrvane::Demarrer();
  if (!TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID)) {
    const IPtr<IModeCommit> m(Construire<TModeCommitApplication>());
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, m.get());
    FModeCommitEnregistre = true;
  }
}

void TApplicationCommuneOrvane::Terminer() {
  if (FPeersEnregistres) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  if (FModeCommitEnregistre) TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  FPeersEnregistres = FModeCommitEnregistre = false;
  TApplicationDBOrvane::Terminer();
}

void TApplicationCommuneOrvane::SurErreurVerification(IErreur* AErreur) {
  if (!AErreur) return;
  AfficherMessage(String(NetBaseClientServeurVER::RS_TitreErreurBase),
                  MenuOrvane::TexteDuResultat(AErreur));
}

void TApplicationCommuneOrvane::VerifierInstanceUnique(bool AAvecMessage, const String& ANom,
                                                       Integer ANombrePlaces,
                                                       const String& AClasseFenetre) {
  if (ANombrePlaces >= 1) {
    String titre = ApplicationVcl::Application() ? ApplicationVcl::Application()->Title : String();
    // The title's file-name part: what follows the last separator.
    const std::size_t sep = titre.find_last_of(u"\\:/");
    if (sep != String::npos) titre = titre.substr(sep + 1);
    for (Integer n = 1; n <= ANombrePlaces; ++n) {
      String place = n == 1 ? ANom : (ANom.empty() ? titre : ANom) + IntToStr(n);
      if (place.empty()) place = titre;
      if (!InstanceUnique::InstanceDejaLancee(place)) return;
    }
  }
  String message;
  if (AAvecMessage)
    message = ANombrePlaces == 1
                  ? String(u"Cette application ne peut être lancée qu'une seule fois sur ce poste.")
                  : Format(u"Cette application ne peut être lancée que %d fois sur ce poste.",
                           {ANombrePlaces});
  throw Exception(message);
}

}  // namespace ql
