// The walks over services and by name: a pupil's services across a change of class, pupils by
// name, the classes of a group's pupils, the services of an assignment.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/SysUtils.h"

#include "business/rules/VerParcours.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"

namespace ParcoursServicesTest {
using namespace ql;
using namespace ql::essai_metier;
using G = TypeGenreRessource;

class ParcoursServices : public ::testing::Test {
 protected:
  Cardinal Relation(G AGenre, Cardinal ARessource, Cardinal AEleve, double ADebut, double AFin) {
    return BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
      r.DateDebut = TDateTime(ADebut);
      r.DateFin = TDateTime(AFin);
    });
  }
  Cardinal Service(Cardinal AClasse, Cardinal AGroupe) {
    return BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroMatiere = UneMatiere();  // the unique key needs one subject each
    });
  }
  Cardinal UneMatiere() {
    return BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere,
                                                 [&](TypeMatiere& m) { m.Code = u"M" + IntToStr(Integer(++Matiere)); });
  }
  struct Vus {
    const TXiCourant* Table;
    std::vector<Cardinal> Liste;
  };
  static bool Noter(void* p) {
    auto& v = *static_cast<Vus*>(p);
    v.Liste.push_back(Parcours::NumeroCourant(v.Table));
    return false;
  }
  BaseCouranteEssai B;
  Cardinal Matiere = 0;
};

// A pupil who changed class in the period: the services of both classes, each class's group
// services only over the days spent in that class.
TEST_F(ParcoursServices, ServicesDUnEleveQuiChangeDeClasse) {
  const Cardinal a = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal b = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal g1 = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  const Cardinal g2 = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  const Cardinal e = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
  Relation(G::Classe, a, e, 100, 150);
  Relation(G::Classe, b, e, 151, 300);
  Relation(G::Groupe, g1, e, 100, 140);  // while in A
  Relation(G::Groupe, g2, e, 160, 300);  // while in B
  const Cardinal sa = Service(a, 0), sb = Service(b, 0);
  const Cardinal sg1a = Service(a, g1), sg1b = Service(b, g1), sg2a = Service(a, g2), sg2b = Service(b, g2);
  Service(0, 0);  // no class: never a pupil's
  Parcours::Acceder(B.Base->XiEleve, e);
  Vus v{B.Base->XiService, {}};
  EXPECT_FALSE(VerParcours::ParcourirServicesDeLEleve(&Noter, &v, false, TDateTime(100), TDateTime(300)));
  EXPECT_EQ(v.Liste, (std::vector<Cardinal>{sa, sb, sg1a, sg2b}));
  (void)sg1b;
  (void)sg2a;
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiEleve), e);
  v.Liste.clear();
  VerParcours::ParcourirServicesDeLEleveNumero(&Noter, &v, e, TDateTime(151), TDateTime(300));
  EXPECT_EQ(v.Liste, (std::vector<Cardinal>{sb, sg2b}));
}

TEST_F(ParcoursServices, ElevesParNomEtClassesDesElevesDUnGroupe) {
  const Cardinal classe = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal autre = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  auto eleve = [&](const char16_t* ANom, const char16_t* APrenom) {
    return BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve, [&](TypeEleve& x) {
      x.Nom = ANom;
      x.Prenom = APrenom;
    });
  };
  const Cardinal zoe = eleve(u"Zola", u"Zoé"), eve = eleve(u"émile", u"Ève"), abel = eleve(u"Émile", u"Abel");
  for (Cardinal e : {zoe, eve, abel}) Relation(G::Classe, classe, e, 0, 1000);
  Relation(G::Classe, classe, eve, 1001, 2000);  // twice in the class: once by name
  Relation(G::Groupe, groupe, zoe, 0, 1000);
  Relation(G::Groupe, groupe, abel, 0, 1000);
  Relation(G::Classe, autre, abel, 500, 1000);
  Parcours::Acceder(B.Base->XiClasse, classe);
  Vus v{B.Base->XiEleve, {}};
  VerParcours::ParcourirElevesDeLaClasseParNom(&Noter, &v, TDateTime(0), TDateTime(2000));
  EXPECT_EQ(v.Liste, (std::vector<Cardinal>{abel, eve, zoe}));
  Parcours::Acceder(B.Base->XiGroupe, groupe);
  Vus c{B.Base->XiClasse, {}};
  VerParcours::ParcourirClassesDesElevesDuGroupe(&Noter, &c, TDateTime(0), TDateTime(1000));
  EXPECT_EQ(c.Liste, (std::vector<Cardinal>{classe, autre}));
}

TEST_F(ParcoursServices, ServicesDUnDevoir) {
  const Cardinal s1 = Service(0, 0), s2 = Service(0, 0);
  const Cardinal devoir = BaseCouranteEssai::Creer<TypeDevoir>(B.Base->XiDevoir);
  for (Cardinal s : {s2, s1})
    BaseCouranteEssai::Creer<TypeRelationDevoirService>(B.Base->XiRelationDevoirService, [&](TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = s;
    });
  Parcours::Acceder(B.Base->XiDevoir, devoir);
  Vus v{B.Base->XiService, {}};
  VerParcours::ParcourirServicesDuDevoir(&Noter, &v);
  EXPECT_EQ(v.Liste.size(), 2u);
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiService), 0u);
}

}  // namespace ParcoursServicesTest
