// The parameter area of the old teacher grade file: after the first word and two unused bytes,
// block A (whose first four words carry the version), the settings of every parameter set in the
// old layout, the table-count header, the teachers' edition's settings and block B. Files of
// version 7.0 or below, or above 21.0, are refused with a message.
#pragma once

#include <vector>

#include "engine/versions/NetFichierParametresVER.h"

namespace ql {

class TNetBase;

namespace VerOldFichier {

inline constexpr StringView RS_FichierPlusRecent =
    u"Ce fichier de notes est issu d'une version du logiciel plus récente !";
inline constexpr StringView RS_InstallerMiseAJour =
    u"Veuillez installer une mise à jour de votre application";
inline constexpr StringView RS_LireImperativement = u"si vous voulez impérativement lire ce fichier.";
inline constexpr StringView RS_VersionInferieure8 =
    u"Les fichiers de notes d'une version inférieure à 8.0 ne sont pas lisibles par cette "
    u"version.\r\nEn cas de besoin, vous pouvez télécharger Quillary 2007 sur";
inline constexpr StringView RS_AnciennesVersions =
    u" (menu \"Télécharger > Anciennes versions\") afin de convertir votre fichier pour pouvoir "
    u"l'ouvrir.";
inline constexpr StringView RS_FichierAltere = u"Chargement impossible : le fichier est altéré !";

// Places of the values that only the old teacher file holds (see PlacesAnciennes).
namespace PlacesQuillaryAncien {
// Block A whole, for the teachers' edition's set (one of its words is that set's).
inline constexpr Integer BlocA = 900;
// + the single-user mode (1, 2): the mode's 28-byte access-code block, in its protected form.
inline constexpr Integer CodeAccesMonoposte = 910;
// The 8-byte value of the teachers' edition's set.
inline constexpr Integer Valeur8 = 920;
}  // namespace PlacesQuillaryAncien

// The maker's download address named in the refusal of too old files: a setting, neutral by
// default. Answers the previous one.
String DefinirAdresseTelechargement(const String& adresse);
const String& AdresseTelechargement();

// The texts of the two version refusals.
String MessageVersionUlterieure();
String MessageVersionTropAncienne();

// Whether an old teacher file was refused since start-up (the opening screens consult it).
bool FichierAncienRefuse();
void EffacerRefus();

// Reads the old parameter area from the reader's current position (just after the first word)
// into the base's parameter sets (through its receiver of old values); the count header goes
// into `entetes` at the base's number.
// - A version above 21.0 or of 7.0 or below: message, refusal, EExceptionAbandonLecture with
//   VersionUlterieure or VersionTropAncienne whose message is the text shown.
// - A file cut or damaged anywhere (EReadError): refusal, message "Chargement impossible : le
//   fichier est altéré !", then EExceptionAbandonLecture with ResterSilencieux, so that nothing
//   half-read is opened. A file that ends inside the identity set's second sub-block is whole.
void LireParametresFichierAncien(IFormatter* lecteur, TNetBase* base,
                                 std::vector<TypeEnteteNombres>& entetes);

// Start-up: no file refused yet.
void Initialiser();

}  // namespace VerOldFichier
}  // namespace ql
