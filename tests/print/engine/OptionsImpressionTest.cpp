// The targets' options copied from one another: the printer's papers replaced, not appended, at
// each copy; the paper's name found by its code.
#include <gtest/gtest.h>

#include "print/engine/OptionsImpression.h"

namespace ql {
namespace OptionsImpressionTests {

TEST(OptionsCible, CopieDesOptionsDImprimante) {
  TOptionsCibleImprimante source;
  source.FNbCopies = 3;
  source.FFormatPapier = 9;
  source.FCopiesTriees = true;
  source.FNoirEtBlanc = true;
  source.FUnDocumentParRessource = true;
  source.FFormatPapierDisponible = {{u"A4", 9}, {u"A3", 8}};
  TOptionsCibleImprimante copie;
  copie.Assign(source);
  copie.Assign(source);  // a second copy: still the source's two papers
  EXPECT_EQ(copie.FFormatPapierDisponible.size(), 2u);
  EXPECT_EQ(copie.FNbCopies, 3);
  EXPECT_TRUE(copie.FCopiesTriees);
  EXPECT_TRUE(copie.FNoirEtBlanc);
  EXPECT_TRUE(copie.FUnDocumentParRessource);
  EXPECT_EQ(copie.GetTexteFormatPapier(), u"A4");
  copie.FFormatPapier = 5;
  EXPECT_EQ(copie.GetTexteFormatPapier(), u"");
  // From a plain target: only the common options.
  TOptionsCible simple;
  simple.FLimiteAlerteCible = 4;
  copie.Assign(simple);
  EXPECT_EQ(copie.FLimiteAlerteCible, 4);
  EXPECT_FALSE(copie.FUnDocumentParRessource);
  EXPECT_EQ(copie.FNbCopies, 3);
}

}  // namespace OptionsImpressionTests
}  // namespace ql
