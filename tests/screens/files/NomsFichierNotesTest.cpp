// The names derived from a grade file's: its side file, shared by every generation of one
// teacher's file, and its name without the copy counter.
#include <gtest/gtest.h>

#include "screens/files/VerFichier.h"
#include "screens/files/VerNetBaseQuillary.h"

namespace ql {
namespace NomsFichierNotesTests {

TEST(NomsFichierNotes, FichierParametresSansCompteurDeGeneration) {
  struct Cas {
    const char16_t* Fichier;
    const char16_t* Parametres;
  };
  for (const Cas& c : std::vector<Cas>{
           {u"/d/A - B - 03.vqx", u"/d/A - B.CFG"},
           {u"/d/A - B - 117.vqx", u"/d/A - B.CFG"},
           {u"/d/A - B.vqx", u"/d/A - B.CFG"},
           {u"/d/Classe.vqx", u"/d/Classe.CFG"},
           // An accented letter before the counter is not a word character: the name stays.
           {u"/d/Prof Dupré - 03.vqx", u"/d/Prof Dupré - 03.CFG"},
           // A single digit is no counter.
           {u"/d/A - 3.vqx", u"/d/A - 3.CFG"},
           // Four digits: the expression takes three and leaves the last one.
           {u"/d/A - 2024.vqx", u"/d/A4.CFG"},
           // The folders keep their names.
           {u"/x/Lot - 12/A - 05.vqx", u"/x/Lot - 12/A.CFG"},
           {u"A_1 - 42.vqx", u"A_1.CFG"},
       }) {
    SCOPED_TRACE(StringToUtf8(c.Fichier));
    EXPECT_EQ(VerNetBaseQuillary::NomFichierParametresNotes(c.Fichier), String(c.Parametres));
  }
}

TEST(NomsFichierNotes, NomSansCompteur) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Resultat;
  };
  for (const Cas& c : std::vector<Cas>{
           {u"Classe 3A - 2.vqx", u"Classe 3A.vqx"},
           {u"Classe 3A.vqx", u"Classe 3A.vqx"},
           {u"Nom - A - 3.vqx", u"Nom - A.vqx"},
           {u" - 3.vqx", u" - 3.vqx"},
           {u"Classe - 2.VQX", u"Classe - 2.VQX"},
           {u"/b - c/Classe.vqx", u"/b - c/Classe.vqx"},
           {u"/b - c/Classe - 4.vqx", u"/b - c/Classe.vqx"},
           {u".vqx", u".vqx"},
       }) {
    SCOPED_TRACE(StringToUtf8(c.Nom));
    String r;
    VerFichier::NomFichierNotesSansCompteur(c.Nom, r);
    EXPECT_EQ(r, String(c.Resultat));
  }
}

}  // namespace NomsFichierNotesTests
}  // namespace ql
