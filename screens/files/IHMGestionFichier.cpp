#include "screens/files/IHMGestionFichier.h"

#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "foundation/core/I_Progression.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/dialogs/AffichageResultat.h"
#include "ui/dialogs/OvFichePatience.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace ql {

TIHMGestionFichierAppGraphique::TIHMGestionFichierAppGraphique() : TObjetInterfacable(true) {}

TIHMGestionFichierAppGraphique::~TIHMGestionFichierAppGraphique() = default;

void TIHMGestionFichierAppGraphique::CreerProgression(const String& ATexte, Byte AMode,
                                                      IPtr<IProgression>& AProgression) {
  AProgression = IPtr<IProgression>(Construire<TOvSkinPatience>(nullptr, ATexte, OptionsPatience(AMode), nullptr));
}

bool TIHMGestionFichierAppGraphique::TraiterException(const std::exception& AException) {
  String texte;
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException)) {
    const IPtr<IResultat> resultat = const_cast<EExceptionNet*>(net)->GetResultat();
    texte = resultat ? TexteDuResultat(resultat.get()) : MessageException(AException);
  } else {
    texte = MessageException(AException);
  }
  AfficherErreur(texte, String());
  return true;
}

void TIHMGestionFichierAppGraphique::AfficherErreur(const String& ATexte, const String& ATitre) {
  if (ATexte.empty()) return;
  TGestionnaireFichier::AfficherMessage(gbmInformation, ATexte, ATitre, Bouton(bmValider));
}

bool TIHMGestionFichierAppGraphique::DemanderNomNouvelleBase(String& ANom, const String& ARepertoireInitial,
                                                             const String& AExtension) {
  TSaveDialog dialogue(nullptr);
  dialogue.Title = u"Enregistrer la nouvelle base sous";
  dialogue.SetFileName(u"Sans_Nom");
  dialogue.InitialDir = ARepertoireInitial;
  dialogue.SetFilter(Format(u"(*%s)|*%s", {AExtension, AExtension}));
  if (!dialogue.Execute()) return false;
  ANom = dialogue.FileName();
  if (!ANom.empty() && ANom.front() != u'/') ANom = IncludeTrailingPathDelimiter(ARepertoireInitial) + ANom;
  if (ExtractFileExt(ANom).empty()) ANom += AExtension;
  return true;
}

bool TIHMGestionFichierAppGraphique::ConfirmerRemplacement() {
  return AfficherBoiteMessage(true, u"Le fichier existe déjà, voulez-vous le remplacer ?", u"", gbmConfirmation,
                              Bouton(bmOui) | Bouton(bmNon)) == IDYES;
}

TInfosFichierEnregistrerSous* TIHMGestionFichierAppGraphique::GetInfosEnregistrerSous(const String& ARepertoireInitial) {
  if (!FInfosEnregistrerSous) FInfosEnregistrerSous = CreerPossede<TInfosFichierEnregistrerSous>();
  FInfosEnregistrerSous->InitChoixUtilisateur(ARepertoireInitial);
  return FInfosEnregistrerSous.get();
}

}  // namespace ql
