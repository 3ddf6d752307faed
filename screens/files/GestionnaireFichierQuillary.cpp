#include "screens/files/GestionnaireFichierQuillary.h"

#include "business/rules/VerPeriodeNotation.h"
#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "engine/base/NetBase.h"
#include "engine/tables/BaseXiKel.h"
#include "ui/dialogs/OvMessages.h"

namespace ql {

namespace GestionnaireFichierQuillary {

String TexteAvertissementCompatibilite() {
  return String(u"Veuillez vérifier que votre établissement dispose de VERDANE 2011") + u"\r\n" +
         u"Dans le cas contraire, les données de votre base ne pourront pas être récupérées par votre "
         u"établissement si vous les enregistrez" +
         u" " + u"avec la version Quillary que vous utilisez actuellement.";
}

bool DoitAvertirCompatibilite(bool AUnAutreProfesseurEstConnecte, const TypeVersion& AVersionFichier) {
  if (!AUnAutreProfesseurEstConnecte) return false;
  const TypeVersion v = Type_Version::TronquerVersion(AVersionFichier, 2);
  return Type_Version::VersionInferieure(v, Type_Version::FabriqueVersion({21, 0}, v.NomApplication));
}

bool AvertirCompatibilite(const TypeVersion& AVersionFichier) {
  const bool autreProfesseur = GestionnaireFichierClients::Seams().UnAutreProfesseurEstConnecte();
  if (!DoitAvertirCompatibilite(autreProfesseur, AVersionFichier)) return false;
  TGestionnaireFichier::AfficherMessage(gbmInformation, TexteAvertissementCompatibilite(), String(), Bouton(bmValider));
  return true;
}

}  // namespace GestionnaireFichierQuillary

void TGestionnaireFichierQuillary::TraiterApresLecture(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) {
  // The period rules take the predefined periods for records 1 to 6: a base where they are not
  // is refused before anything works on it.
  if (auto* tables = GetNetBase() ? dynamic_cast<TBaseXiVer*>(GetNetBase()->GetBaseXi()) : nullptr)
    VerPeriodeNotation::VerifierPeriodesPredefinies(*tables);
  TGestionnaireFichierClients::TraiterApresLecture(AAvecNettoyage, ANomFichierFinalParDefaut);
  GestionnaireFichierQuillary::AvertirCompatibilite(GetVersion());
}

void TGestionnaireFichierQuillary::TraiterAvantEnregistrement() {
  TGestionnaireFichierClients::TraiterAvantEnregistrement();
  auto* tables = GetNetBase() ? dynamic_cast<TBaseXiKel*>(GetNetBase()->GetBaseXi()) : nullptr;
  if (tables && tables->ParametresQuillary)
    tables->ParametresQuillary->SetBaseProfModifiee(
        GestionnaireFichierClients::Seams().UnAutreProfesseurEstConnecte());
}

void TGestionnaireFichierQuillary::MAJApresChargementDeBase() {
  auto& seams = GestionnaireFichierClients::Seams();
  if (seams.UnAutreProfesseurEstConnecte()) seams.MettreAJourModeAcces(true);
  // A file on a removable drive is not worked on in place: the user saves it elsewhere at once.
  // A save-as that went through has run these steps for the new file already.
  if (TNetBase* base = GetNetBase())
    if (!base->GetNomFichier().empty() && VerGestionnaireFichier::Seams().EstSurDisqueAmovible(base->GetNomFichier()))
      if (EnregistrerLaBaseSous(String())) return;
  TGestionnaireFichierClients::MAJApresChargementDeBase();
  if (GetNetBase()) seams.AbonnerReglesSuppression(GetNetBase());
}

}  // namespace ql
