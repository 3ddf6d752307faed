// Failure injection of the file layer: the n-th write, flush, rename, folder sync or creation of a
// new file from now on fails as a full or failing disk would (errno EIO; a failed write puts down
// only the first half of its bytes), so that every save path can be driven through each of its
// failures in turn. Nothing fails until a test arms it; the operations are counted all the same,
// which sizes the loops.
#pragma once

#include "platform/rtl/Types.h"

namespace ql {

enum class TypeOperationFichier : Byte {
  ofEcriture,        // bytes written to a file
  ofVidage,          // a file's data put on disk
  ofRenommage,       // a file renamed over another
  ofSynchronisation,  // a folder's entries put on disk
  ofCreation          // a new file created under a name of its own (probes, temporary names)
};

namespace PannesFichiers {

// From now on, the operation of that kind of rank `rang` (1 = the next one) fails; with
// `persistante`, every later one of that kind fails too. Resets every count.
void Armer(TypeOperationFichier operation, Integer rang, bool persistante = false);
// Nothing fails any more; resets every count.
void Desarmer();
// Operations of that kind attempted since the last Armer or Desarmer.
Integer Nombre(TypeOperationFichier operation);
// Whether a failure was injected since the last Armer.
bool Declenchee();
// Called by the file layer before each operation: true when it must fail (errno is then EIO).
bool Echouer(TypeOperationFichier operation);

}  // namespace PannesFichiers
}  // namespace ql
