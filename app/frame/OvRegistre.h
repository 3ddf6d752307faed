// Small per-user and per-machine settings under key paths, as the program keeps them: a settings
// file of the desktop (INI) per scope stands for each hive. The user's file lies under the XDG
// configuration folder and is written atomically (temporary file, then rename); the machine's is
// read only. Nothing here raises: every operation sets the error flag and message of its
// registry object, and the caller decides.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

// The registry views; one store serves them all here.
enum class TypeRegistreAlternatif : Byte { RA_Defaut, RA_Registre32, RA_Registre64 };
// The order in which the combined reads read the two scopes: the second one, when it holds the
// value, wins.
enum class TypeOrdreLectureClefs : Byte { OLC_MachineUser, OLC_UserMachine };

namespace OvRegistre {

enum class TypeRuche : Byte { Machine, Utilisateur };

// The files of the two scopes (tests); an empty name restores the default: the user's
// "$XDG_CONFIG_HOME/Orvalis/Registre.ini" (else ~/.config/...), the machine's
// "/etc/xdg/Orvalis/Registre.ini".
void DefinirFichiers(const String& AUtilisateur, const String& AMachine);
String FichierRuche(TypeRuche ARuche);

// The store's primitive operations, on a key path with "\" (or "/") between keys. They answer 0
// or an error code (errno values: ENOENT when the key or value is missing, EACCES for a write
// to the machine's scope, EINVAL for a name the store cannot hold, EIO when the file cannot be
// written).
int ClefExiste(TypeRuche ARuche, StringView AChemin);
int LireTexte(TypeRuche ARuche, StringView AChemin, StringView ANom, String& AValeur);
int LireListe(TypeRuche ARuche, StringView AChemin, StringView ANom, std::vector<String>& AListe);
int EcrireTexte(TypeRuche ARuche, StringView AChemin, StringView ANom, StringView AValeur);
int EcrireListe(TypeRuche ARuche, StringView AChemin, StringView ANom,
                const std::vector<String>& AListe);
// Deletes the sub-key and everything under it; ENOENT when the parent key does not exist.
int DetruireClef(TypeRuche ARuche, StringView AChemin, StringView ASousClef);

// The longest string value (characters) these operations read or write.
inline constexpr std::size_t LongueurMaxValeur = 255;

class TRegistre : public TObject {
 public:
  String Path;  // the key path of the operations without an explicit one

  bool WasError() const { return FWasError; }
  const String& ErrorMessage() const { return FErrorMessage; }

  void LireMachineClef(StringView APath, StringView ANom, String& AResultat,
                       TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void LireUserClef(StringView APath, StringView ANom, String& AResultat,
                    TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void LireMachineClefStr(StringView ANom, StringView ADefaut, String& AResultat,
                          TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void LireUserClefStr(StringView ANom, StringView ADefaut, String& AResultat,
                       TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  Integer LireMachineClefInt(StringView ANom, Integer ADefaut,
                             TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  Integer LireUserClefInt(StringView ANom, Integer ADefaut,
                          TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  std::vector<String>& LireMachineClefMultiStr(StringView ANom, std::vector<String>& AListe,
                                               TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  std::vector<String>& LireUserClefMultiStr(StringView ANom, std::vector<String>& AListe,
                                            TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);

  void EcrireMachineClef(StringView APath, StringView ANom, TypeRegistreAlternatif AVue, StringView AValeur);
  void EcrireUserClef(StringView APath, StringView ANom, TypeRegistreAlternatif AVue, StringView AValeur);
  void EcrireMachineClefStr(StringView ANom, StringView AValeur,
                            TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClefStr(StringView ANom, StringView AValeur,
                         TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireMachineClefInt(StringView ANom, Integer AValeur,
                            TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClefInt(StringView ANom, Integer AValeur,
                         TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireMachineClefMultiStr(StringView ANom, const std::vector<String>& AListe,
                                 TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireUserClefMultiStr(StringView ANom, const std::vector<String>& AListe,
                              TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);

  void DetruireMachineClef(StringView ASousClef, TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void DetruireUserClef(StringView ASousClef, TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void DetruireMachineClef(StringView APath, StringView ASousClef, TypeRegistreAlternatif AVue);
  void DetruireUserClef(StringView APath, StringView ASousClef, TypeRegistreAlternatif AVue);

  void LireClefsStr(StringView ANom, StringView ADefaut, String& AResultat, bool AIgnore,
                    TypeOrdreLectureClefs AOrdre);
  Integer LireClefsInt(StringView ANom, Integer ADefaut, bool AIgnore, TypeOrdreLectureClefs AOrdre);
  void LireClefsMultiStr(StringView ANom, std::vector<String>& AListe, bool AIgnore,
                         TypeOrdreLectureClefs AOrdre);
  void EcrireClefsStr(StringView ANom, StringView AValeur,
                      TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireClefsInt(StringView ANom, Integer AValeur,
                      TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void EcrireClefsMultiStr(StringView ANom, const std::vector<String>& AListe,
                           TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);
  void DetruireClefs(StringView ASousClef, TypeRegistreAlternatif AVue = TypeRegistreAlternatif::RA_Defaut);

 private:
  void Effacer();
  void Erreur(const String& AMessage);
  bool LireStr(TypeRuche ARuche, StringView APath, StringView ANom, String& AResultat);
  bool LireInt(TypeRuche ARuche, StringView ANom, Integer& AResultat);
  bool LireMulti(TypeRuche ARuche, StringView ANom, std::vector<String>& AListe);
  bool EcrireStr(TypeRuche ARuche, StringView APath, StringView ANom, StringView AValeur);
  bool EcrireMulti(TypeRuche ARuche, StringView ANom, const std::vector<String>& AListe);
  bool Detruire(TypeRuche ARuche, StringView APath, StringView ASousClef);

  bool FWasError = false;
  String FErrorMessage;
};

}  // namespace OvRegistre

}  // namespace ql
