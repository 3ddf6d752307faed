// Fuzz target of the RTF reader of the help sheets and the rich-text frame: any input is read
// into a document or refused with the reader's error, never a crash or a hang.
#include "foundation/Demarrage.h"
#include "fuzz/Fuzz.h"
#include "foundation/serialization/LecteurRTF.h"

namespace fuzz_rtf {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&foundation::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  try {
    const LecteurRTF::TDocumentRTF document = LecteurRTF::Lire(fuzz::Octets(donnees, taille));
    // Every part of the document is walked.
    (void)document.TexteBrut();
    for (const LecteurRTF::TBlocRTF& bloc : document.Blocs)
      for (const LecteurRTF::TSegment& s : bloc.Paragraphe.Segments) (void)document.NomPolice(s.Format.Police);
  } catch (ERTFInvalide&) {
  }
  return 0;
}

}  // namespace fuzz_rtf

QL_FUZZ_CIBLE(fuzz_rtf)
