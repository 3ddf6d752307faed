// Replacing a file without ever truncating it: the new content goes to a temporary file beside
// it, is put on disk, then takes the file's name in one step, and the folder's entry is put on
// disk. Until that rename the file stays as it was; a replacement that stops earlier removes its
// temporary file. Every step goes through the file layer's failure injection (PannesFichiers.h).
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "platform/rtl/Types.h"

namespace ql {

class TFileStream;
class TStream;

// The step a replacement stopped at.
enum class TypeEchecRemplacement : Byte {
  erAucun,     // replaced, and the folder's entry is on disk
  erCreation,  // no temporary file could be created beside the target
  erEcriture,  // the content could not be written whole
  erVidage,    // the temporary file could not be put on disk
  erRenommage,  // the temporary file could not take the target's name
  erDossier     // replaced, but the folder's entry could not be put on disk: the new name may
                // not survive a power cut
};

struct TOptionsRemplacement {
  // The temporary file is named `Debut`, six characters of its own, then `Fin`; an empty
  // `Debut` stands for the target's name followed by ".".
  String Debut;
  String Fin = u".tmp";
  // The permissions the new file gets: `Droits` when given (0 or more), else those of the file
  // it replaces, else `DroitsSiNouveau`.
  Integer Droits = -1;
  Integer DroitsSiNouveau = 0644;
  // The target must not exist: the new file takes its name by a hard link, which refuses an
  // existing name where a rename would replace a file made meanwhile.
  bool SansEcraser = false;
};

class TRemplacementFichier {
 public:
  // Creates the temporary file and opens it for writing (erCreation when it cannot).
  explicit TRemplacementFichier(const String& cible, const TOptionsRemplacement& options = {});
  // Removes the temporary file unless it took the target's name.
  ~TRemplacementFichier();
  TRemplacementFichier(const TRemplacementFichier&) = delete;
  TRemplacementFichier& operator=(const TRemplacementFichier&) = delete;

  // Where the content goes while the file is being written (only when it was created).
  TStream& Flux();
  // Writes bytes at the stream's position; false (erEcriture) on a short write.
  bool Ecrire(const void* octets, Int64 taille);
  // Puts the written content on disk and closes the temporary file; false (erVidage) when the
  // system refuses.
  bool Vider();
  // Vider when not done yet, then the rename over the target and the folder's sync.
  TypeEchecRemplacement Remplacer();

  // The step that failed (erAucun while none did).
  TypeEchecRemplacement Echec() const { return FEchec; }
  // Whether the new content bears the target's name (its folder's entry on disk or not).
  bool Remplace() const { return FRenomme; }
  // The system's error code of the failure.
  int Erreur() const { return FErreur; }
  const String& Temporaire() const { return FTemporaire; }

 private:
  bool Echouer(TypeEchecRemplacement etape);

  String FCible;
  String FTemporaire;
  Possede<TFileStream> FFlux;
  bool FSansEcraser = false;
  bool FVide = false;
  bool FRenomme = false;
  TypeEchecRemplacement FEchec = TypeEchecRemplacement::erAucun;
  int FErreur = 0;
};

// The bytes replace the file's content, in one call (TRemplacementFichier).
TypeEchecRemplacement RemplacerFichier(const String& cible, const void* octets, Int64 taille,
                                       const TOptionsRemplacement& options = {});

}  // namespace ql
