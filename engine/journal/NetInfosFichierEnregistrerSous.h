// The choices of a save-as: a name the user picks, or a name imposed by the caller. Owned by the
// caller.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TInfosFichierEnregistrerSous : public TObject {
  QL_CLASS(TInfosFichierEnregistrerSous, TObject)

 public:
  // The caller imposes the file; the user is not asked.
  void InitChoixImpose(const String& ANomFichierControle, bool ASuppressionFichiersResiduels);
  // The user picks the file, starting in the folder given.
  void InitChoixUtilisateur(const String& AInitialDir);

  bool GetChoixUtilisateur() const { return FChoixUtilisateur; }
  const String& GetInitialDir() const { return FInitialDir; }
  const String& GetNomFichierControle() const { return FNomFichierControle; }
  // Whether files already present under the new name are removed before writing.
  bool GetSuppressionFichiersResiduels() const { return FSuppressionFichiersResiduels; }

 private:
  bool FChoixUtilisateur = false;
  String FInitialDir;
  String FNomFichierControle;
  bool FSuppressionFichiersResiduels = false;
};

}  // namespace ql
