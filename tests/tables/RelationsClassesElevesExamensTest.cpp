// Class-subject, class-simulation, pupil-coefficient set, exam papers, meta-subject-pupil,
// period-pupil, teacher-subject and work-pupil relations.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_RelationClasseMatiere.h"
#include "tables/tables/TableKel_RelationClasseSimulation.h"
#include "tables/tables/TableKel_RelationEleveJeuCoefficient.h"
#include "tables/tables/TableKel_RelationExamenScolaireMetaMatiere.h"
#include "tables/tables/TableKel_RelationMetaMatiereEleve.h"
#include "tables/tables/TableKel_RelationPeriodeNotationEleve.h"
#include "tables/tables/TableKel_RelationProfMatiere.h"
#include "tables/tables/TableKel_RelationTravailAFaireEleve.h"
#include "tables/tables/TableKel_Simulation.h"
#include "tables/tables/TableKel_TravailAFaire.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace RelationsClassesElevesExamensTest {

class RelationsTest : public ::testing::Test, protected TEnseignementEssai {
 protected:
  RelationsTest() {
    for (Integer i = 0; i < 2; ++i) {
      const String nom = u"N" + IntToStr(i);  // the neighbours' unique keys
      TypePeriodeNotation p{};
      p.Libelle = nom;
      p.Ident = Cardinal(i + 1);
      Periode[i] = Periodes->AjouterArticle(p);
      TypeJeuCoefficient j{};
      j.Ident = Cardinal(i + 1);
      j.Libelle = nom;
      Jeu[i] = Jeux->AjouterArticle(j);
      TypeExamenScolaire e{};
      e.Ident = Cardinal(i + 1);
      e.Abreviation = nom;
      Examen[i] = Examens->AjouterArticle(e);
      TypeSimulation s{};
      s.Ident = Cardinal(i + 1);
      s.Libelle = nom;
      Simulation[i] = Simulations->AjouterArticle(s);
      TypeTravailAFaire t{};
      t.Ident = Cardinal(i + 1);
      Travail[i] = Travaux->AjouterArticle(t);
      TypeMetaMatiere m = Metas->NouvelArticle();
      m.Libelle = i == 0 ? u"FR" : u"MA";
      Meta[i] = Metas->Creer(m);
    }
    TypeMention m = Mentions->NouvelArticle();
    m.Libelle = u"Félicitations";
    Mention = Mentions->Creer(m);
    Eleve = AjouterEleve(u"Martin");
    Autre = AjouterEleve(u"Petit");
    Classe = AjouterClasse(u"6A");
    Francais = AjouterMatiere(u"FR");
    Maths = AjouterMatiere(u"MA");
    Prof = AjouterProfesseur(u"Durand");
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             ClasseMatiere.get(), ClasseSimulation.get(), EleveJeu.get(), Papiers.get(), MetaEleve.get(),
             PeriodeEleve.get(), ProfMatiere.get(), TravailEleve.get()})
      t->DeclarerReferences();
  }
  Possede<TXiMention> Mentions = CreerPossede<TXiMention>();
  Possede<TXiJeuCoefficient> Jeux = CreerPossede<TXiJeuCoefficient>(Classes.get(), Periodes.get());
  Possede<TXiExamenScolaire> Examens = CreerPossede<TXiExamenScolaire>();
  Possede<TXiSimulation> Simulations = CreerPossede<TXiSimulation>(Professeurs.get());
  Possede<TXiTravailAFaire> Travaux = CreerPossede<TXiTravailAFaire>();
  Possede<TXiRelationClasseMatiere> ClasseMatiere = CreerPossede<TXiRelationClasseMatiere>(Classes.get(), Matieres.get());
  Possede<TXiRelationClasseSimulation> ClasseSimulation =
      CreerPossede<TXiRelationClasseSimulation>(Classes.get(), Simulations.get());
  Possede<TXiRelationEleveJeuCoefficient> EleveJeu =
      CreerPossede<TXiRelationEleveJeuCoefficient>(Eleves.get(), Jeux.get(), Periodes.get());
  Possede<TXiRelationExamenScolaireMetaMatiere> Papiers =
      CreerPossede<TXiRelationExamenScolaireMetaMatiere>(Examens.get(), Metas.get());
  Possede<TXiRelationMetaMatiereEleve> MetaEleve =
      CreerPossede<TXiRelationMetaMatiereEleve>(Eleves.get(), Matieres.get(), Metas.get());
  Possede<TXiRelationPeriodeNotationEleve> PeriodeEleve =
      CreerPossede<TXiRelationPeriodeNotationEleve>(Eleves.get(), Mentions.get(), Periodes.get());
  Possede<TXiRelationProfMatiere> ProfMatiere = CreerPossede<TXiRelationProfMatiere>(Matieres.get(), Professeurs.get());
  Possede<TXiRelationTravailAFaireEleve> TravailEleve =
      CreerPossede<TXiRelationTravailAFaireEleve>(Eleves.get(), Travaux.get());
  std::array<Cardinal, 2> Periode{}, Jeu{}, Examen{}, Simulation{}, Travail{}, Meta{};
  Cardinal Mention = 0, Eleve = 0, Autre = 0, Classe = 0, Francais = 0, Maths = 0, Prof = 0;
};

TEST_F(RelationsTest, ClasseMatiereEtReservesApresChargement) {
  TypeRelationClasseMatiere r = ClasseMatiere->NouvelArticle();
  EXPECT_EQ(r.Poids, 1u);
  r.NumeroClasse = Classe;
  r.NumeroMatiere = Maths;
  const Cardinal maths = ClasseMatiere->Creer(r);
  EXPECT_THROW(ClasseMatiere->Creer(r), EExceptionCreationImpossible);
  r.NumeroMatiere = Francais;
  const Cardinal francais = ClasseMatiere->Creer(r);
  EXPECT_EQ(ClasseMatiere->ListeParClasse(Classe), (Francais < Maths ? std::vector<Cardinal>{francais, maths}
                                                                      : std::vector<Cardinal>{maths, francais}));
  EXPECT_EQ(ClasseMatiere->ListeParMatiere(Maths), std::vector<Cardinal>{maths});
  EXPECT_EQ(ClasseMatiere->LireParClasseMatiere(Classe, Francais), francais);
  EXPECT_EQ(ClasseMatiere->LireParClasseMatiere(Classe + 9, Francais), 0u);
  EXPECT_THROW(Classes->Supprimer(Classe), EExceptionReferencementArticleSurSuppression);

  // The reserved empty class and subject are refused once the base has been read.
  const Cardinal classeVide = AjouterClasse(u"");
  const Cardinal matiereVide = AjouterMatiere(u"");
  Classes->SetNumeroClasseVide(classeVide);
  Matieres->SetNumeroMatiereVide(matiereVide);
  r.NumeroClasse = classeVide;
  EXPECT_NE(ClasseMatiere->Creer(r), 0u);  // not yet
  ClasseMatiere->ApresChargement();
  r.NumeroMatiere = Maths;
  EXPECT_THROW(ClasseMatiere->Creer(r), EExceptionReferencementInvalide);
  r.NumeroClasse = Classe;
  r.NumeroMatiere = matiereVide;
  EXPECT_THROW(ClasseMatiere->Creer(r), EExceptionReferencementInvalide);
}

TEST_F(RelationsTest, ProfMatierePrincipaleEnTete) {
  const auto relation = [&](Cardinal AMatiere, bool APrincipale) {
    TypeRelationProfMatiere r = ProfMatiere->NouvelArticle();
    r.NumeroProf = Prof;
    r.NumeroMatiere = AMatiere;
    r.MatierePrincipale = APrincipale;
    return ProfMatiere->Creer(r);
  };
  const Cardinal secondaire = relation(std::min(Francais, Maths), false);
  const Cardinal principale = relation(std::max(Francais, Maths), true);
  EXPECT_THROW(relation(Francais, false), EExceptionCreationImpossible);
  EXPECT_EQ(ProfMatiere->ListeParProf(Prof), (std::vector<Cardinal>{principale, secondaire}));
  EXPECT_EQ(ProfMatiere->ListeParMatiere(std::max(Francais, Maths)), std::vector<Cardinal>{principale});
  // The teacher first, then the subject.
  EXPECT_EQ(ProfMatiere->LireParMatiereProf(Prof, std::min(Francais, Maths)), secondaire);
  EXPECT_EQ(ProfMatiere->LireParMatiereProf(std::min(Francais, Maths), Prof), Prof == std::min(Francais, Maths) ? secondaire : 0u);

  const Cardinal profVide = AjouterProfesseur(u"");
  Professeurs->SetNumeroProfesseurVide(profVide);
  ProfMatiere->ApresChargement();
  TypeRelationProfMatiere r = ProfMatiere->NouvelArticle();
  r.NumeroProf = profVide;
  r.NumeroMatiere = Francais;
  EXPECT_THROW(ProfMatiere->Creer(r), EExceptionReferencementInvalide);
}

TEST_F(RelationsTest, PapiersDExamen) {
  const auto papier = [&](Cardinal AExamen, Cardinal AMeta, Cardinal AOrdre) {
    TypeRelationExamenScolaireMetaMatiere r = Papiers->NouvelArticle();
    r.NumeroExamenScolaire = AExamen;
    r.NumeroMetaMatiere = AMeta;
    r.Ordre = AOrdre;
    r.CodeEpreuve = u"E" + IntToStr(Integer(AOrdre));
    r.Coefficient = 3;
    return Papiers->Creer(r);
  };
  const Cardinal p1 = papier(Examen[0], Meta[1], 1);  // second meta-subject, first in order
  const Cardinal p2 = papier(Examen[0], Meta[0], 2);
  const Cardinal p3 = papier(Examen[1], Meta[1], 1);
  EXPECT_THROW(papier(Examen[0], Meta[0], 3), EExceptionCreationImpossible);
  EXPECT_EQ(Papiers->ListeParExamenScolaire(Examen[0]), (std::vector<Cardinal>{p1, p2}));
  EXPECT_EQ(Papiers->MetaMatieresParExamenScolaire(Examen[0]), (std::vector<Cardinal>{Meta[0], Meta[1]}));
  EXPECT_EQ(Papiers->ExamensScolairesParMetaMatiere(Meta[1]), (std::vector<Cardinal>{Examen[0], Examen[1]}));
  EXPECT_EQ(Papiers->ListeParMetaMatiere(Meta[1]), (std::vector<Cardinal>{p1, p3}));
  EXPECT_EQ(Papiers->ChercherParExamenScolaireMetaMatiere(Examen[1], Meta[1]), p3);
  EXPECT_EQ(Papiers->ChercherParExamenScolaireMetaMatiere(Examen[1], Meta[0]), 0u);
  EXPECT_TRUE(Papiers->ExamensScolairesParMetaMatiere(Meta[1] + 9).empty());
  EXPECT_TRUE(Papiers->EstModifiable(p1) && Papiers->EstSupprimable(p1));
}

TEST_F(RelationsTest, MetaMatiereElevePeriodeEtCoefficients) {
  const auto meta = [&](Cardinal AMatiere, Cardinal AEleve) {
    TypeRelationMetaMatiereEleve r{};
    r.NumeroMetaMatiere = Meta[0];
    r.NumeroMatiere = AMatiere;
    r.NumeroEleve = AEleve;
    return MetaEleve->Creer(r);
  };
  const Cardinal sansMatiere = meta(0, Eleve);  // subject 0 accepted
  const Cardinal avecMatiere = meta(Francais, Eleve);
  const Cardinal autre = meta(Francais, Autre);
  EXPECT_THROW(meta(Francais, Eleve), EExceptionCreationImpossible);
  EXPECT_EQ(MetaEleve->ListeParMetaMatiereEleve(Meta[0], Eleve), (std::vector<Cardinal>{sansMatiere, avecMatiere}));
  EXPECT_EQ(MetaEleve->ListeParMetaMatiere(Meta[0]).size(), 3u);
  EXPECT_EQ(MetaEleve->ListeParEleve(Autre), std::vector<Cardinal>{autre});
  EXPECT_EQ(MetaEleve->ListeParMatiere(Francais), (std::vector<Cardinal>{avecMatiere, autre}));

  TypeRelationPeriodeNotationEleve pe{};
  pe.NumeroEleve = Eleve;
  pe.NumeroPeriodeNotation = Periode[1];
  EXPECT_THROW(PeriodeEleve->Creer(pe), EExceptionReferencementInvalide);  // mention 0
  pe.NumeroMention = Mention;
  const Cardinal mention = PeriodeEleve->Creer(pe);
  EXPECT_THROW(PeriodeEleve->Creer(pe), EExceptionCreationImpossible);
  EXPECT_EQ(PeriodeEleve->LibelleMentionParElevePeriodeNotation(Eleve, Periode[1]), u"Félicitations");
  EXPECT_EQ(PeriodeEleve->LibelleMentionParElevePeriodeNotation(Eleve, Periode[0]), u"");
  EXPECT_EQ(PeriodeEleve->ListeParMention(Mention), std::vector<Cardinal>{mention});
  EXPECT_EQ(PeriodeEleve->ListeParPeriodeNotation(Periode[1]), std::vector<Cardinal>{mention});
  EXPECT_EQ(PeriodeEleve->ListeParEleve(Eleve), std::vector<Cardinal>{mention});
  EXPECT_THROW(Mentions->Supprimer(Mention), EExceptionReferencementArticleSurSuppression);

  TypeRelationEleveJeuCoefficient ej{};
  ej.NumeroEleve = Eleve;
  ej.NumeroJeuCoefficient = Jeu[0];
  ej.NumeroPeriodeNotation = Periode[1];
  const Cardinal j2 = EleveJeu->Creer(ej);
  ej.NumeroJeuCoefficient = Jeu[1];
  EXPECT_THROW(EleveJeu->Creer(ej), EExceptionCreationImpossible);  // one set per period
  ej.NumeroJeuCoefficient = Jeu[0];
  ej.NumeroPeriodeNotation = Periode[0];
  const Cardinal j1 = EleveJeu->Creer(ej);
  EXPECT_EQ(EleveJeu->ListeParEleve(Eleve), (std::vector<Cardinal>{j1, j2}));
  EXPECT_EQ(EleveJeu->ListeParJeuCoefficient(Jeu[0]), (std::vector<Cardinal>{j2, j1}));  // same key: as created
  EXPECT_EQ(EleveJeu->ListeParPeriodeNotation(Periode[1]), std::vector<Cardinal>{j2});
}

TEST_F(RelationsTest, SimulationsEtTravauxAFaire) {
  TypeRelationClasseSimulation cs{};
  cs.NumeroClasse = Classe;
  cs.NumeroSimulation = Simulation[1];
  const Cardinal s2 = ClasseSimulation->Creer(cs);
  EXPECT_THROW(ClasseSimulation->Creer(cs), EExceptionCreationImpossible);
  cs.NumeroSimulation = Simulation[0];
  const Cardinal s1 = ClasseSimulation->Creer(cs);
  EXPECT_EQ(ClasseSimulation->ListeParClasse(Classe), (std::vector<Cardinal>{s1, s2}));
  EXPECT_EQ(ClasseSimulation->ListeParSimulation(Simulation[1]), std::vector<Cardinal>{s2});

  TypeRelationTravailAFaireEleve te = TravailEleve->NouvelArticle();
  EXPECT_EQ(te.DateRealisation, TDateTime(0));
  te.NumeroEleve = Eleve;
  te.NumeroTravailAFaire = Travail[0];
  const Cardinal t1 = TravailEleve->Creer(te);
  EXPECT_THROW(TravailEleve->Creer(te), EExceptionCreationImpossible);  // assigned twice
  te.NumeroEleve = Autre;
  const Cardinal t2 = TravailEleve->Creer(te);
  EXPECT_EQ(TravailEleve->ListeParTravailAFaire(Travail[0]), (std::vector<Cardinal>{t1, t2}));
  EXPECT_EQ(TravailEleve->ListeParEleve(Autre), std::vector<Cardinal>{t2});
  EXPECT_THROW(Travaux->Supprimer(Travail[0]), EExceptionReferencementArticleSurSuppression);
}

}  // namespace RelationsClassesElevesExamensTest
}  // namespace ql
