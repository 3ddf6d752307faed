// The walks over the current base: the walk contract once per walk template (relation order,
// set of distinct records, list order), then the rules of each walk.
#include <gtest/gtest.h>

#include <vector>

#include "business/rules/VerParcours.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace ParcoursTest {
using namespace ql;
using namespace ql::essai_metier;

constexpr double SansFin = TXiRelationRessourceEleve::DateSansFin;
const TDateTime Debut(45000), Fin(45100);

class Parcours_ : public ::testing::Test {
 protected:
  Cardinal Eleve() { return BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve); }
  Cardinal Classe(Cardinal ANiveau = 0, Cardinal AProf = 0, Cardinal AProf2 = 0) {
    return BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [&](TypeClasse& c) {
      c.Nom = u"C" + IntToStr(++Compteur);
      c.NumeroNiveau = ANiveau;
      c.NumeroProfPrincipal = AProf;
      c.NumeroProfPrincipal2 = AProf2;
    });
  }
  Cardinal Groupe() {
    return BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe,
                                                [&](TypeGroupe& g) { g.NomVERDANE = u"G" + IntToStr(++Compteur); });
  }
  Cardinal Relation(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, double ADebut, double AFin) {
    return BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve,
                                                                 [&](TypeRelationRessourceEleve& r) {
                                                                   r.GenreRessource = AGenre;
                                                                   r.NumeroRessource = ARessource;
                                                                   r.NumeroEleve = AEleve;
                                                                   r.DateDebut = TDateTime(ADebut);
                                                                   r.DateFin = TDateTime(AFin);
                                                                 });
  }
  Cardinal Courant(const TXiCourant* ATable) { return Parcours::NumeroCourant(ATable); }

  // The callback's data: what it saw, when to stop, what to do.
  struct Visite {
    explicit Visite(Parcours_* ATest) : Test(ATest) {}
    Parcours_* Test;
    std::vector<Cardinal> Vus;
    std::size_t ArretApres = 0;  // 0: never
    bool SupprimerRelation = false;
    bool Imbriquer = false;
    std::vector<Cardinal> VusImbriques;
  };
  static bool Noter(void* AData) {
    auto& v = *static_cast<Visite*>(AData);
    TBaseXiVer& base = *v.Test->B.Base;
    v.Vus.push_back(Parcours::NumeroCourant(base.XiEleve));
    if (v.SupprimerRelation) base.XiRelationRessourceEleve->Supprimer(Parcours::NumeroCourant(base.XiRelationRessourceEleve));
    if (v.Imbriquer) {
      Visite interne(v.Test);
      VerParcours::ParcourirElevesDeLaClasse(&Noter, &interne, true, Debut, Fin);
      v.VusImbriques.insert(v.VusImbriques.end(), interne.Vus.begin(), interne.Vus.end());
    }
    return v.ArretApres != 0 && v.Vus.size() >= v.ArretApres;
  }

  BaseCouranteEssai B;
  Integer Compteur = 0;
};

TEST_F(Parcours_, SansBaseCouranteRienNEstParcouru) {
  B.Maj->MettreAJour(0, nullptr);
  EXPECT_EQ(VerParcours::BaseCourante(), nullptr);
  Visite v(this);
  EXPECT_FALSE(VerParcours::ParcourirEleves(&Noter, &v));
  EXPECT_TRUE(v.Vus.empty());
  B.Maj->MettreAJour(0, B.Base.get());
  EXPECT_EQ(VerParcours::GetBaseXiKel(0), B.Base.get());
  EXPECT_EQ(VerParcours::GetBaseXiKel(3), nullptr);
}

TEST(ParcoursAnnees, AnneeCalendaireDUneDate) {
  EXPECT_EQ(VerParcours::AnneeDeLaDate(TDateTime(EncodeDate(2024, 12, 31).Valeur + 0.99)), 2024);
  EXPECT_EQ(VerParcours::AnneeDeLaDate(EncodeDate(2025, 1, 1)), 2025);
  EXPECT_EQ(VerParcours::AnneeDeLaDate(TDateTime()), 1899);
}

// The walk contract, for the relation walk in both modes: stop on true, a callback that
// deletes the visited relation, a nested walk over the same tables, cursors unchanged after.
TEST_F(Parcours_, ContratDuParcoursDesRelations) {
  const Cardinal classe = Classe();
  const Cardinal autre = Classe();
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve();
  Relation(TypeGenreRessource::Classe, classe, e2, 44000, 45050);
  Relation(TypeGenreRessource::Classe, classe, e1, 45060, SansFin);
  Relation(TypeGenreRessource::Classe, classe, e3, 44000, SansFin);
  Relation(TypeGenreRessource::Classe, autre, e1, 44000, SansFin);
  const std::vector<Cardinal> ordreRelations = {e2, e1, e3};  // by end date, then pupil
  for (const bool modeRelations : {true, false}) {
    SCOPED_TRACE(modeRelations);
    const std::vector<Cardinal> attendus = modeRelations ? ordreRelations : std::vector<Cardinal>{e1, e2, e3};
    Parcours::Acceder(B.Base->XiClasse, classe);
    Parcours::Acceder(B.Base->XiEleve, e3);
    Parcours::Acceder(B.Base->XiRelationRessourceEleve, 4);

    Visite tout(this);
    EXPECT_FALSE(VerParcours::ParcourirElevesDeLaClasse(&Noter, &tout, modeRelations, Debut, Fin));
    EXPECT_EQ(tout.Vus, attendus);

    Visite arret(this);
    arret.ArretApres = 2;
    EXPECT_TRUE(VerParcours::ParcourirElevesDeLaClasse(&Noter, &arret, modeRelations, Debut, Fin));
    EXPECT_EQ(arret.Vus, std::vector<Cardinal>(attendus.begin(), attendus.begin() + 2));

    Visite imbrique(this);
    imbrique.Imbriquer = true;
    EXPECT_FALSE(VerParcours::ParcourirElevesDeLaClasse(&Noter, &imbrique, modeRelations, Debut, Fin));
    EXPECT_EQ(imbrique.Vus, attendus);
    EXPECT_EQ(imbrique.VusImbriques.size(), 9u);

    EXPECT_EQ(Courant(B.Base->XiClasse), classe);
    EXPECT_EQ(Courant(B.Base->XiEleve), e3);
    EXPECT_EQ(Courant(B.Base->XiRelationRessourceEleve), 4u);
  }
  // Last: deleting each visited relation does not stop the walk.
  Visite suppression(this);
  suppression.SupprimerRelation = true;
  EXPECT_FALSE(VerParcours::ParcourirElevesDeLaClasse(&Noter, &suppression, true, Debut, Fin));
  EXPECT_EQ(suppression.Vus, ordreRelations);
  EXPECT_TRUE(B.Base->XiRelationRessourceEleve->ListeParGenreRessourceRessource(classe, TypeGenreRessource::Classe).empty());
}

TEST_F(Parcours_, UnRappelQuiLeveLaisseLesCurseursRestaures) {
  const Cardinal classe = Classe();
  const Cardinal e1 = Eleve(), e2 = Eleve();
  Relation(TypeGenreRessource::Classe, classe, e1, 0, SansFin);
  Parcours::Acceder(B.Base->XiClasse, classe);
  Parcours::Acceder(B.Base->XiEleve, e2);
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_THROW(VerParcours::ParcourirElevesDeLaClasse([](void*) -> bool { throw Exception(u"rappel"); }, nullptr, true,
                                                      Debut, Fin),
               Exception);
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_THROW(VerParcours::ParcourirEleves([](void*) -> bool { throw Exception(u"rappel"); }, nullptr), Exception);
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(Parcours_, TousLesCurseursSauvesEtRestaures) {
  const Cardinal c1 = Classe(), c2 = Classe();
  const Cardinal e1 = Eleve(), e2 = Eleve();
  const Cardinal g1 = Groupe();
  Parcours::Acceder(B.Base->XiClasse, c1);
  Parcours::Acceder(B.Base->XiEleve, e1);
  const InstantaneCurseurs debut(*B.Base);
  const auto deplacer = [&] {
    Parcours::Acceder(B.Base->XiClasse, c2);
    Parcours::Acceder(B.Base->XiEleve, e2);
    Parcours::Acceder(B.Base->XiGroupe, g1);
  };
  {
    TGardeTousCurseurs garde;
    deplacer();
    EXPECT_FALSE(debut.Inchanges());
    {
      // Nested pairs: each cursor keeps a stack.
      SauverTousLesCurseurs();
      const InstantaneCurseurs milieu(*B.Base);
      Parcours::Acceder(B.Base->XiEleve, e1);
      Parcours::Acceder(B.Base->XiGroupe, 0);
      RestaurerTousLesCurseurs();
      EXPECT_TRUE(milieu.Inchanges());
    }
  }
  EXPECT_TRUE(debut.Inchanges());
  // The guard also restores when an exception leaves its scope.
  EXPECT_THROW(
      {
        TGardeTousCurseurs garde;
        deplacer();
        throw Exception(u"gestionnaire");
      },
      Exception);
  EXPECT_TRUE(debut.Inchanges());
  // Nothing saved: every cursor stays where it is.
  deplacer();
  const InstantaneCurseurs deplaces(*B.Base);
  RestaurerTousLesCurseurs();
  EXPECT_TRUE(deplaces.Inchanges());
}

// The list walk (table order): a callback that deletes the visited record, stop on true.
TEST_F(Parcours_, ContratDuParcoursDeLaTable) {
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve();
  Parcours::Acceder(B.Base->XiEleve, e2);
  struct Donnees {
    TXiEleve* Eleves;
    std::vector<Cardinal> Vus;
  } d{B.Base->XiEleve, {}};
  EXPECT_FALSE(VerParcours::ParcourirEleves(
      [](void* p) {
        auto& x = *static_cast<Donnees*>(p);
        const Cardinal n = Parcours::NumeroCourant(x.Eleves);
        x.Vus.push_back(n);
        x.Eleves->Supprimer(n);
        return false;
      },
      &d));
  EXPECT_EQ(d.Vus, (std::vector<Cardinal>{e1, e2, e3}));
  EXPECT_EQ(B.Base->XiEleve->ListeNumerosArticles().size(), 0u);
}

TEST_F(Parcours_, BornesDeLaPeriodeEtGenresRefuses) {
  const Cardinal groupe = Groupe();
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve(), e4 = Eleve();
  Relation(TypeGenreRessource::Groupe, groupe, e1, 44000, Debut.Valeur);      // ends on the first day: in
  Relation(TypeGenreRessource::Groupe, groupe, e2, Fin.Valeur, SansFin);      // starts on the last day: in
  Relation(TypeGenreRessource::Groupe, groupe, e3, 44000, Debut.Valeur - 1);  // ends the day before: out
  Relation(TypeGenreRessource::Groupe, groupe, e4, Fin.Valeur + 1, SansFin);  // starts the day after: out
  Parcours::Acceder(B.Base->XiGroupe, groupe);
  Visite v(this);
  VerParcours::ParcourirElevesDuGroupe(&Noter, &v, false, Debut, Fin);
  EXPECT_EQ(v.Vus, (std::vector<Cardinal>{e1, e2}));

  Parcours::Acceder(B.Base->XiEleve, e4);
  Visite aucun(this);
  EXPECT_FALSE(VerParcours::ParcourirElevesDeRessource(&Noter, &aucun, TypeGenreRessource::Salle, Debut, Fin, true));
  EXPECT_TRUE(aucun.Vus.empty());
  EXPECT_EQ(Courant(B.Base->XiEleve), e4);
}

TEST_F(Parcours_, DeuxRelationsAuMemeGroupe) {
  const Cardinal groupe = Groupe();
  const Cardinal e = Eleve();
  Relation(TypeGenreRessource::Groupe, groupe, e, 45000, 45010);
  Relation(TypeGenreRessource::Groupe, groupe, e, 45020, 45030);
  Parcours::Acceder(B.Base->XiGroupe, groupe);
  Visite relations(this), ensemble{this};
  VerParcours::ParcourirElevesDuGroupe(&Noter, &relations, true, Debut, Fin);
  VerParcours::ParcourirElevesDuGroupe(&Noter, &ensemble, false, Debut, Fin);
  EXPECT_EQ(relations.Vus, (std::vector<Cardinal>{e, e}));
  EXPECT_EQ(ensemble.Vus, (std::vector<Cardinal>{e}));
}

TEST_F(Parcours_, ClassesDUnEleveDUnNiveauEtDUnProfesseur) {
  const Cardinal niveau = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau);
  const Cardinal prof = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  const Cardinal c1 = Classe(niveau, 0, prof), c2 = Classe(niveau, prof), c3 = Classe(niveau);
  const Cardinal e = Eleve();
  Relation(TypeGenreRessource::Classe, c2, e, 44000, 45020);
  Relation(TypeGenreRessource::Classe, c1, e, 45021, SansFin);

  struct Donnees {
    TXiClasse* Classes;
    std::vector<Cardinal> Vues;
  } d{B.Base->XiClasse, {}};
  auto noterClasse = [](void* p) {
    auto& x = *static_cast<Donnees*>(p);
    x.Vues.push_back(Parcours::NumeroCourant(x.Classes));
    return true;  // a level walk goes on all the same
  };
  Parcours::Acceder(B.Base->XiNiveau, niveau);
  EXPECT_TRUE(VerParcours::ParcourirClassesDuNiveau(noterClasse, &d));
  EXPECT_EQ(d.Vues, (std::vector<Cardinal>{c1, c2, c3}));

  d.Vues.clear();
  EXPECT_TRUE(VerParcours::ParcourirClassesDuProfesseur(prof, noterClasse, &d));
  EXPECT_EQ(d.Vues, (std::vector<Cardinal>{c2}));  // the first principal's classes first, stopped there
  d.Vues.clear();
  EXPECT_FALSE(VerParcours::ParcourirClassesDuProfesseur(prof, [](void* p) {
    auto& x = *static_cast<Donnees*>(p);
    x.Vues.push_back(Parcours::NumeroCourant(x.Classes));
    return false;
  }, &d));
  EXPECT_EQ(d.Vues, (std::vector<Cardinal>{c2, c1}));

  d.Vues.clear();
  EXPECT_FALSE(VerParcours::ParcourirClassesDeLEleve(e, [](void* p) {
    auto& x = *static_cast<Donnees*>(p);
    x.Vues.push_back(Parcours::NumeroCourant(x.Classes));
    return false;
  }, &d, true, Debut, Fin));
  EXPECT_EQ(d.Vues, (std::vector<Cardinal>{c2, c1}));
}

TEST_F(Parcours_, ElevesDUnServiceDeGroupeEtDeClasse) {
  const Cardinal classe = Classe(), groupe = Groupe();
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve();
  Relation(TypeGenreRessource::Groupe, groupe, e1, 0, SansFin);
  Relation(TypeGenreRessource::Groupe, groupe, e2, 0, SansFin);
  Relation(TypeGenreRessource::Classe, classe, e2, 0, SansFin);
  Relation(TypeGenreRessource::Classe, classe, e3, 0, SansFin);
  const Cardinal deGroupe = BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
    s.NumeroGroupe = groupe;
  });
  const Cardinal deGroupeEtClasse = BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
    s.NumeroGroupe = groupe;
    s.NumeroClasse = classe;
  });
  const Cardinal deClasse = BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
    s.NumeroClasse = classe;
  });
  struct Cas {
    Cardinal Service;
    std::vector<Cardinal> Attendus;
  };
  for (const Cas& c : {Cas{deGroupe, {e1, e2}}, Cas{deGroupeEtClasse, {e2}}, Cas{deClasse, {e2, e3}}}) {
    Parcours::Acceder(B.Base->XiService, c.Service);
    Visite v(this);
    VerParcours::ParcourirElevesDuService(&Noter, &v, Debut, Fin);
    EXPECT_EQ(v.Vus, c.Attendus);
  }
}

}  // namespace ParcoursTest
