// Appreciations of older product bases: a record whose pupil was moved to the history is dropped
// without a word; an older teacher grade file's deleted records are noted once created.
#include <gtest/gtest.h>

#include "engine/versions/VerImplNetBaseQuillary.h"
#include "formats/tables/NetTableKel_Appreciation.h"
#include "formats/toolkit/SuppressionArticleQuillary.h"
#include "foundation/stores/ConvertisseurRessourceHistorique.h"
#include "tables/tables/TableKel_Appreciation.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_AppreciationTest {
using namespace ql;
using namespace ql::essai_formats;


TEST(NetTableKel_Appreciation, ARecordOfAPupilMovedToTheHistoryIsDroppedWithoutAWord) {
  BaseFormats b(3, {15, 0, 0, 0});
  TDictionnaireConvertisseurs* d = b.Fichier(u"APPRECIATION")->GetConvertisseurs();
  ASSERT_TRUE(d);
  auto historique = Possede<TConvertisseurEleveHistorique>(Construire<TConvertisseurEleveHistorique>());
  historique->AjouterTranslation(7, 0, true);   // moved to the history
  historique->AjouterTranslation(8, 0, false);  // unknown now, not historic
  d->AjouterTranslateur(String(NetTableKel_Appreciation::NomConvertisseurEleveHistorique), std::move(historique));
  const auto enregistrement = [](Byte ident, Byte eleve) {
    return ArTi + Octets{ident, 0, 0, 0, eleve, 0, 0, 0} + Zeros(12) + Hex("01 00 00 00  01 00 00 00 54  00 00");
  };
  const Octets octets = Hex("02 00 00 00 02 00 00 00") + enregistrement(1, 7) + enregistrement(2, 8);
  EXPECT_EQ(b.Lire(u"APPRECIATION", octets), nullptr);  // nothing reported
  TXiAppreciation* t = b.Tables->GetTable<TXiAppreciation>();
  ASSERT_EQ(t->NombreArticles(), 1);
  EXPECT_EQ(t->IdentDepuisNumero(t->ListeNumerosArticles()[0]), 2u);
}

std::vector<std::pair<String, Cardinal>>* gNotes = nullptr;
void Noter(TBaseXiKel*, const String& AClasse, Cardinal ANumero) { gNotes->emplace_back(AClasse, ANumero); }

TEST(NetTableKel_Appreciation, DeletedRecordsOfAnOlderTeacherGradeFileAreNotedAndKept) {
  std::vector<std::pair<String, Cardinal>> notes;
  gNotes = &notes;
  SuppressionArticleQuillary::DefinirNoterArticleSupprime(&Noter);
  // Raw 272-byte images: "A" deleted in the grade file, "B" not.
  const Octets octets = Hex("02 00 00 00 02 00 00 00") +                                            //
                        Hex("01 00 00 00  01 00 00 00  00 00 00 00  01 41") + Zeros(254) + Zeros(4) +  //
                        Hex("02 00 00 00  00 00 00 00  00 00 00 00  01 42") + Zeros(254) + Zeros(4);
  {
    // A product base: nothing noted.
    BaseFormats b(3, {10, 5, 0, 0});
    b.Lire(u"APPRECIATIONGENERIQUE", octets);
    EXPECT_TRUE(notes.empty());
  }
  BaseFormats b(3, {10, 5, 0, 0});
  b.Base->SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(b.Base.get())));
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({255}, u""), false);
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({10, 5, 0, 0}, u""), false);
  b.Lire(u"APPRECIATIONGENERIQUE", octets);
  TXiAppreciationGenerique* t = b.Tables->GetTable<TXiAppreciationGenerique>();
  ASSERT_EQ(t->NombreArticles(), 2);
  const Cardinal a = t->ListeNumerosArticles()[0];
  EXPECT_EQ(t->IdentDepuisNumero(a), 1u);
  EXPECT_EQ(notes, (std::vector<std::pair<String, Cardinal>>{{u"TXiAppreciationGenerique", a}}));
  SuppressionArticleQuillary::DefinirNoterArticleSupprime(nullptr);
  gNotes = nullptr;
}

}  // namespace NetTableKel_AppreciationTest
