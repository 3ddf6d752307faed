// The session settings of the user: a small string-only registry object and the session
// routines over one instance of it (remembered bases, default file names, main window and form
// placements), and the names of the per-user files of a base. Keys lie under
// "Software\Orvalis\<application>\<major>.<minor>\" of the user's scope (OvRegistre).
#pragma once

#include <functional>
#include <vector>

#include "foundation/core/Type_Version.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TFiche;

// Where a form goes when no stored placement applies (the class library's positions).
enum class TPosition : Byte {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

namespace ObjRegistre {

// Reads and writes string values only; never raises.
class TRegistre : public TObject {
 public:
  // Machine scope (read only here: writes fail) and user scope.
  void EcrireClef(StringView APath, StringView ANom, StringView AValeur);
  void EcrireUserClef(StringView APath, StringView ANom, StringView AValeur);
  void LireClef(StringView APath, StringView ANom, String& AResultat);
  void LireUserClef(StringView APath, StringView ANom, String& AResultat);

  bool WasError() const { return fWasError; }
  const String& ErrorMessage() const { return fErrorMessage; }

 private:
  void Lire(bool AMachine, StringView APath, StringView ANom, String& AResultat);
  void Ecrire(bool AMachine, StringView APath, StringView ANom, StringView AValeur);
  bool fWasError = false;
  String fErrorMessage;
};

// The longest value, path or name (characters) this object reads or writes.
inline constexpr std::size_t LongueurMaxValeur = 16383;

// ---- Session routines (they do nothing useful before InitialiserRegistre)

void InitialiserRegistre(const TypeVersion& AVersion, Integer ANombre);
void LibererRegistre();
// The session registry object, or nil.
TRegistre* RegistreSession();
// "Software\Orvalis\<application>\<major>.<minor>\", empty before InitialiserRegistre.
const String& RacineSession();

void EcrireValeurSession(StringView ANom, StringView AValeur);
// Empty when it cannot be read.
String LireValeurSession(StringView ANom);

Integer NombreBasesMemorisees();
void LireNombreBasesMemorisees(Integer ANombre);
void SauverNombreBasesMemorisees();
String LireBaseMemorisee(Integer N);
// The name becomes "Base 1"; the others move down to where it stood (at most 20 kept).
void AjouterBaseMemorisee(StringView AFichier);
void FichierBaseParDefaut(StringView AExtension, StringView ALocalisation, bool AVideSiDefaut,
                          String& AResultat);
void FichierBaseProfesseurSurDisquette(StringView AExtension, StringView ALocalisation,
                                       String& AResultat);
// The executable's folder (with its separator) used by the two routines above; replaceable.
void DefinirRepertoireExecutable(std::function<String()> ALecteur);
String RepertoireExecutable();

// ---- Window placements

// A form's placement: maximised flag and normal bounds.
struct TPlacementFiche {
  bool Maximise = false;
  TRect Normal;
};
// "flag;top;left;bottom;right".
String TextePlacement(const TPlacementFiche& APlacement);
// False unless the text splits on ";" into exactly five whole numbers.
bool LirePlacement(StringView ATexte, TPlacementFiche& APlacement);
// Whether a stored placement is applied: maximised, or lying wholly inside the desktop.
bool PlacementApplicable(const TPlacementFiche& APlacement, const TRect& ABureau);
// The bounds of a form of bounds AFiche moved by a position mode (size kept). AReference is the
// main form's (or the owner form's) bounds, or nil.
TRect PositionSelonMode(TPosition AMode, const TRect& AFiche, const TRect& ABureau,
                        const TRect& AEcran, const TRect* AReference);
// The desktop (every screen) and the primary screen; replaceable for tests.
struct TEcrans {
  TRect Bureau;
  TRect Ecran;
};
void DefinirEcrans(std::function<TEcrans()> ALecteur);
TEcrans Ecrans();

void SauverFenetrePrincipale(TFiche* AFiche);
void RestaurerFenetrePrincipale(TFiche* AFiche);
void SauverPositionFiche(TFiche* AFiche, const std::vector<String>& AClefs, StringView ASuffixe);
bool RestaurerPositionFiche(TFiche* AFiche, TPosition AMode, const std::vector<String>& AClefs,
                            StringView ASuffixe);

// ---- Per-user files of a base

String NomSansExtension(StringView AFichier);
String CheminSansExtension(StringView AFichier);
String MasqueFichiersUtilisateurs(StringView AFichier);
String FichierUtilisateur(StringView AFichier, Byte AGenre, Cardinal ANumero);
String FichierImpressionUtilisateur(StringView AFichier, Byte AGenre, Cardinal ANumero);

// Unit finalisation: frees the session registry object.
void Finaliser();

}  // namespace ObjRegistre

}  // namespace ql
