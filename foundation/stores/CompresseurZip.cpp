#include "foundation/stores/CompresseurZip.h"

namespace ql {

void TCompresseurZip::AfterConstruction() {
  TObject::AfterConstruction();
  if (!FNomInitial.empty()) SetNomFichierZip(FNomInitial);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const String& nomFichier, TStream* flux,
                                                 bool avecBaseDirectory) {
  return false;
}

}  // namespace ql
