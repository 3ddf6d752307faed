#include "screens/files/GestionnaireResultatVerrouillageFichier.h"

#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/dialogs/OvMessages.h"

namespace ql {

namespace GestionnaireResultatVerrouillageFichier {

namespace {

TypeCauseVerrouillage CauseParDefaut(const String& ANomFichier) {
  if (Systeme::EstEnLectureSeule(ANomFichier)) return TypeCauseVerrouillage::cvLectureSeule;
  if (FileExists(ANomFichier) && !Systeme::PeutEcrire(ANomFichier)) return TypeCauseVerrouillage::cvSansDroits;
  return TypeCauseVerrouillage::cvUtilise;
}

TCause& CauseCourante() {
  static TCause cause;
  return cause;
}

}  // namespace

TCause DefinirCause(TCause ACause) {
  TCause avant = std::move(CauseCourante());
  CauseCourante() = std::move(ACause);
  return avant;
}

TypeCauseVerrouillage Cause(const String& ANomFichier) {
  return CauseCourante() ? CauseCourante()(ANomFichier) : CauseParDefaut(ANomFichier);
}

String MessageVerrouillage(const String& ANomBase, Integer ANombreFichiers,
                           const std::vector<TFichierVerrouille>& AFichiers) {
  Integer utilises = 0;
  Integer lectureSeule = 0;
  for (const TFichierVerrouille& f : AFichiers) {
    if (f.Cause == TypeCauseVerrouillage::cvSansDroits) return Format(RS_SansDroits, {f.Nom});
    if (f.Cause == TypeCauseVerrouillage::cvUtilise)
      ++utilises;
    else
      ++lectureSeule;
  }
  const Integer nombre = utilises > 0 ? utilises : lectureSeule;
  // More files reported than the base has (a file counted twice) still reads as the whole base.
  if (nombre >= ANombreFichiers) return Format(utilises > 0 ? RS_BaseUtilisee : RS_BaseLectureSeule, {ANomBase});
  return Format(utilises > 0 ? RS_FichiersUtilises : RS_FichiersLectureSeule, {nombre, ANombreFichiers, ANomBase});
}

}  // namespace GestionnaireResultatVerrouillageFichier

using namespace GestionnaireResultatVerrouillageFichier;

TGestionnaireResultatVerrouillageFichier::TGestionnaireResultatVerrouillageFichier() : TObjetInterfacable(true) {}

void TGestionnaireResultatVerrouillageFichier::SignalerEchec(TNetBase* base, TypeModeOuvertureFichier mode,
                                                             const std::vector<String>& fichiersVerrouilles,
                                                             TypeModeOuvertureFichier modeSuivant) {
  TraiterResultatVerrouillage(base, mode, fichiersVerrouilles, modeSuivant != TypeModeOuvertureFichier::GOF_Aucun);
}

void TGestionnaireResultatVerrouillageFichier::LeverErreurVerrouillage(TNetBase* ABase,
                                                                       const std::vector<String>& AFichiers,
                                                                       bool AAfficher, bool AAccepterLectureSeule) {
  std::vector<TFichierVerrouille> fichiers;
  bool unUtilise = false;
  for (const String& nom : AFichiers) {
    fichiers.push_back({nom, Cause(nom)});
    unUtilise = unUtilise || fichiers.back().Cause == TypeCauseVerrouillage::cvUtilise;
  }
  if (AAccepterLectureSeule && !unUtilise && !fichiers.empty() && !FEnLectureSeule) {
    // Read-only files that no one else holds: the base opens read-only; that opening's own
    // failure comes back here and is reported without a further try.
    FEnLectureSeule = true;
    FOuvert = false;
    try {
      ABase->OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, 0, this);
    } catch (...) {
      FEnLectureSeule = false;
      throw;
    }
    FEnLectureSeule = false;
    if (FOuvert) return;
  }
  const String message =
      MessageVerrouillage(ExtractFileName(ABase->GetNomFichier()), ABase->GetNombreFichiers(), fichiers);
  if (AAfficher && !Silencieux)
    TGestionnaireFichier::AfficherMessage(gbmInformation, message, String(), Bouton(bmValider));
  LeverAvecMessage<EExceptionVerrouillageFichier>(message);
}

void TGestionnaireResultatVerrouillageFichierQuillary::TraiterResultatVerrouillage(TNetBase* ABase,
                                                                                   TypeModeOuvertureFichier AMode,
                                                                                   const std::vector<String>& AFichiers,
                                                                                   bool AModeSuivant) {
  const Cardinal options = ABase->GetOptions();
  // The manager shows the exception's message itself: shown here too, it would come twice.
  constexpr bool afficher = false;
  if (options & (EtatsNetBase::Creation | EtatsNetBase::Copie | EtatsNetBase::LectureEnregistrerSous)) {
    LeverErreurVerrouillage(ABase, AFichiers, afficher, (options & EtatsNetBase::LectureEnregistrerSous) != 0);
    return;
  }
  if (AMode != TypeModeOuvertureFichier::GOF_LectureEcriture || AModeSuivant) throw EExceptionVerrouillageFichier();
  LeverErreurVerrouillage(ABase, AFichiers, afficher, false);
}

}  // namespace ql
