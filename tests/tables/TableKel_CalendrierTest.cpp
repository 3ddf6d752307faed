#include "tables/tables/TableKel_Calendrier.h"

#include <gtest/gtest.h>

#include "tables/types/Type_GenreNotation.h"

namespace ql {
namespace TableKel_CalendrierTest {

class CalendrierTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ALibelle, TypeModeleCalendrier AModele, Cardinal ARang) {
    TypeCalendrier c = Table->NouvelArticle();
    c.Libelle = ALibelle;
    c.ModeleCalendrier = AModele;
    c.Rang = ARang;
    return Table->Creer(c);
  }
  Possede<TXiCalendrier> Table = CreerPossede<TXiCalendrier>();
};

TEST_F(CalendrierTest, TableVide) {
  EXPECT_FALSE(Table->ExisteCalendrier());
  EXPECT_EQ(Table->PremierCalendrier(), 0u);
  EXPECT_EQ(Table->PremierCalendrierAutreQue(0), 0u);
  EXPECT_EQ(Table->CalendrierDePosition(1), 0u);
  EXPECT_EQ(Table->RangCalendrier(1), 0u);
  EXPECT_EQ(Table->ChercherParModeleCalendrier(TypeModeleCalendrier::Trimestriel), 0u);
}

TEST_F(CalendrierTest, OrdreDesRangsEtRecherches) {
  const Cardinal semestre = Ajouter(u"Semestres", TypeModeleCalendrier::Semestriel, 2);
  const Cardinal trimestre = Ajouter(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal semaineA = Ajouter(u"Semaine A", TypeModeleCalendrier::Hebdomadaire, 3);
  const Cardinal semaineB = Ajouter(u"Semaine B", TypeModeleCalendrier::Hebdomadaire, 4);
  EXPECT_TRUE(Table->ExisteCalendrier());
  EXPECT_EQ(Table->PremierCalendrier(), trimestre);
  EXPECT_EQ(Table->PremierCalendrierAutreQue(trimestre), semestre);
  EXPECT_EQ(Table->PremierCalendrierAutreQue(semestre), trimestre);
  EXPECT_EQ(Table->CalendrierDePosition(3), semaineA);
  EXPECT_EQ(Table->CalendrierDePosition(0), 0u);
  EXPECT_EQ(Table->CalendrierDePosition(5), 0u);
  EXPECT_EQ(Table->RangCalendrier(semaineB), 4u);
  EXPECT_EQ(Table->ChercherParModeleCalendrier(TypeModeleCalendrier::Semestriel), semestre);
  // Two calendars of one model: neither is "the" calendar of that model.
  EXPECT_EQ(Table->ChercherParModeleCalendrier(TypeModeleCalendrier::Hebdomadaire), 0u);
  EXPECT_EQ(Table->ChercherParModeleCalendrier(TypeModeleCalendrier::Personnalise), 0u);
}

TEST_F(CalendrierTest, UnRangDejaPrisEstRefuse) {
  Ajouter(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  EXPECT_THROW(Ajouter(u"Autre", TypeModeleCalendrier::Personnalise, 1), EExceptionCreationImpossible);
  EXPECT_EQ(Table->NombreArticles(), 1);
}

TEST(GenreNotation, Libelles) {
  struct Cas {
    Byte Valeur;
    const char16_t* Libelle;
  };
  // Only the low 7 bits count.
  const Cas cas[] = {{0, u"Indéterminée"}, {1, u"Trimestrielle"}, {2, u"Semestrielle"},
                     {3, u"Continue"},     {4, u"Multiple"},      {0x83, u"Continue"}};
  for (const Cas& c : cas)
    EXPECT_EQ(Type_GenreNotation::LibelleGenreNotation(TypeGenreNotation(c.Valeur)), c.Libelle) << int(c.Valeur);
  for (const Byte horsLimites : {Byte(5), Byte(0x7F), Byte(0xFF)})
    EXPECT_THROW(Type_GenreNotation::LibelleGenreNotation(TypeGenreNotation(horsLimites)), ERangeError);
}

}  // namespace TableKel_CalendrierTest
}  // namespace ql
