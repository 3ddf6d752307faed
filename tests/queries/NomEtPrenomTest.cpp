// The 21 name formats in their three renderings, one table of cases each.
#include <gtest/gtest.h>

#include "queries/toolkit/NomEtPrenom.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {
namespace NomEtPrenomTest {

using M = TypeModeNomEtPrenom;

struct Cas {
  Byte Mode;
  const char16_t *N, *P, *Resultat;
};
Byte O(M AMode) { return Byte(AMode); }

TEST(NomEtPrenom, RenduCommun) {
  const char16_t* c = u"M.";
  const std::vector<Cas> cas{
      {O(M::MNP_Civ_IPrenom_Nom), u"MARTIN", u"Hugo", u"M. H. MARTIN"},
      {O(M::MNP_Nom_IPrenom), u"MARTIN", u"Hugo", u"MARTIN H."},
      {O(M::MNP_INom_IPrenom), u"MARTIN", u"Hugo", u"MH"},
      {O(M::MNP_Civ_Nom_Prenoms), u"MARTIN", u"Hugo", u"M. MARTIN Hugo"},
      {O(M::MNP_INom_IPrenom), u"MARTIN", u"", u"M."},
      {O(M::MNP_IPrenom_Nom), u"MARTIN", u"", u"MARTIN"},
      {O(M::MNP_IPrenom_Nom), u"", u"Hugo", u"H."},
      {O(M::MNP_Prenom_Nom), u"MARTIN", u"Hugo", u"Hugo MARTIN"},
      {O(M::MNP_Civ_Prenom_Nom), u"MARTIN", u"", u"M. MARTIN"},
      {O(M::MNP_2eme_Prenom), u"MARTIN", u"Hugo", u""},
      {O(M::MNP_Prenoms), u"MARTIN", u"Hugo", u"Hugo"},
      {O(M::MNP_Nom_IPrenom), u"MARTIN", u"élodie", u"MARTIN É."},
      {O(M::MNP_Nom), u" MARTIN ", u"Hugo", u"MARTIN"},
      {21, u"MARTIN", u"Hugo", u""},
      {255, u"MARTIN", u"Hugo", u""},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(NomEtPrenom::Commun(k.Mode, k.N, k.P, c), k.Resultat) << int(k.Mode) << " " << StringToUtf8(k.N);
  // Without civility the civility formats give their inner format, no leading space.
  EXPECT_EQ(NomEtPrenom::Commun(O(M::MNP_Civ_Nom), u"MARTIN", u"Hugo", u""), u"MARTIN");
}

TEST(NomEtPrenom, RenduEleve) {
  const char16_t *n = u"DURAND", *p = u"ANNE-SOPHIE DE", *p2 = u"Luc";
  struct CasEleve {
    M Mode;
    const char16_t* Resultat;
  };
  for (const CasEleve& k : {CasEleve{M::MNP_Nom_PremierPrenomFormatte, u"DURAND Anne-Sophie"},
                            CasEleve{M::MNP_1er_PrenomFormatte, u"ANNE-SOPHIE"},
                            CasEleve{M::MNP_Prenoms, u"ANNE-SOPHIE DE Luc"}, CasEleve{M::MNP_Civ_Nom, u""},
                            CasEleve{M::MNP_2eme_Prenom, u"Luc"}, CasEleve{M::MNP_3eme_Prenom, u""},
                            CasEleve{M::MNP_IPrenom_Nom, u"A. DURAND"},
                            CasEleve{M::MNP_Nom_Prenoms, u"DURAND ANNE-SOPHIE DE Luc"}})
    EXPECT_EQ(NomEtPrenom::Eleve(O(k.Mode), n, p, p2, u""), k.Resultat) << int(k.Mode);
  EXPECT_EQ(NomEtPrenom::PremierPrenomFormatte(u"marie-anne"), u"marie-anne");
  EXPECT_EQ(NomEtPrenom::PremierPrenomFormatte(u"Li na"), u"Li na");
  EXPECT_EQ(NomEtPrenom::PremierPrenomFormatte(u"JEAN PIERRE"), u"Jean");
  EXPECT_EQ(NomEtPrenom::Eleve(O(M::MNP_INom_IPrenom), u"", u"Zoé", u"", u""), u"Z.");
  EXPECT_EQ(NomEtPrenom::Eleve(21, n, p, p2, u""), u"");
}

TEST(NomEtPrenom, RenduEleveHistorique) {
  EXPECT_EQ(NomEtPrenom::EleveHistorique(O(M::MNP_Nom_IPrenom), u"DURAND", u"léa"), u"DURAND L.");
  EXPECT_EQ(NomEtPrenom::EleveHistorique(O(M::MNP_Nom), u" DURAND ", u""), u" DURAND ");  // not trimmed
  EXPECT_EQ(NomEtPrenom::EleveHistorique(O(M::MNP_1er_Prenom), u"DURAND", u" Léa Marie"), u"Léa");
  EXPECT_EQ(NomEtPrenom::EleveHistorique(O(M::MNP_Civ_Nom), u"DURAND", u"Léa"), u"");
  EXPECT_EQ(NomEtPrenom::EleveHistorique(O(M::MNP_Prenom_Nom), u"DURAND", u""), u"DURAND");
}

}  // namespace NomEtPrenomTest
}  // namespace ql
