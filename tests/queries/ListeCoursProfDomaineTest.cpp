// The weeks recorded per course and teacher while a teaching team's hours are summed.
#include <gtest/gtest.h>

#include "queries/data/Requetes_EquipePedagogique.h"

namespace ql {
namespace ListeCoursProfDomaineTest {

TypeDomaine Semaines(Integer ADe, Integer AA) {
  TypeDomaine d;
  d.InclureIntervalle(ADe, AA);
  return d;
}

TEST(ListeCoursProfDomaineTest, DomainesUnisParCoursEtProfesseur) {
  TListeCoursProfDomaine liste;
  EXPECT_TRUE(liste.DomainePourLeProfesseurEtLeCours(1, 7).EstVide());
  liste.AjouterUnDomaineAuProfPourLeCours(1, 7, Semaines(1, 5));
  liste.AjouterUnDomaineAuProfPourLeCours(1, 7, Semaines(10, 12));
  liste.AjouterUnDomaineAuProfPourLeCours(1, 8, Semaines(3, 4));
  liste.AjouterUnDomaineAuProfPourLeCours(2, 7, Semaines(20, 20));
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(1, 7), Semaines(1, 5) + Semaines(10, 12));
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(1, 8), Semaines(3, 4));
  EXPECT_EQ(liste.DomainePourLeProfesseurEtLeCours(2, 7), Semaines(20, 20));
  EXPECT_TRUE(liste.DomainePourLeProfesseurEtLeCours(2, 8).EstVide());
  liste.Vider();
  EXPECT_TRUE(liste.DomainePourLeProfesseurEtLeCours(1, 7).EstVide());
}

}  // namespace ListeCoursProfDomaineTest
}  // namespace ql
