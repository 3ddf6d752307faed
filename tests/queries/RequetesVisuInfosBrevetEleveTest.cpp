// The diploma texts of a pupil: the head teacher's opinion and the regional-language state of
// the third stage, with and without the "not filled" text.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisuVer_InfosBrevetEleve.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_InfosBrevetEleve.h"
#include "tables/tables/TableKel_Palier.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuInfosBrevetEleveTest {

using namespace BaseRequetesEssai;

TEST(RequetesVisuInfosBrevetEleve, AvisEtLangueRegionaleDuTroisiemePalier) {
  Possede<TBaseXiVer> base = CreerBase();
  TBaseXiVer& b = *base;
  const TRequetesVisuInfosBrevetEleve& r = *b.RequetesVisuInfosBrevetEleve;
  const auto palier = [&](const char16_t* ACode, Integer AOrdre) {
    TypePalier p = b.XiPalier->NouvelArticle();
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    p.IdLPC = ACode;
    return Creer(b.XiPalier, p);
  };
  const Cardinal p2 = palier(u"P2", 2), p3 = palier(u"P3", 3);
  TypeAvisChefDEtablissement a = b.XiAvisChefDEtablissement->NouvelArticle();
  a.Libelle = u"Favorable";
  const Cardinal favorable = Creer(b.XiAvisChefDEtablissement, a);
  const auto infos = [&](Cardinal AEleve, Cardinal APalier, Cardinal AAvis, Cardinal AEvaluation) {
    TypeInfosBrevetEleve i = b.XiInfosBrevetEleve->NouvelArticle();
    i.NumeroEleve = AEleve;
    i.NumeroPalier = APalier;
    i.NumeroAvisChefDEtablissement = AAvis;
    i.EvaluationA2LangueRegionale = AEvaluation;
    i.NumeroRelationElevePilier = 0;
    i.NumeroNiveauDAcquisitionSocle = 0;
    Creer(b.XiInfosBrevetEleve, i);
  };
  const Cardinal avec = Eleve(b, u"AVEC"), sans = Eleve(b, u"SANS"), autre = Eleve(b, u"AUTRE");
  infos(avec, p3, favorable, 2);
  infos(sans, p3, 0, 0);
  infos(autre, p2, favorable, 1);  // another stage: nothing for the third
  struct Cas {
    Cardinal Eleve;
    bool NonRempli;
    const char16_t *Avis, *Langue;
  };
  for (const Cas& k : {Cas{avec, false, u"Favorable", u"Non validé"}, Cas{avec, true, u"Favorable", u"Non validé"},
                       Cas{sans, false, u"", u""}, Cas{sans, true, u"Avis non rempli", u"Non rempli"},
                       Cas{autre, true, u"Avis non rempli", u"Non rempli"}, Cas{0, false, u"", u""}}) {
    String texte = u"x";
    r.StrAvisChefDEtablissement(k.Eleve, k.NonRempli, texte);
    EXPECT_EQ(texte, k.Avis) << k.Eleve;
    texte = u"x";
    r.StrEvaluationLangueRegionale(k.Eleve, k.NonRempli, texte);
    EXPECT_EQ(texte, k.Langue) << k.Eleve;
  }
  struct CasEtat {
    Cardinal Etat;
    const char16_t *AvecNonRempli, *Sans;
  };
  for (const CasEtat& k : {CasEtat{1, u"Validé", u"Validé"}, CasEtat{2, u"Non validé", u"Non validé"},
                           CasEtat{3, u"Absent", u"Absent"}, CasEtat{0, u"Non rempli", u""},
                           CasEtat{4, u"Non rempli", u""}}) {
    String texte = u"x";
    TRequetesVisuInfosBrevetEleve::StrEtatValidation(k.Etat, true, texte);
    EXPECT_EQ(texte, k.AvecNonRempli);
    TRequetesVisuInfosBrevetEleve::StrEtatValidation(k.Etat, false, texte);
    EXPECT_EQ(texte, k.Sans);
  }
}

}  // namespace RequetesVisuInfosBrevetEleveTest
}  // namespace ql
