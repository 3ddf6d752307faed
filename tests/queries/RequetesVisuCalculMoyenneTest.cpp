// Mark texts: labels of the codes (each reading back as its own code), number forms with the
// regional separator, numbers read back, and the refusals.
#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"
#include "queries/texts/RequetesVisuVer_CalculMoyenne.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuCalculMoyenneTest {

class RequetesVisuCalculMoyenneTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = BaseRequetesEssai::CreerBase();
  TRequetesVisuCalculMoyenne& Visu = *Base->RequetesVisuCalculMoyenne;

  String Texte(TypeNote ANote, bool ADeuxChiffres = false, bool ACourt = false) {
    String t = u"avant";
    Visu.StrNote(ANote, ADeuxChiffres, ACourt, t);
    return t;
  }
};

TEST_F(RequetesVisuCalculMoyenneTest, TextesDesNotes) {
  struct Cas {
    TypeNote Note;
    bool DeuxChiffres, Court;
    const char16_t* Texte;
  };
  for (const Cas& c : {Cas{3122, false, false, u"12,50"}, Cas{3122, true, false, u"12,50"},
                       Cas{5 * 256 + 50, false, false, u"5,50"}, Cas{5 * 256 + 50, true, false, u"05,50"},
                       Cas{25600, false, false, u"100,0"}, Cas{TypeNote(0x8000 | (3 * 256 + 25)), false, false, u"-3,25"},
                       Cas{NoteNonSaisie, false, false, u""}, Cas{NoteVide, true, true, u""},
                       Cas{NoteAbsent, false, false, u"Abs"}, Cas{NoteAbsent, false, true, u"AB"},
                       Cas{NoteDispense, false, true, u"DI"}, Cas{NoteNonNotee, false, true, u"NN"},
                       Cas{NoteInapte, false, false, u"Inap"}, Cas{NoteInapte, false, true, u"IN"},
                       Cas{NoteNonRendue, false, false, u"N.Rdu"}, Cas{NoteNonRendue, false, true, u"NR"}})
    EXPECT_EQ(Texte(c.Note, c.DeuxChiffres, c.Court), c.Texte) << c.Note;
}

TEST_F(RequetesVisuCalculMoyenneTest, ChaqueLibelleRelitSonCode) {
  for (TypeNote code = NoteAbsent; code >= NoteNonRendue; --code) {
    EXPECT_EQ(Visu.LireNote(Texte(code, false, false)), code) << code;
    EXPECT_EQ(Visu.LireNote(Texte(code, false, true)), code) << code;
  }
}

TEST_F(RequetesVisuCalculMoyenneTest, LectureDesTextes) {
  struct Cas {
    const char16_t* Texte;
    TypeNote Note;
  };
  for (const Cas& c : {Cas{u"", NoteVide}, Cas{u"a", NoteAbsent}, Cas{u"disp", NoteDispense}, Cas{u"D", NoteDispense},
                       Cas{u"N.Not", NoteNonNotee}, Cas{u"Nrdu", NoteNonRendue}, Cas{u"nt", NoteNonNotee},
                       Cas{u"i", NoteInapte}, Cas{u"12,5", 3122}, Cas{u"0", 0}, Cas{u"127,99", 127 * 256 + 99},
                       Cas{u"-3,25", TypeNote(0x8000 | (3 * 256 + 25))}})
    EXPECT_EQ(Visu.LireNote(c.Texte), c.Note) << StringToUtf8(c.Texte);
  // Neither label nor number; numbers that do not fit a mark.
  for (const char16_t* t : {u"N", u"xyz", u"128", u"300,5", u"-128"})
    EXPECT_THROW(Visu.LireNote(t), EConvertError) << StringToUtf8(t);
  try {
    Visu.LireNote(u"130");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"'130' n'est pas une note correcte");
  }
}

}  // namespace RequetesVisuCalculMoyenneTest
}  // namespace ql
