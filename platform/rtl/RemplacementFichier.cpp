#include "platform/rtl/RemplacementFichier.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Streams.h"

namespace ql {

TRemplacementFichier::TRemplacementFichier(const String& cible, const TOptionsRemplacement& options)
    : FCible(cible), FSansEcraser(options.SansEcraser) {
  errno = 0;
  FTemporaire = CreerFichierTemporaire(options.Debut.empty() ? cible + u"." : options.Debut, options.Fin);
  if (FTemporaire.empty()) {
    Echouer(TypeEchecRemplacement::erCreation);
    return;
  }
  try {
    FFlux = CreerPossede<TFileStream>(FTemporaire, Word(fmOpenReadWrite | fmShareExclusive));
  } catch (const Exception&) {
    Echouer(TypeEchecRemplacement::erCreation);
    return;
  }
  // The file it replaces passes its permissions on; given after the opening, so that a
  // read-only file is replaced as well.
  mode_t droits = static_cast<mode_t>(options.DroitsSiNouveau);
  struct stat etat {};
  if (options.Droits >= 0)
    droits = static_cast<mode_t>(options.Droits);
  else if (::stat(CheminSysteme(cible).c_str(), &etat) == 0)
    droits = etat.st_mode;
  if (::chmod(CheminSysteme(FTemporaire).c_str(), droits & 07777) != 0) Echouer(TypeEchecRemplacement::erCreation);
}

TRemplacementFichier::~TRemplacementFichier() {
  FFlux.reset();
  if (!FTemporaire.empty() && !FRenomme) DeleteFile(FTemporaire);
}

bool TRemplacementFichier::Echouer(TypeEchecRemplacement etape) {
  FErreur = errno != 0 ? errno : EIO;
  FEchec = etape;
  return false;
}

TStream& TRemplacementFichier::Flux() { return *FFlux; }

bool TRemplacementFichier::Ecrire(const void* octets, Int64 taille) {
  if (FEchec != TypeEchecRemplacement::erAucun || FVide) return false;
  errno = 0;
  if (taille > 0 && FFlux->Write(octets, taille) != taille) return Echouer(TypeEchecRemplacement::erEcriture);
  return true;
}

bool TRemplacementFichier::Vider() {
  if (FEchec != TypeEchecRemplacement::erAucun) return false;
  if (FVide) return true;
  errno = 0;
  if (!FFlux->Synchroniser()) return Echouer(TypeEchecRemplacement::erVidage);
  FFlux.reset();
  FVide = true;
  return true;
}

TypeEchecRemplacement TRemplacementFichier::Remplacer() {
  if (FRenomme || !Vider()) return FEchec;
  errno = 0;
  if (FSansEcraser) {
    // link refuses an existing name, where rename would replace a file made meanwhile.
    if (PannesFichiers::Echouer(TypeOperationFichier::ofRenommage) ||
        ::link(CheminSysteme(FTemporaire).c_str(), CheminSysteme(FCible).c_str()) != 0) {
      Echouer(TypeEchecRemplacement::erRenommage);
      return FEchec;
    }
    FRenomme = true;
    DeleteFile(FTemporaire);
  } else {
    if (!RenameFile(FTemporaire, FCible)) {
      Echouer(TypeEchecRemplacement::erRenommage);
      return FEchec;
    }
    FRenomme = true;
  }
  errno = 0;
  if (!TFileStream::SynchroniserDossier(ExtractFilePath(FCible))) Echouer(TypeEchecRemplacement::erDossier);
  return FEchec;
}

TypeEchecRemplacement RemplacerFichier(const String& cible, const void* octets, Int64 taille,
                                       const TOptionsRemplacement& options) {
  TRemplacementFichier remplacement(cible, options);
  remplacement.Ecrire(octets, taille);
  return remplacement.Remplacer();
}

}  // namespace ql
