// Pupil texts: names by number, the joined list of pupils, certificates and their summary, the
// birth date, regime and provenance, the address through the coordinates, the chosen subjects,
// and the message interface; archived pupils and regime labels.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Coordonnees.h"
#include "queries/texts/RequetesVisu_Eleve.h"
#include "queries/texts/RequetesVisu_EleveHistorique.h"
#include "queries/texts/RequetesVisu_Regimes.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_EleveHistorique.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RelationMatiereEleve.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuEleveTest {

using namespace BaseRequetesEssai;
using V = std::vector<Cardinal>;
using A = TypeEtatAttestation;

class RequetesVisuEleveTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesVisuEleve& R = *Base->RequetesVisuEleve;

  // A pupil whose record AModifier completes.
  template <typename F>
  Cardinal EleveAvec(const char16_t* ANom, const char16_t* APrenom, F AModifier) {
    TypeEleve e = B.XiEleve->NouvelArticle();
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.NumeroAuthentifiant = 0;
    e.NumeroAuthentifiantENT = 0;
    e.ScolariteActive.NumeroRegimeSortie = 0;
    AModifier(e);
    return Creer(B.XiEleve, e);
  }
  Cardinal Eleve_(const char16_t* ANom, const char16_t* APrenom) {
    return EleveAvec(ANom, APrenom, [](TypeEleve&) {});
  }
};

TEST_F(RequetesVisuEleveTest, NomsEtListeDEleves) {
  const Cardinal hugo = Eleve_(u"MARTIN", u"Hugo"), lea = Eleve_(u"MARTIN", u"Léa"), tom = Eleve_(u"MARTIN", u"Tom");
  EXPECT_EQ(R.StrNomEtPrenomDEleve(hugo, TypeModeNomEtPrenom::MNP_PremierPrenomFormatte_Nom), u"Hugo MARTIN");
  EXPECT_EQ(R.StrNomEtPrenomDEleve(0, TypeModeNomEtPrenom::MNP_Nom), u"");
  EXPECT_EQ(R.StrNomEtPrenomDEleve(hugo, TypeModeNomEtPrenom::MNP_Civ_Nom), u"");  // no civility for a pupil
  EXPECT_EQ(R.StrCiviliteDEleve(hugo), u"");
  struct Cas {
    V Eleves;
    Integer IndiceMax;
    const char16_t* Texte;
  };
  for (const Cas& k : {Cas{V{hugo, lea, tom}, 2, u"Hugo MARTIN, Léa MARTIN et Tom MARTIN"},
                       Cas{V{hugo, tom}, 1, u"Hugo MARTIN et Tom MARTIN"}, Cas{V{lea}, 0, u"Léa MARTIN"},
                       Cas{V{hugo, 9999, tom}, 2, u"Hugo MARTIN et Tom MARTIN"},
                       Cas{V{hugo, lea, tom}, 1, u"Hugo MARTIN et Léa MARTIN"},  // up to the highest index
                       Cas{V{}, -1, u""}}) {
    EXPECT_EQ(R.StrListeEleves(k.Eleves, k.IndiceMax), k.Texte);
  }
  IRequetesVisuIndividuMessage& message = R;
  EXPECT_EQ(message.NomEtPrenomIndividuNumero(tom, Byte(TypeModeNomEtPrenom::MNP_Nom_Prenom)),
            R.StrNomEtPrenomDEleve(tom, TypeModeNomEtPrenom::MNP_Nom_Prenom));
  EXPECT_EQ(message.CiviliteIndividuNumero(tom), u"");
  EXPECT_EQ(message.NomEtPrenomIndividuNumero(0, 0), u"");
}

TEST_F(RequetesVisuEleveTest, AttestationsNaissanceRegimeProvenance) {
  struct Cas {
    A Assr1, Assr2;
    const char16_t *Texte1, *Resume;
  };
  for (const Cas& k : {Cas{A::ATT_Delivree, A::ATT_Delivree, u"Délivrée", u"de l'ASSR 1 et ASSR 2"},
                       Cas{A::ATT_Delivree, A::ATT_NonDelivree, u"Délivrée", u"de l'ASSR 1"},
                       Cas{A::ATT_NonDelivree, A::ATT_Delivree, u"Non délivrée", u"de l'ASSR 2"},
                       Cas{A::ATT_NonRempli, A::ATT_NonRempli, u"Non renseigné", u"Aucune"}}) {
    const Cardinal e = EleveAvec(u"E", k.Resume, [&](TypeEleve& AEleve) {
      AEleve.ASSR1 = k.Assr1;
      AEleve.ASSR2 = k.Assr2;
      AEleve.PSC1 = k.Assr1;
    });
    EXPECT_EQ(R.StrASSR1(e), k.Texte1);
    EXPECT_EQ(R.StrPSC1(e), k.Texte1);
    EXPECT_EQ(R.StrASSR(e), k.Resume);
  }
  EXPECT_EQ(R.StrASSR(9999), u"Aucune");
  EXPECT_EQ(R.StrASSR1(9999), u"");

  TypeRegimeEleve regime = B.XiRegimeEleve->NouvelArticle();
  regime.LibelleCourt = u"DP";
  regime.LibelleLong = u"Demi-pensionnaire";
  const Cardinal dp = Creer(B.XiRegimeEleve, regime);
  TypeProvenance provenance = B.XiProvenance->NouvelArticle();
  provenance.LibelleLong = u"Collège Jean Moulin";
  const Cardinal p = Creer(B.XiProvenance, provenance);
  const Cardinal e = EleveAvec(u"F", u"f", [&](TypeEleve& AEleve) {
    AEleve.InfoNaissance.Date = Date(2012, 3, 14);
    AEleve.ScolariteActive.NumeroRegimeEleve = dp;
    AEleve.NumeroProvenance = p;
  });
  const Cardinal sans = Eleve_(u"G", u"g");
  EXPECT_EQ(R.StrDateNaissance(e), u"14/03/2012");
  EXPECT_EQ(R.StrDateNaissance(sans), u"");
  EXPECT_EQ(R.StrRegimeDEleve(e), u"Demi-pensionnaire");
  EXPECT_EQ(B.RequetesVisuRegimes->StrRegime(dp, false), u"DP");
  EXPECT_EQ(B.RequetesVisuRegimes->StrRegime(9999, true), u"");
  EXPECT_EQ(R.StrProvenance(e), u"Collège Jean Moulin");
  EXPECT_EQ(R.StrProvenance(sans), u"");
}

TEST_F(RequetesVisuEleveTest, AdresseEtMatieresChoisies) {
  TypeCoordonnees c = B.XiCoordonnees->NouvelArticle();
  c.Adresse1 = u"3 rue des Lilas";
  c.CodePostal = u"69003";
  const Cardinal coordonnees = Creer(B.XiCoordonnees, c);
  const Cardinal e = EleveAvec(u"E", u"e", [&](TypeEleve& AEleve) { AEleve.NumeroCoordonnees = coordonnees; });
  EXPECT_EQ(R.StrAdresse1(e), u"3 rue des Lilas");
  EXPECT_EQ(R.StrCodePostal(e), u"69003");
  EXPECT_EQ(R.StrAdresse2(e), u"");
  EXPECT_EQ(R.StrAdresse1(9999), u"");
  IRequetesVisuIndividuMessage& message = R;
  EXPECT_EQ(message.Adresse1IndividuNumero(e), u"3 rue des Lilas");
  TypeInfosAdresse infos;
  infos.Adresse1 = u"ancienne";
  R.GetInfosAdresseDEleve(9999, infos);
  EXPECT_EQ(infos.Adresse1, u"");  // emptied for an unknown pupil
  R.GetInfosAdresseDEleve(e, infos);
  EXPECT_EQ(infos.Adresse1, u"3 rue des Lilas");

  const auto matiere = [&](const char16_t* ALibelle) {
    TypeMatiere m = B.XiMatiere->NouvelArticle();
    m.Code = ALibelle;
    m.Libelle = ALibelle;
    m.NumeroMetaMatiere = 0;
    m.NumeroDiscipline = 0;
    return Creer(B.XiMatiere, m);
  };
  const auto choix = [&](Cardinal AMatiere, Cardinal AOrdre, TypeGenreAnnee AAnnee) {
    TypeRelationMatiereEleve r = B.XiRelationMatiereEleve->NouvelArticle();
    r.NumeroMatiere = AMatiere;
    r.NumeroEleve = e;
    r.Ordre = AOrdre;
    r.GenreAnnee = AAnnee;
    Creer(B.XiRelationMatiereEleve, r);
  };
  choix(matiere(u"LATIN"), 2, TypeGenreAnnee::IA_EnCours);
  choix(matiere(u"ANGLAIS"), 1, TypeGenreAnnee::IA_EnCours);
  choix(matiere(u"GREC"), 1, TypeGenreAnnee::IA_Precedente);
  EXPECT_EQ(R.StrMatieresDEleve(e, TypeGenreAnnee::IA_EnCours, 0), u"ANGLAIS, LATIN");
  EXPECT_EQ(R.StrMatieresDEleve(e, TypeGenreAnnee::IA_EnCours, 2), u"LATIN");
  EXPECT_EQ(R.StrMatieresDEleve(e, TypeGenreAnnee::IA_Precedente, 0), u"GREC");
  EXPECT_EQ(R.StrMatieresDEleve(9999, TypeGenreAnnee::IA_EnCours, 0), u"");
}

TEST_F(RequetesVisuEleveTest, EleveHistorique) {
  TypeEleveHistorique h{};
  h.Nom = u"DURAND";
  h.Prenom = u"léa";
  EXPECT_EQ(TRequetesVisuEleveHistorique::StrNomEtPrenomSelonMode(h, TypeModeNomEtPrenom::MNP_Nom_IPrenom),
            u"DURAND L.");
}

}  // namespace RequetesVisuEleveTest
}  // namespace ql
