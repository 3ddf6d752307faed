// What happens when the files of a base could not be opened: the common lock report tells
// whether the base is in use, read-only or not writable by the user and raises, unless a base
// that may open read-only can be opened that way; the grade file's handler decides when to
// report and when to stop silently.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/NetBase.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

namespace GestionnaireResultatVerrouillageFichier {

inline constexpr StringView RS_BaseUtilisee = u"la base %s est en cours d'utilisation.";
inline constexpr StringView RS_FichiersUtilises = u"%d/%d fichiers de la base %s sont en cours d'utilisation.";
inline constexpr StringView RS_BaseLectureSeule = u"la base %s est en lecture seule.";
inline constexpr StringView RS_FichiersLectureSeule = u"%d/%d fichiers de la base %s sont en lecture seule.";
inline constexpr StringView RS_SansDroits = u"Vous ne possédez pas les droits permettant d'écrire le fichier %s";

// Why one file could not be opened.
enum class TypeCauseVerrouillage : Byte { cvUtilise, cvLectureSeule, cvSansDroits };

struct TFichierVerrouille {
  String Nom;
  TypeCauseVerrouillage Cause = TypeCauseVerrouillage::cvUtilise;
};

// The report of a base of `ANombreFichiers` files named `ANomBase` whose files `AFichiers`
// failed: a file the user may not write names itself; otherwise the files in use, else the
// read-only ones, counted against the base's files ("la base" when all of them).
String MessageVerrouillage(const String& ANomBase, Integer ANombreFichiers,
                           const std::vector<TFichierVerrouille>& AFichiers);

// Why a file could not be opened. Default: a file marked read-only, else one the user may not
// write, else one another opener holds.
using TCause = std::function<TypeCauseVerrouillage(const String& ANomFichier)>;
TCause DefinirCause(TCause ACause);
TypeCauseVerrouillage Cause(const String& ANomFichier);

}  // namespace GestionnaireResultatVerrouillageFichier

class TGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                 public virtual IGestionResultatVerrouillageFichier {
  QL_CLASS(TGestionnaireResultatVerrouillageFichier, TObjetInterfacable)

 public:
  TGestionnaireResultatVerrouillageFichier();

  // An attempt that failed; `modeSuivant` is the mode tried next, if any.
  void SignalerEchec(TNetBase* base, TypeModeOuvertureFichier mode, const std::vector<String>& fichiersVerrouilles,
                     TypeModeOuvertureFichier modeSuivant) override;
  void SignalerSucces(TNetBase* base, TypeModeOuvertureFichier mode) override { FOuvert = true; }

  // The decision: `AModeSuivant` tells that another mode will be tried after this one.
  virtual void TraiterResultatVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AMode,
                                           const std::vector<String>& AFichiers, bool AModeSuivant) = 0;
  // The common report: raises EExceptionVerrouillageFichier with the message of the failure
  // (shown first when AAfficher and the handler is not silent), unless AAccepterLectureSeule
  // and no file is in use: then the base's files are opened read-only, which raises only when
  // that fails too.
  void LeverErreurVerrouillage(TNetBase* ABase, const std::vector<String>& AFichiers, bool AAfficher,
                               bool AAccepterLectureSeule);

  bool Silencieux = false;

 private:
  bool FEnLectureSeule = false;
  bool FOuvert = false;
};

// A grade file: a base being created, copied or read for a save-as gets the common report (it
// may open read-only only for the save-as); otherwise a failure in any mode but read and write,
// or with another mode still to try, stops without a message, and read and write gets the
// common report.
class TGestionnaireResultatVerrouillageFichierQuillary : public TGestionnaireResultatVerrouillageFichier {
  QL_CLASS(TGestionnaireResultatVerrouillageFichierQuillary, TGestionnaireResultatVerrouillageFichier)

 public:
  void TraiterResultatVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AMode,
                                   const std::vector<String>& AFichiers, bool AModeSuivant) override;
};

}  // namespace ql
