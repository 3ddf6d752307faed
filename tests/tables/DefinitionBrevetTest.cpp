// The national diploma's definition and the school-exam table.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "tables/parameters/UtilitaireKel_DefinitionBrevet.h"
#include "tables/tables/TableKel_ExamenScolaire.h"

namespace ql {
namespace DefinitionBrevetTest {

using MB = TypeEnumereMetaMatiereBrevet;
using B = TypeBrevet;
using OE = TypeOrigineCreationExamenScolaire;

class EpreuvesTest : public ::testing::Test {
 protected:
  EpreuvesTest() {
    // Entries hold values beforehand: the fill must write every one.
    for (auto& ligne : Tableau->Valeurs)
      for (TypeDonneesEpreuve& e : ligne.Valeurs) e = TypeDonneesEpreuve{99, u"x", 1, true, true, true};
    TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*Tableau);
  }
  const TypeDonneesEpreuve& E(MB AMeta, B ABrevet) const { return (*Tableau)[AMeta][ABrevet]; }
  std::unique_ptr<TypeTableauEpreuveBrevet> Tableau = std::make_unique<TypeTableauEpreuveBrevet>();
};

TEST_F(EpreuvesTest, EntreesDeLaDefinition) {
  const struct {
    MB Meta;
    B Brevet;
    Cardinal Ordre;
    StringView Code;
    Word Coefficient;
    bool Facultatif, NonCalculee, DansSocle;
  } cas[] = {
      {MB::Francais, B::BrevetSCLV2_HISTOIRE_DES_ARTS, 0, u"", 256, false, false, false},
      {MB::Vie_Scolaire, B::BrevetSCLV2_LATIN, 11, u"112", 256, false, false, false},
      {MB::Option_facultative_Latin, B::BrevetSCLV2_LATIN, 12, u"113", 256, true, false, false},
      {MB::Socle_Niveau_A2_Langue_Regionale, B::BrevetSCLV2_SANSOPTION, 14, u"130", 256, false, true, true},
      {MB::Histoire_Geographie, B::BrevetSCLV2_SANSOPTION, 12, u"121", 256, false, true, false},
      {MB::Decouverte_Professionnelle_6h, B::BrevetSPDPRO_LV1, 8, u"111", 768, false, false, false},
      {MB::Technologie, B::BrevetSTDPRO, 8, u"108", 256, false, false, false},
      {MB::Technologie, B::BrevetST, 8, u"108", 512, false, false, false},
      {MB::Technologie, B::BrevetSP_LV1, 7, u"108", 768, false, false, false},
      {MB::Decouverte_Professionnelle_6h, B::BrevetSCDPRO_LV2, 10, u"110", 512, false, false, false},
      {MB::LV2, B::BrevetSCDPRO_LANGUE, 12, u"113", 256, true, false, false},  // LV2, as written
      {MB::Option_facultative_LangueRegionale, B::BrevetSCDPRO_LANGUE, 0, u"", 256, false, false, false},
      {MB::SVT, B::BrevetSP_LV1, 0, u"", 256, false, false, false},
      {MB::Socle_B2I, B::BrevetSCLV2_LATIN, 0, u"", 256, false, false, false},
      {MB::Socle_Niveau_A2, B::BrevetSTDPRO, 0, u"", 256, false, false, false},
      {MB::SPA_Techno_SciencesBio_SciencesPhys, B::BrevetSPA, 7, u"109", 768, false, false, false},
      {MB::STA_Sect_techn_agricoles_tert, B::BrevetSTA, 8, u"109", 512, false, false, false},
  };
  for (const auto& c : cas) {
    const TypeDonneesEpreuve& e = E(c.Meta, c.Brevet);
    const std::string ou = std::to_string(Integer(c.Meta)) + "/" + std::to_string(Integer(c.Brevet));
    EXPECT_EQ(e.Ordre, c.Ordre) << ou;
    EXPECT_EQ(e.Code, c.Code) << ou;
    EXPECT_EQ(e.Coefficient, c.Coefficient) << ou;
    EXPECT_EQ(bool(e.Facultatif), c.Facultatif) << ou;
    EXPECT_EQ(bool(e.NonCalculee), c.NonCalculee) << ou;
    EXPECT_EQ(bool(e.DansSocle), c.DansSocle) << ou;
  }
}

TEST_F(EpreuvesTest, NombresDEpreuves) {
  const Integer attendus[] = {15, 15, 15, 15, 15, 10, 10, 10, 11, 11, 14, 14, 15, 15, 15, 11, 11, 12, 0, 0};
  Integer total = 0;
  for (std::size_t b = 0; b < UtilitaireKel_DefinitionBrevet::NombreBrevets; ++b) {
    std::set<Cardinal> ordres;
    Integer n = 0;
    for (std::size_t m = 0; m < UtilitaireKel_DefinitionBrevet::NombreMetaMatieres; ++m) {
      const TypeDonneesEpreuve& e = Tableau->Valeurs[m].Valeurs[b];
      EXPECT_EQ(e.Code.empty(), e.Ordre == 0);
      if (e.Ordre != 0) {
        ++n;
        ordres.insert(e.Ordre);
      }
    }
    EXPECT_EQ(n, attendus[b]) << b;
    EXPECT_EQ(Integer(ordres.size()), n) << b;  // 1..n, each once
    if (n > 0) {
      EXPECT_EQ(*ordres.rbegin(), Cardinal(n)) << b;
    }
    total += n;
  }
  EXPECT_EQ(total, 234);
}

TEST(DefinitionBrevet, ConstantesDesSeriesEtMetaMatieres) {
  using namespace UtilitaireKel_DefinitionBrevet;
  for (std::size_t m = 0; m < NombreMetaMatieres; ++m) EXPECT_EQ(std::size_t(OrigineCreationMetaMatiereBrevet[m]), m + 1);
  for (std::size_t b = 0; b < NombreBrevets; ++b) EXPECT_EQ(std::size_t(OrigineCreationBrevet[b]), b + 1);
  EXPECT_EQ(LibelleLongMetaMatiereBrevet[27], u"NIVEAU A2 EN LANGUE");
  EXPECT_EQ(CodePilierMetaMatiereBrevet[22], u"INFCOM");
  EXPECT_EQ(LibelleMetaMatiereBrevet[21], u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES");
  EXPECT_EQ(LibelleLongBrevet[5], u"professionnelle LV1 sans option ");
  EXPECT_EQ(AbreviationBrevet[17], u"ST DP6");
  EXPECT_EQ(LibelleOptionBrevet[12], u"Option facultative découverte professionnelle 3h");
  EXPECT_TRUE(LibelleOptionBrevet[7].empty());
  // Each series' pair (abbreviation, long label) is its own, as the exam table's index requires.
  std::set<std::pair<StringView, StringView>> paires;
  for (std::size_t b = 0; b < NombreBrevets; ++b) paires.insert({AbreviationBrevet[b], LibelleLongBrevet[b]});
  EXPECT_EQ(paires.size(), NombreBrevets);
}

class ExamenTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& AAbreviation, const String& ALong, OE AOrigine = OE::OCES_Utilisateur) {
    TypeExamenScolaire e = Table->NouvelArticle();
    e.Abreviation = AAbreviation;
    e.LibelleLong = ALong;
    e.OrigineCreation = AOrigine;
    return Table->Creer(e);
  }
  Possede<TXiExamenScolaire> Table = CreerPossede<TXiExamenScolaire>();
};

TEST_F(ExamenTest, PredefinisEtProtection) {
  EXPECT_EQ(Table->NouvelArticle().OrigineCreation, OE::OCES_Utilisateur);
  // The twenty predefined exams from the series table.
  std::vector<Cardinal> predefinis;
  for (std::size_t b = 0; b < UtilitaireKel_DefinitionBrevet::NombreBrevets; ++b)
    predefinis.push_back(Ajouter(String(UtilitaireKel_DefinitionBrevet::AbreviationBrevet[b]),
                                 String(UtilitaireKel_DefinitionBrevet::LibelleLongBrevet[b]),
                                 UtilitaireKel_DefinitionBrevet::OrigineCreationBrevet[b]));
  const Cardinal perso = Ajouter(u"SC-LV2", u"Brevet blanc");
  const Cardinal perso2 = Ajouter(u"SC-LV2", u"Brevet blanc 2");  // same abbreviation, other label
  EXPECT_THROW(Ajouter(u"sc-lv2", u"BREVET BLANC"), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"X", u"Y", OE::OCES_Pre_BrevetST), EExceptionCreationImpossible);
  EXPECT_EQ(Table->ChercherParLibelles(u"SC-LV2", u"Brevet blanc"), perso);
  EXPECT_EQ(Table->ChercherParOrigineCreation(OE::OCES_Utilisateur), 0u);
  EXPECT_EQ(Table->ChercherParOrigineCreation(OE::OCES_Pre_BrevetST), predefinis[8]);
  EXPECT_EQ(Table->NumeroBrevetSCLV2HistoireDesArts(), predefinis[18]);
  EXPECT_EQ(Table->NumeroBrevetSCDPROHistoireDesArts(), predefinis[19]);

  const struct {
    std::size_t Serie;
    bool GrecOuDP3, SciencesPhysiques, HistoireDesArts;
  } tests[] = {{1, true, false, false}, {12, true, false, false}, {14, true, false, false}, {6, false, true, false},
               {16, false, true, false}, {18, false, false, true}, {19, false, false, true}, {0, false, false, false}};
  for (const auto& t : tests) {
    const Cardinal n = predefinis[t.Serie];
    EXPECT_EQ(Table->EstBrevetGrecOuDecouverteProfessionnelle3h(n), t.GrecOuDP3) << t.Serie;
    EXPECT_EQ(Table->EstBrevetSciencesPhysiques(n), t.SciencesPhysiques) << t.Serie;
    EXPECT_EQ(Table->EstBrevetHistoireDesArts(n), t.HistoireDesArts) << t.Serie;
  }
  EXPECT_FALSE(Table->EstBrevetHistoireDesArts(999) || Table->EstBrevetSciencesPhysiques(perso2));

  // Protected by registration.
  EXPECT_TRUE(Table->EstModifiable(predefinis[0]));
  for (Cardinal n : predefinis) Table->ProtegerExamen(n);
  EXPECT_FALSE(Table->EstModifiable(predefinis[0]) || Table->EstSupprimable(predefinis[19]));
  EXPECT_TRUE(Table->EstModifiable(perso) && Table->EstSupprimable(perso));
  Table->DebuterTransaction();
  Table->ProtegerExamen(perso);
  Table->AnnulerTransaction();
  EXPECT_TRUE(Table->EstSupprimable(perso));
  Table->Vider();
  EXPECT_TRUE(Table->EstSupprimable(predefinis[0]));
}

}  // namespace DefinitionBrevetTest
}  // namespace ql
