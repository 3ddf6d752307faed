#include "engine/versions/Type_ErreursImportAutreBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/MessageBox.h"

using namespace ql;
using namespace ql::Type_ErreursImportAutreBase;

namespace Type_ErreursImportAutreBaseTests {
namespace {

const String EnteteParametres =
    u"La base d'où proviennent les éléments à importer n'a pas les mêmes paramètres que votre "
    u"base :\r\n";
const String Impossible = u"L'import des données est impossible.";
const String PasUneCopie =
    u"La base contenant les éléments à importer n'est pas une copie de votre base de données.\r\n"
    u"L'import des données entre ces 2 bases n'est possible qu'avec les fichiers DBF.";

}  // namespace

TEST(ErreursImportAutreBase, Texts) {
  struct Cas {
    Word erreurs;
    String texte;
  };
  const Cas cas[] = {
      {0, u""},
      {0x100, u""},
      {0x100 | 0x200 | 0x02 | 0x04, u""},
      {0x02 | 0x80,
       EnteteParametres +
           u"- La grille horaire est définie autrement (première heure,places par heure).\r\n" +
           Impossible},
      {0x200 | 0x02 | 0x40 | 0x08, PasUneCopie},
      {0x01 | 0x02 | 0x40 | 0x80,
       EnteteParametres +
           u"- La grille horaire est définie autrement (première heure,heures par jour,places "
           u"par heure,place mi-journée).\r\n" +
           Impossible},
      {0x04 | 0x08 | 0x20,
       EnteteParametres + u"- La première date est différente.\r\n" +
           u"- Les jours fériés sont différents.\r\n" +
           u"- Les jours et 1/2 journées ouvrés sont différents.\r\n" + Impossible},
      {0x10 | 0x20 | 0x01,
       EnteteParametres + u"- La grille horaire est définie autrement (place mi-journée).\r\n" +
           u"- Les jours et 1/2 journées ouvrés sont différents.\r\n" + Impossible},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreurs);
    EXPECT_EQ(TexteErreursImportAutreBase(c.erreurs), c.texte);
  }
}

TEST(ErreursImportAutreBase, ShownInAnErrorBoxOnlyWhenThereIsSomethingToSay) {
  std::vector<TMessageBoxDemande> montres;
  const TProcedureMessageBox precedente = MessageBox::DefinirProcedure(
      [&](const TMessageBoxDemande& d) {
        montres.push_back(d);
        return IDOK;
      });
  AfficherErreursImportAutreBase(0);
  AfficherErreursImportAutreBase(0x100 | 0x04);
  AfficherErreursImportAutreBase(0x200 | 0x80);
  MessageBox::DefinirProcedure(precedente);
  ASSERT_EQ(montres.size(), 1u);
  EXPECT_EQ(montres[0].Texte, PasUneCopie);
  EXPECT_EQ(montres[0].Options & MB_ICONMASK, MB_ICONERROR);
}

}  // namespace Type_ErreursImportAutreBaseTests
