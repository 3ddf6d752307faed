// National subjects: the current layout's bytes written out by hand from the layout table, the
// 172-byte layout of bases before 20, and the timetabling bases' establishment translated first.
#include <gtest/gtest.h>

#include "formats/tables/NetTableKel_MatiereGEP.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MatiereGEP.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_MatiereGEPTest {
using namespace ql;
using namespace ql::essai_formats;

// An establishment of the base (identifier 1) that the national subjects name.
Cardinal Etablissement(BaseFormats& b) {
  TypeEnteteCP entete = b.Tables->GetTable<TXiEntete>()->NouvelArticle();
  TypeEtablissement etablissement = b.Tables->GetTable<TXiEtablissement>()->NouvelArticle();
  TypeEtablissementBase e = b.Tables->GetTable<TXiEtablissementBase>()->NouvelArticle();
  e.NumeroEnteteParDefaut = b.Tables->GetTable<TXiEntete>()->Creer(entete);
  e.NumeroEtablissement = b.Tables->GetTable<TXiEtablissement>()->Creer(etablissement);
  return b.Tables->GetTable<TXiEtablissementBase>()->Creer(e);
}

std::vector<String> Contenu(BaseFormats& b) {
  std::vector<String> r;
  TXiMatiereGEP* t = b.Tables->GetTable<TXiMatiereGEP>();
  for (const Cardinal n : t->ListeNumerosParIdent()) {
    TypeMatiereGEP m;
    if (t->Lire(n, m))
      r.push_back(IntToStr(Integer(m.Ident)) + u" " + m.Matricule + u" " + m.Code + u" " + m.Libelle + u" " +
                  m.LibelleLong + (m.ETP ? u" ETP" : u"") + (m.Traite ? u" traité" : u"") + u" " +
                  IntToStr(Integer(m.NumeroEtablissementBase)));
  }
  return r;
}

// A TypeChaineCourteN: length, then N UTF-16 units, the unused ones 0.
Octets Courte(const char* ascii, std::size_t capacite) {
  Octets o = Mot16(Word(std::strlen(ascii)));
  for (const char* p = ascii; *p; ++p) o = o + Octets{Byte(*p), 0};
  return o + Zeros(2 * (capacite - std::strlen(ascii)));
}

TEST(NetTableKel_MatiereGEP, CurrentLayoutWrittenAndReadAsTheLayoutTableSays) {
  BaseFormats b(1, {21, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"MATIEREGEP"), u"TNetMatiereGEP");
  TypeMatiereGEP m = b.Tables->GetTable<TXiMatiereGEP>()->NouvelArticle();
  m.Matricule = u"0300";
  m.Code = u"FR";
  m.ETP = true;
  m.NumeroEtablissementBase = Etablissement(b);
  b.Tables->GetTable<TXiMatiereGEP>()->Creer(m);
  const Octets attendu = Hex("01 00 00 00  01 00 00 00") + ArTi +
                         Hex("01 00 00 00  04 00 00 00 30 33 30 30  02 00 00 00 46 52  00 00 00 00  00 00 00 00") +
                         Hex("01 00  01 00 00 00");
  EXPECT_EQ(b.Ecrire(u"MATIEREGEP"), attendu);

  BaseFormats autre(1, {21, 0, 0, 0});
  Etablissement(autre);
  EXPECT_EQ(autre.Lire(u"MATIEREGEP", attendu), nullptr);
  EXPECT_EQ(Contenu(autre), (std::vector<String>{u"1 0300 FR   ETP 1"}));
}

TEST(NetTableKel_MatiereGEP, BasesBefore20ReadShortStringsAndTheEstablishmentIsMandatory) {
  BaseFormats b(3, {15, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"MATIEREGEP"), u"TNetMatiereGEPKelAvant20_0_0");
  Etablissement(b);
  const Octets sans = Hex("04 00 00 00") + Courte("0301", 6) + Courte("EN", 6) + Courte("Anglais", 25) +
                      Courte("", 40) + Hex("00 01  00 00 00 00");
  Octets avec = sans;
  avec[0] = 3;
  avec[168] = 1;
  const auto m = Messages(b.Lire(u"MATIEREGEP", Hex("04 00 00 00  02 00 00 00") + ArTi + avec + ArTi + sans).get());
  EXPECT_TRUE(Contient(m, u"Article inexistant TXiEtablissementBase - IDENT = 0"));
  EXPECT_EQ(Contenu(b), (std::vector<String>{u"3 0301 EN Anglais  traité 1", u"4 0301 EN Anglais  traité 0"}));
}

TEST(NetTableKel_MatiereGEP, TimetablingBaseBefore16TranslatesTheRemovedEstablishment) {
  BaseFormats b(2, {15, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"MATIEREGEP"), u"TNetMatiereGEPTYMAvant1600");
  Etablissement(b);
  TDictionnaireConvertisseurs* convertisseurs = b.Fichier(u"MATIEREGEP")->GetConvertisseurs();
  ASSERT_NE(convertisseurs, nullptr);
  convertisseurs->AjouterTranslateurCardinal(u"SuppressionEtablissementTYMAvantKelvra");
  dynamic_cast<ITranslateurCardinal*>(convertisseurs->Get(u"SuppressionEtablissementTYMAvantKelvra"))->AjouterTranslation(50, 1);
  const Octets article = Hex("02 00 00 00") + Courte("0302", 6) + Courte("ES", 6) + Courte("", 25) + Courte("", 40) +
                         Hex("00 00  32 00 00 00");  // legacy establishment 50
  EXPECT_EQ(b.Lire(u"MATIEREGEP", Hex("02 00 00 00  01 00 00 00") + article), nullptr);
  EXPECT_EQ(Contenu(b), (std::vector<String>{u"2 0302 ES   1"}));
}

}  // namespace NetTableKel_MatiereGEPTest
