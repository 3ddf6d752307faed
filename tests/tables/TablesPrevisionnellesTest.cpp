// The forecast: composition lists, forecast classes, services and their chains, courses, teacher
// forecasts and their trees, alignments and structures, over real subject, level, discipline,
// weighting and teacher tables.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_CoursPrevisionnel.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_ProfesseurPrevisionnel.h"
#include "tables/tables/TableKel_RelationClasseMEF.h"
#include "tables/tables/TableKel_RelationClassePrevMEF.h"
#include "tables/tables/TableKel_RelationDisciplineStructurePRV.h"
#include "tables/tables/TableKel_RelationMatiereMEF.h"
#include "tables/tables/TableKel_RelationProfesseurPrevisionnel.h"
#include "tables/tables/TableKel_RelationRelationsMatiereMEF.h"
#include "tables/tables/TableKel_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/tables/TableKel_RelationServicesPrevisionnels.h"
#include "tables/tables/TableKel_RelationStructureMatiereMEF.h"
#include "tables/tables/TableKel_RelationStructureServiceClassePrev.h"
#include "tables/tables/TableKel_ServicePrevisionnel.h"
#include "tables/tables/TableKel_StructureClassePrev.h"
#include "tables/tables/TableKel_StructurePRV.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace TablesPrevisionnellesTest {

using TC = TypeCompositionCoursPrev;

TypeDuree Heures(Double AHeures) { return TypeDuree::CreerDepuisNombre(AHeures, 24); }
TC Composition(Cardinal ANombre, Double AHeures, bool AQuinzaine, bool ADedoublement) {
  TC c;
  c.NombreCours = ANombre;
  c.DureeCours = Heures(AHeures);
  c.Quinzaine = AQuinzaine;
  c.Dedoublement = ADedoublement;
  return c;
}

TEST(ListeCompositionCoursPrevTest, CroissanceEtPositions) {
  for (auto [count, capacite] : std::vector<std::pair<Integer, Integer>>{{0, 8}, {7, 8}, {8, 12}, {10, 15}, {12, 18}})
    EXPECT_EQ(TypeListeCompositionCoursPrev::CapaciteSuivante(count), capacite) << count;
  TypeListeCompositionCoursPrev liste;
  for (Cardinal i = 1; i <= 9; ++i) liste.Ajouter(Composition(i, 1, false, false));
  EXPECT_EQ(liste.Count(), 9);
  EXPECT_EQ(Integer(liste.FItems.size()), 12);
  EXPECT_EQ(liste.GetItem(-1).NombreCours, 9u);
  EXPECT_EQ(liste.GetItem(-9).NombreCours, 1u);
  EXPECT_THROW(liste.GetItem(9), ERangeError);
  EXPECT_THROW(liste.GetItem(-10), ERangeError);
  EXPECT_THROW(liste.SetItem(9, TC{}), ERangeError);
  liste.SetItem(-2, Composition(80, 1, false, false));
  EXPECT_EQ(liste.GetItem(7).NombreCours, 80u);
  Cardinal somme = 0;
  for (auto i = liste.GetEnumerator(); i.MoveNext();) somme += i.GetCurrent().NombreCours;
  EXPECT_EQ(somme, 1u + 2 + 3 + 4 + 5 + 6 + 7 + 80 + 9);
  liste.SetCapacite(4);
  EXPECT_EQ(liste.Count(), 4);
  EXPECT_EQ(liste.EnTableau().size(), 4u);
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.FItems.size(), 4u);
  liste.AffecterTableau({Composition(1, 2, true, false), Composition(3, 1, false, true)});
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.FItems.size(), 8u);
  liste.Liberer();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_TRUE(liste.FItems.empty());
}

TEST(ListeCompositionCoursPrevTest, AjouterComposition) {
  TypeCoursPrevisionnel cours;
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Composition(3, 1, true, false), cours));
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Composition(2, 1, true, false), cours));
  ASSERT_EQ(cours.ListeCompositions.Count(), 1);
  EXPECT_EQ(cours.ListeCompositions.GetItem(0).NombreCours, 5u);
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Composition(2, 1, true, true), cours));
  EXPECT_EQ(cours.ListeCompositions.Count(), 2);
  // No course, or a duration that is not above zero: nothing changes.
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Composition(0, 1, true, false), cours));
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Composition(4, 0, true, false), cours));
  EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Composition(4, -1, false, false), cours));
  EXPECT_EQ(cours.ListeCompositions.Count(), 2);
  EXPECT_EQ(cours.ListeCompositions.GetItem(0).NombreCours, 5u);
  // Computed again from three lists: the former lines go, equal kinds merge across the lists.
  TypeListeCompositionCoursPrev classe, dedoublee, reduite;
  classe.Ajouter(Composition(2, 1, false, false));
  dedoublee.Ajouter(Composition(1, 1.5, false, true));
  reduite.Ajouter(Composition(1, 1, false, false));
  TXiCoursPrevisionnel::CalculerCompositions(classe, dedoublee, reduite, cours);
  ASSERT_EQ(cours.ListeCompositions.Count(), 2);
  EXPECT_EQ(cours.ListeCompositions.GetItem(0).NombreCours, 3u);
  EXPECT_TRUE(cours.ListeCompositions.GetItem(1).Dedoublement);
  // The course's own list as an argument is read before it is emptied.
  TXiCoursPrevisionnel::CalculerCompositions(cours.ListeCompositions, cours.ListeCompositions, {}, cours);
  ASSERT_EQ(cours.ListeCompositions.Count(), 2);
  EXPECT_EQ(cours.ListeCompositions.GetItem(0).NombreCours, 6u);
}

class TablesPrevisionnellesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  TablesPrevisionnellesTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Alignements.get(), AlignementsMatiere.get(), ClassesPrev.get(), Services.get(), Cours.get(),
             ProfsPrev.get(), RelationsProfs.get(), RelationsServices.get(), Structures.get(), StructuresClasse.get(),
             RelationsStructureService.get(), RelationsDisciplineStructure.get(), ClassesPrevMEF.get(),
             RelationsMatiereMEF.get(), MeresFilles.get(), ServicesMEF.get(), StructuresMEF.get(), ClassesMEF.get()})
      t->DeclarerReferences();
    MatiereVide = Matiere(u"");
    Matieres->SetNumeroMatiereVide(MatiereVide);
    Maths = Matiere(u"Mathématiques");
    Anglais = Matiere(u"Anglais");
    TypePonderation p{0, 1, 1, false};
    PonderationDefaut = Ponderations->Creer(p);
    Ponderations->FixerPonderationParDefaut(PonderationDefaut);
    p.Numerateur = 2;
    PonderationDouble = Ponderations->Creer(p);
    TypeNiveau n = Niveaux->NouvelArticle();
    n.Libelle = u"2NDE";
    Seconde = Niveaux->Creer(n);
    TypeDiscipline d = Disciplines->NouvelArticle();
    d.Nom = u"L0100";
    Lettres = Disciplines->Creer(d);
    d.Nom = u"L1300";
    MathsD = Disciplines->Creer(d);
    C1 = ClassePrev(u"2NDE 1");
    C2 = ClassePrev(u"2NDE 2");
  }
  Cardinal Matiere(const String& ALibelle) {
    TypeMatiere m = Matieres->NouvelArticle();
    m.Libelle = ALibelle;
    return Matieres->Creer(m);
  }
  Cardinal ClassePrev(const String& ANom) {
    TypeClassePrev c = ClassesPrev->NouvelArticle();
    c.Nom = ANom;
    return ClassesPrev->Creer(c);
  }
  TypeServicePrevisionnel Service(Cardinal AClasse, Cardinal AMatiere, Double AClasseH = 0, Double ADedoubleeH = 0,
                                  Double AReduiteH = 0) {
    TypeServicePrevisionnel s = Services->NouvelArticle();
    s.NumeroClassePrev = AClasse;
    s.NumeroMatiere = AMatiere;
    s.DureeClasse = Heures(AClasseH);
    s.DureeDedoublee = Heures(ADedoubleeH);
    s.DureeReduite = Heures(AReduiteH);
    return s;
  }
  Cardinal CreerService(TypeServicePrevisionnel s) { return Services->Creer(s); }
  // A service that is its own root.
  Cardinal Racine(Cardinal AClasse, Cardinal AMatiere) {
    const Cardinal n = CreerService(Service(AClasse, AMatiere));
    TypeServicePrevisionnel s = Services->GetArticleExistant(n)->Contenu;
    s.NumeroServicePere = n;
    EXPECT_TRUE(Services->Modifier(n, s));
    return n;
  }
  Cardinal Fils(Cardinal APere, Cardinal AFils) {
    TypeRelationServicesPrevisionnels r{0, APere, AFils};
    return RelationsServices->Creer(r);
  }
  Cardinal AlignementMatiere(Cardinal AAlignement, Cardinal AMatiere) {
    TypeAlignementMatierePrevisionnel a{0, AMatiere, AAlignement};
    return AlignementsMatiere->Creer(a);
  }
  Cardinal Alignement(Cardinal AMatiere) {
    TypeAlignementPrevisionnel a = Alignements->NouvelArticle();
    a.NumeroMatiere = AMatiere;
    return Alignements->Creer(a);
  }

  Possede<TXiPonderation> Ponderations = CreerPossede<TXiPonderation>();
  Possede<TXiAlignementPrevisionnel> Alignements = CreerPossede<TXiAlignementPrevisionnel>(Matieres.get());
  Possede<TXiAlignementMatierePrevisionnel> AlignementsMatiere =
      CreerPossede<TXiAlignementMatierePrevisionnel>(Alignements.get(), Matieres.get());
  Possede<TXiClassePrev> ClassesPrev = CreerPossede<TXiClassePrev>(Niveaux.get());
  Possede<TXiServicePrevisionnel> Services = CreerPossede<TXiServicePrevisionnel>(
      AlignementsMatiere.get(), ClassesPrev.get(), Disciplines.get(), Matieres.get(), Ponderations.get());
  Possede<TXiCoursPrevisionnel> Cours =
      CreerPossede<TXiCoursPrevisionnel>(Alignements.get(), Niveaux.get(), Services.get());
  Possede<TXiProfesseurPrevisionnel> ProfsPrev =
      CreerPossede<TXiProfesseurPrevisionnel>(AlignementsMatiere.get(), Disciplines.get(), Professeurs.get());
  Possede<TXiRelationProfesseurPrevisionnel> RelationsProfs =
      CreerPossede<TXiRelationProfesseurPrevisionnel>(ProfsPrev.get());
  Possede<TXiRelationServicesPrevisionnels> RelationsServices =
      CreerPossede<TXiRelationServicesPrevisionnels>(Services.get());
  Possede<TXiStructurePRV> Structures =
      CreerPossede<TXiStructurePRV>(Disciplines.get(), Matieres.get(), Niveaux.get(), Ponderations.get());
  Possede<TXiStructureClassePrev> StructuresClasse = CreerPossede<TXiStructureClassePrev>(Disciplines.get());
  Possede<TXiRelationStructureServiceClassePrev> RelationsStructureService =
      CreerPossede<TXiRelationStructureServiceClassePrev>(Services.get(), StructuresClasse.get());
  Possede<TXiRelationDisciplineStructurePRV> RelationsDisciplineStructure =
      CreerPossede<TXiRelationDisciplineStructurePRV>(Disciplines.get(), Structures.get());
  Possede<TXiMEFStat4GEP> MEFStat4 = CreerPossede<TXiMEFStat4GEP>();
  Possede<TXiMEFGEP> MEFGEP = CreerPossede<TXiMEFGEP>(MEFStat4.get());
  Possede<TXiMEF> MEF = CreerPossede<TXiMEF>(Previsionnel.get(), MEFGEP.get(), Niveaux.get());
  Possede<TXiRelationClassePrevMEF> ClassesPrevMEF =
      CreerPossede<TXiRelationClassePrevMEF>(ClassesPrev.get(), MEF.get());
  Possede<TXiRelationMatiereMEF> RelationsMatiereMEF = CreerPossede<TXiRelationMatiereMEF>(
      Previsionnel.get(), Disciplines.get(), Matieres.get(), MEF.get(), Ponderations.get());
  Possede<TXiRelationRelationsMatiereMEF> MeresFilles =
      CreerPossede<TXiRelationRelationsMatiereMEF>(RelationsMatiereMEF.get());
  Possede<TXiRelationServicePrevisionnelMatiereMEF> ServicesMEF =
      CreerPossede<TXiRelationServicePrevisionnelMatiereMEF>(RelationsMatiereMEF.get(), Services.get());
  Possede<TXiRelationStructureMatiereMEF> StructuresMEF =
      CreerPossede<TXiRelationStructureMatiereMEF>(RelationsMatiereMEF.get(), Structures.get());
  Possede<TXiRelationClasseMEF> ClassesMEF = CreerPossede<TXiRelationClasseMEF>(Classes.get(), MEF.get());
  Cardinal MatiereVide = 0, Maths = 0, Anglais = 0, PonderationDefaut = 0, PonderationDouble = 0, Seconde = 0,
           Lettres = 0, MathsD = 0, C1 = 0, C2 = 0;
};

TEST_F(TablesPrevisionnellesTest, ClassesPrevisionnellesEtClasseParDefaut) {
  const Cardinal vide = ClassePrev(u"");
  ClassesPrev->SetNumeroArticleParDefaut(vide);
  EXPECT_THROW(ClassePrev(u"2nde 1"), EExceptionCreationImpossible);  // names compare without case
  EXPECT_EQ(ClassesPrev->ChercherParNom(u"2NDE 2"), C2);
  EXPECT_EQ(ClassesPrev->ChercherParNom(u""), vide);
  EXPECT_EQ(ClassesPrev->ChercherParNom(u"3EME"), 0u);
  TypeClassePrev c = ClassesPrev->GetArticleExistant(C1)->Contenu;
  c.NumeroNiveau = Seconde;
  ASSERT_TRUE(ClassesPrev->Modifier(C1, c));
  EXPECT_EQ(ClassesPrev->NumeroNiveau(C1), Seconde);
  EXPECT_EQ(ClassesPrev->ListeParNiveau(Seconde), std::vector<Cardinal>{C1});
  EXPECT_EQ(ClassesPrev->ListeParNiveau(0), (std::vector<Cardinal>{C2, vide}));
  EXPECT_THROW(ClassesPrev->NumeroNiveau(99), EExceptionArticleInexistant);
  EXPECT_THROW(Niveaux->Supprimer(Seconde), EExceptionReferencementArticleSurSuppression);
  EXPECT_FALSE(ClassesPrev->EstModifiable(vide));
  EXPECT_FALSE(ClassesPrev->EstSupprimable(vide));
  EXPECT_TRUE(ClassesPrev->EstSupprimable(C1));
  ClassesPrev->Vider();
  EXPECT_EQ(ClassesPrev->NumeroArticleParDefaut(), 0u);
  EXPECT_TRUE(ClassesPrev->EstSupprimable(vide));
}

TEST_F(TablesPrevisionnellesTest, ServicesDefautsDureesEtReferences) {
  const TypeServicePrevisionnel defaut = Services->NouvelArticle();
  EXPECT_TRUE(defaut.EstPere);
  EXPECT_FALSE(defaut.CreationManuelle);
  EXPECT_EQ(defaut.NumeroPonderation, PonderationDefaut);
  EXPECT_EQ(defaut.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_THROW(CreerService(Service(0, Maths)), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerService(Service(C1, 0)), EExceptionReferencementInvalide);
  const Cardinal s = CreerService(Service(C1, Maths, 3, 1, 0.5));
  EXPECT_TRUE(Services->DureeTotale(s) == Heures(4.5));
  EXPECT_TRUE(Services->DureeTotale(99) == DureeZero);
  EXPECT_TRUE(Services->DureeParGenre(s, TypeGenreDureePrev::gdpDedoublee) == Heures(1));
  EXPECT_TRUE(Services->DureeParGenre(s, TypeGenreDureePrev(7)) == DureeZero);
  EXPECT_TRUE(Services->EstServicePereEffectif(s));
  EXPECT_FALSE(Services->EstServicePereEffectif(99));
  TypeServicePrevisionnel contenu = Services->GetArticleExistant(s)->Contenu;
  contenu.EstRegroupement = true;
  EXPECT_FALSE(TXiServicePrevisionnel::EstServicePereEffectifContenu(contenu));
  contenu = Service(C1, Maths);
  EXPECT_FALSE(TXiServicePrevisionnel::EstServicePereEffectifContenu(contenu));  // no duration
  contenu = Service(C1, Maths, 1);
  contenu.EstPere = false;
  EXPECT_TRUE(TXiServicePrevisionnel::EstServiceFilsAvecDuree(contenu));
  contenu.Desactive = true;
  EXPECT_FALSE(TXiServicePrevisionnel::EstServiceFilsActifAvecDuree(contenu));
  EXPECT_EQ(Services->ListeParClassePrev(C1), std::vector<Cardinal>{s});
  EXPECT_EQ(Services->ListeParMatiere(Maths), std::vector<Cardinal>{s});
  EXPECT_EQ(Services->ListeParPonderation(PonderationDefaut), std::vector<Cardinal>{s});
  EXPECT_EQ(Services->ListeParDiscipline(0), std::vector<Cardinal>{s});
  EXPECT_THROW(ClassesPrev->Supprimer(C1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesPrevisionnellesTest, ChaineDesServicesPeresEtCycles) {
  const Cardinal racine = Racine(C1, Maths);
  TypeServicePrevisionnel s = Service(C1, Maths);
  s.NumeroServicePere = racine;
  const Cardinal a = CreerService(s);
  s.NumeroServicePere = a;
  const Cardinal b = CreerService(s);
  EXPECT_EQ(Services->NumeroServiceRacine(b), racine);
  EXPECT_TRUE(Services->EstServiceRacine(racine));
  EXPECT_FALSE(Services->EstServiceRacine(b));
  EXPECT_EQ(Services->NumeroServiceRacine(99), 0u);
  // A link that would close a loop is refused; the chain stays as it was.
  s = Services->GetArticleExistant(a)->Contenu;
  s.NumeroServicePere = b;
  EXPECT_THROW(Services->Modifier(a, s), EExceptionModificationImpossible);
  s = Services->GetArticleExistant(racine)->Contenu;
  s.NumeroServicePere = b;
  EXPECT_THROW(Services->Modifier(racine, s), EExceptionModificationImpossible);
  EXPECT_EQ(Services->NumeroServiceRacine(b), racine);
  // A loop written without checks (an older file: the first record names the number the second
  // takes) ends the walk with 0 instead of running on.
  s = Service(C2, Anglais);
  s.Ident = 100;
  s.NumeroServicePere = b + 2;
  const Cardinal x = Services->AjouterArticle(s);
  s.Ident = 101;
  s.NumeroServicePere = x;
  ASSERT_EQ(Services->AjouterArticle(s), b + 2);
  EXPECT_EQ(Services->NumeroServiceRacine(x), 0u);
  EXPECT_FALSE(Services->EstServiceRacine(b + 2));
  EXPECT_FALSE(Services->FormeraitUnCycle(a, x));  // a loop that does not pass through a
  // Without a father, no root.
  const Cardinal orphelin = CreerService(Service(C2, Maths));
  EXPECT_EQ(Services->NumeroServiceRacine(orphelin), 0u);
}

TEST_F(TablesPrevisionnellesTest, SelectionParClassePrevMatiereEtAlignements) {
  const Cardinal racine = Racine(C1, Anglais);
  TypeServicePrevisionnel s = Service(C1, Maths);
  s.NumeroServicePere = racine;
  const Cardinal pereNonRacine = CreerService(s);
  s.EstPere = false;
  const Cardinal fils = CreerService(s);
  const Cardinal autre = CreerService(Service(C2, Maths));
  EXPECT_EQ(Services->SelectionParClassePrevMatiere(C1, false),
            (std::vector<Cardinal>{pereNonRacine, fils, racine}));  // Maths first
  EXPECT_EQ(Services->SelectionParClassePrevMatiere(C1, true), std::vector<Cardinal>{racine});
  EXPECT_TRUE(Services->SelectionParClassePrevMatiere(99, false).empty());
  // Alignments.
  const Cardinal alignement = Alignement(Maths);
  EXPECT_EQ(Alignements->GetArticleExistant(alignement)->Contenu.Couleur, TXiAlignementPrevisionnel::CouleurParDefaut);
  const Cardinal amMaths = AlignementMatiere(alignement, Maths);
  const Cardinal amAnglais = AlignementMatiere(alignement, Anglais);
  EXPECT_THROW(AlignementMatiere(alignement, Maths), EExceptionCreationImpossible);
  EXPECT_EQ(AlignementsMatiere->LireParMatiereAlignementPrev(Anglais, alignement), amAnglais);
  EXPECT_EQ(AlignementsMatiere->ListeParAlignementPrev(alignement), (std::vector<Cardinal>{amMaths, amAnglais}));
  EXPECT_EQ(Services->ListeServicesAlignes(autre), std::vector<Cardinal>{autre});  // aligned with nothing
  EXPECT_TRUE(Services->ListeServicesAlignes(99).empty());
  for (auto [service, am] : {std::pair{autre, amMaths}, std::pair{racine, amAnglais}}) {
    s = Services->GetArticleExistant(service)->Contenu;
    s.NumeroAlignementMatiere = am;
    ASSERT_TRUE(Services->Modifier(service, s));
  }
  EXPECT_EQ(Services->NumeroAlignementPrev(autre), alignement);
  EXPECT_EQ(Services->NumeroAlignementPrev(fils), 0u);
  EXPECT_EQ(Services->ListeServicesAlignementPrev(alignement), (std::vector<Cardinal>{racine, autre}));
  EXPECT_EQ(Services->ListeServicesAlignes(autre), (std::vector<Cardinal>{racine, autre}));
  EXPECT_EQ(Services->NombreServicesAlignes(racine), 2);
  EXPECT_EQ(Services->NombreServicesAlignementMatiere(amMaths), 1);
  // Courses of a service and of a whole alignment; the weighting comes from the service.
  TypeCoursPrevisionnel c{};
  c.NumeroServicePrev = autre;
  c.NumeroAlignementPrev = alignement;
  const Cardinal cService = Cours->Creer(c);
  EXPECT_THROW(Cours->Creer(c), EExceptionCreationImpossible);
  c.NumeroServicePrev = 0;
  const Cardinal cAlignement = Cours->Creer(c);
  EXPECT_EQ(Cours->LireParAlignementPrevSansService(alignement), cAlignement);
  EXPECT_EQ(Cours->LireParServicePrevAlignementPrev(autre, alignement), cService);
  EXPECT_EQ(Cours->ListeParAlignementPrev(alignement), (std::vector<Cardinal>{cAlignement, cService}));
  s = Services->GetArticleExistant(racine)->Contenu;
  s.NumeroPonderation = PonderationDouble;
  ASSERT_TRUE(Services->Modifier(racine, s));
  EXPECT_EQ(Cours->NumeroPonderation(Cours->GetArticleExistant(cAlignement)->Contenu),
            PonderationDouble);  // lowest service
  EXPECT_EQ(Cours->NumeroPonderation(Cours->GetArticleExistant(cService)->Contenu), PonderationDefaut);
  c.NumeroAlignementPrev = 0;
  EXPECT_EQ(Cours->NumeroPonderation(c), 0u);
  // The default subject is refused in a subject alignment once the base is loaded.
  EXPECT_NE(AlignementMatiere(alignement, MatiereVide), 0u);
  AlignementsMatiere->ApresChargement();
  const Cardinal autreAlignement = Alignement(Anglais);
  EXPECT_THROW(AlignementMatiere(autreAlignement, MatiereVide), EExceptionReferencementInvalide);
}

TEST_F(TablesPrevisionnellesTest, RelationsDeServicesEtCycles) {
  const Cardinal p = CreerService(Service(C1, Maths));
  TypeServicePrevisionnel s = Service(C1, Maths, 2, 1);
  s.EstPere = false;
  const Cardinal f1 = CreerService(s);
  s.CreationManuelle = true;
  s.DureeClasse = Heures(1);
  const Cardinal f2 = CreerService(s);
  s.EstPere = true;
  s.CreationManuelle = false;
  const Cardinal f3 = CreerService(s);  // a father below a father: its own durations do not count
  const Cardinal pf = CreerService(Service(C1, Maths));
  Fils(p, f3);
  Fils(p, f2);
  Fils(p, f1);
  Fils(f3, pf);
  EXPECT_THROW(Fils(p, f1), EExceptionCreationImpossible);   // one father per child
  EXPECT_THROW(Fils(pf, p), EExceptionCreationImpossible);   // p would be its own ancestor
  EXPECT_THROW(Fils(pf, pf), EExceptionCreationImpossible);  // nor its own father
  EXPECT_THROW(Fils(p, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsServices->SelectionParServicePere(p, false), (std::vector<Cardinal>{f1, f2, f3}));
  EXPECT_EQ(RelationsServices->SelectionParServicePere(p, true), (std::vector<Cardinal>{f1, f2, f3, pf}));
  EXPECT_EQ(RelationsServices->NumeroServicePere(pf), f3);
  EXPECT_EQ(RelationsServices->NumeroServicePere(p), 0u);
  EXPECT_TRUE(RelationsServices->DureeFilsParGenre(p, TypeGenreDureePrev::gdpClasse) == Heures(3));
  EXPECT_TRUE(RelationsServices->DureeFilsParGenre(p, TypeGenreDureePrev::gdpDedoublee) == Heures(2));
  EXPECT_TRUE(RelationsServices->DureeFilsParGenre(f1, TypeGenreDureePrev::gdpClasse) == DureeZero);  // no father
  Cardinal premier = 99;
  EXPECT_TRUE(RelationsServices->PremierFilsAutomatiqueAvecDuree(p, TypeGenreDureePrev::gdpClasse, premier));
  EXPECT_EQ(premier, f1);
  EXPECT_FALSE(RelationsServices->PremierFilsAutomatiqueAvecDuree(p, TypeGenreDureePrev::gdpReduite, premier));
  EXPECT_EQ(premier, 0u);
  EXPECT_FALSE(RelationsServices->SelectionParServicePereBis(p));  // f2 was created by hand
  EXPECT_TRUE(RelationsServices->SelectionParServicePereBis(f3));
  EXPECT_FALSE(RelationsServices->SelectionParServicePereBis(f1));
  s = Services->GetArticleExistant(p)->Contenu;
  s.EstRegroupement = true;
  ASSERT_TRUE(Services->Modifier(p, s));
  EXPECT_TRUE(RelationsServices->DureeFilsParGenre(p, TypeGenreDureePrev::gdpClasse) == DureeZero);
  // Moving a link so that it would close a loop is refused; moving it elsewhere is not.
  const Cardinal lien = RelationsServices->ChercherParServiceFils(f3);
  TypeRelationServicesPrevisionnels r = RelationsServices->GetArticleExistant(lien)->Contenu;
  r.NumeroServicePere = pf;
  EXPECT_THROW(RelationsServices->Modifier(lien, r), EExceptionModificationImpossible);
  r.NumeroServicePere = f1;
  EXPECT_TRUE(RelationsServices->Modifier(lien, r));
  EXPECT_EQ(RelationsServices->SelectionParServicePere(f1, true), (std::vector<Cardinal>{f3, pf}));
  EXPECT_FALSE(RelationsServices->FormeraitUnCycle(f2, f1));
  EXPECT_TRUE(RelationsServices->FormeraitUnCycle(pf, f1));
}

TEST_F(TablesPrevisionnellesTest, ProfesseursPrevisionnelsEtLeurArbre) {
  auto prof = [&](const String& ANom) {
    TypeProfesseur p = Professeurs->NouvelArticle();
    p.Nom = ANom;
    return Professeurs->Creer(p);
  };
  const Cardinal durand = prof(u"Durand"), martin = prof(u"Martin");
  const Cardinal alignement = Alignement(Maths);
  const Cardinal am = AlignementMatiere(alignement, Maths);
  auto ligne = [&](Cardinal ASouhaite, Cardinal APropose, bool ADeLaDiscipline) {
    TypeProfesseurPrevisionnel p = ProfsPrev->NouvelArticle();
    p.NumeroAlignementMatiere = am;
    p.NumeroProfSouhaite = ASouhaite;
    p.NumeroProfPropose = APropose;
    p.ProfDeLaDiscipline = ADeLaDiscipline;
    return ProfsPrev->Creer(p);
  };
  const Cardinal a = ligne(durand, martin, true), b = ligne(durand, martin, false), c = ligne(durand, 0, true),
                 d = ligne(martin, durand, true);
  auto lier = [&](Cardinal APere, Cardinal AFils) {
    TypeRelationProfesseurPrevisionnel r{0, APere, AFils};
    return RelationsProfs->Creer(r);
  };
  const Cardinal ab = lier(a, b), bc = lier(b, c);
  EXPECT_THROW(lier(c, a), EExceptionCreationImpossible);
  EXPECT_THROW(lier(d, d), EExceptionCreationImpossible);
  EXPECT_THROW(lier(d, b), EExceptionCreationImpossible);  // b already has a father
  EXPECT_EQ(RelationsProfs->SelectionParPere(a), (std::vector<Cardinal>{b, c}));
  EXPECT_EQ(RelationsProfs->SelectionParPereBis(a), (std::vector<Cardinal>{ab, bc}));
  EXPECT_EQ(RelationsProfs->SelectionParFils(c), b);
  EXPECT_EQ(RelationsProfs->SelectionParFils(d), d);
  EXPECT_TRUE(RelationsProfs->EstFils(b));
  EXPECT_EQ(RelationsProfs->ListeParProfSouhaite(durand, true), (std::vector<Cardinal>{c, a, b}));
  EXPECT_EQ(RelationsProfs->ListeParProfSouhaite(durand, false), std::vector<Cardinal>{a});
  EXPECT_EQ(RelationsProfs->ListeParProfPropose(martin, true), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(RelationsProfs->ListeParProfProposeDeLaDiscipline(martin, true), std::vector<Cardinal>{a});
  EXPECT_EQ(ProfsPrev->NumeroMatiere(a), Maths);
  EXPECT_EQ(ProfsPrev->NumeroMatiere(99), 0u);
  EXPECT_EQ(ProfsPrev->ListeParAlignementMatiere(am), (std::vector<Cardinal>{a, b, c, d}));
  TypeProfesseurPrevisionnel p = ProfsPrev->GetArticleExistant(a)->Contenu;
  p.EtatService = TypeEtatServiceRepart::EnEchecRepart;
  p.CauseEchec = TypeCauseEchecRepart::ceHSMaxProfAtteint;
  p.EstRattache = true;
  TXiProfesseurPrevisionnel::AnnulerRepartition(p);
  EXPECT_EQ(p.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(p.CauseEchec, TypeCauseEchecRepart::ceInconnu);
  EXPECT_FALSE(p.EstRattache);
  // A child whose forecast is gone is not listed by SelectionParPere (written without checks).
  ASSERT_TRUE(RelationsProfs->RemplacerArticle(bc, {RelationsProfs->IdentDepuisNumero(bc), b, 77}));
  EXPECT_EQ(RelationsProfs->SelectionParPere(a), std::vector<Cardinal>{b});
  // A load in one step that holds a loop is refused as a whole; the caller then goes one by one,
  // where the link closing the loop is refused.
  RelationsProfs->Vider();
  const TypeRelationProfesseurPrevisionnel liens[] = {{1, a, b}, {2, b, c}, {3, c, a}};
  Cardinal premier = 0;
  EXPECT_FALSE(RelationsProfs->CreerEnBloc({&liens[0], &liens[1], &liens[2]}, premier));
  EXPECT_EQ(RelationsProfs->NombreArticles(), 0);
  EXPECT_TRUE(RelationsProfs->CreerEnBloc({&liens[0], &liens[1]}, premier));
  EXPECT_EQ(RelationsProfs->SelectionParPere(a), (std::vector<Cardinal>{b, c}));
  // A long chain loaded in one step: the walk down it needs no deep recursion.
  RelationsProfs->Vider();
  std::vector<Cardinal> chaine{a};
  for (Integer i = 0; i < 3000; ++i) chaine.push_back(ligne(durand, 0, false));
  std::vector<TypeRelationProfesseurPrevisionnel> longs;
  for (std::size_t i = 1; i < chaine.size(); ++i) longs.push_back({Cardinal(i), chaine[i - 1], chaine[i]});
  std::vector<const void*> contenus;
  for (const auto& l : longs) contenus.push_back(&l);
  ASSERT_TRUE(RelationsProfs->CreerEnBloc(contenus, premier));
  EXPECT_EQ(RelationsProfs->SelectionParPere(a).size(), 3000u);
  EXPECT_EQ(RelationsProfs->SelectionParPereBis(a).size(), 3000u);
  EXPECT_TRUE(RelationsProfs->FormeraitUnCycle(chaine.back(), a));
}

TEST_F(TablesPrevisionnellesTest, Structures) {
  auto structure = [&](Cardinal AMatiere, Cardinal ASousMatiere, Double AHeures, Cardinal ADiscipline = 0) {
    TypeStructurePRV s = Structures->NouvelArticle();
    s.NumeroNiveau = Seconde;
    s.NumeroMatiere = AMatiere;
    s.NumeroSousMatiere = ASousMatiere;
    s.NumeroPonderation = PonderationDefaut;
    s.DureeMEF = Heures(AHeures);
    s.NumeroDiscipline = ADiscipline;
    return Structures->Creer(s);
  };
  const Cardinal s1 = structure(Maths, Maths, 4);
  const Cardinal s2 = structure(Maths, Maths, 3);  // differs only by its duration: another key
  EXPECT_THROW(structure(Maths, Maths, 4), EExceptionCreationImpossible);
  EXPECT_EQ(Structures->ListeParNiveau(Seconde).size(), 2u);
  EXPECT_EQ(Structures->ListeParMatiere(Maths), (std::vector<Cardinal>{s1, s2}));
  Structures->ApresChargement();
  EXPECT_THROW(structure(Anglais, MatiereVide, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(structure(MatiereVide, Anglais, 1), EExceptionReferencementInvalide);
  // Classes and groups of a structure by discipline: those without one yet are kept.
  auto partie = [&](Cardinal AStructure, TypeGenreStructure AGenre, Cardinal AIndice, Cardinal ADiscipline) {
    TypeRelationDisciplineStructurePRV r{0, AStructure, AIndice, ADiscipline, AGenre};
    return RelationsDisciplineStructure->Creer(r);
  };
  const Cardinal c1 = partie(s1, TypeGenreStructure::GS_Classe, 1, MathsD);
  const Cardinal c2 = partie(s1, TypeGenreStructure::GS_Classe, 2, 0);
  const Cardinal g1 = partie(s1, TypeGenreStructure::GS_Groupe, 1, Lettres);
  const Cardinal autre = partie(s2, TypeGenreStructure::GS_Groupe, 1, MathsD);
  EXPECT_THROW(partie(s1, TypeGenreStructure::GS_Classe, 2, MathsD), EExceptionCreationImpossible);
  EXPECT_EQ(RelationsDisciplineStructure->ListeParStructurePourDiscipline(s1, MathsD), (std::vector<Cardinal>{c1, c2}));
  EXPECT_EQ(RelationsDisciplineStructure->ListeParMatierePourDiscipline(Maths, MathsD),
            (std::vector<Cardinal>{c1, c2, autre}));
  EXPECT_EQ(RelationsDisciplineStructure->ListeParStructureEtGenre(s1, TypeGenreStructure::GS_Groupe),
            std::vector<Cardinal>{g1});
  EXPECT_EQ(RelationsDisciplineStructure->ListeParDiscipline(MathsD), (std::vector<Cardinal>{c1, autre}));
  // Class structures and their services: the last one of a kind of duration is taken.
  const TypeStructureClassePrev nouvelle = StructuresClasse->NouvelArticle();
  EXPECT_EQ(nouvelle.Effectif, -1);
  EXPECT_EQ(nouvelle.NombreStructures, 4294967195u);
  auto structureClasse = [&](TypeGenreDureePrev AGenre, Cardinal ADiscipline) {
    TypeStructureClassePrev s = StructuresClasse->NouvelArticle();
    s.GenreDuree = AGenre;
    s.NumeroDiscipline = ADiscipline;
    return StructuresClasse->Creer(s);
  };
  const Cardinal sc1 = structureClasse(TypeGenreDureePrev::gdpDedoublee, MathsD);
  const Cardinal sc2 = structureClasse(TypeGenreDureePrev::gdpClasse, Lettres);
  const Cardinal sc3 = structureClasse(TypeGenreDureePrev::gdpDedoublee, Lettres);
  const Cardinal service = CreerService(Service(C1, Maths));
  for (Cardinal sc : {sc3, sc1, sc2}) {
    TypeRelationStructureServiceClassePrev r{0, sc, service};
    RelationsStructureService->Creer(r);
  }
  EXPECT_EQ(RelationsStructureService->ArticlesParService(service), (std::vector<Cardinal>{sc1, sc2, sc3}));
  EXPECT_EQ(RelationsStructureService->StructureDeServiceParGenreDuree(service, TypeGenreDureePrev::gdpDedoublee), sc3);
  EXPECT_EQ(RelationsStructureService->StructureDeServiceParGenreDuree(service, TypeGenreDureePrev::gdpReduite), 0u);
  EXPECT_EQ(RelationsStructureService->ListeStructuresDeServiceParDiscipline(service, Lettres),
            (std::vector<Cardinal>{sc2, sc3}));
  EXPECT_EQ(RelationsStructureService->ArticlesParStructure(sc1), std::vector<Cardinal>{service});
  EXPECT_NE(RelationsStructureService->ChercherParStructureService(sc2, service), 0u);
  EXPECT_THROW(Services->Supprimer(service), EExceptionReferencementArticleSurSuppression);
}

class TablesPrevisionnellesMEFTest : public TablesPrevisionnellesTest {
 protected:
  TablesPrevisionnellesMEFTest() {
    for (const char16_t* code : {u"2001", u"2002"}) {
      TypeMEF m = MEF->NouvelArticle();
      m.Code = code;
      (MEF1 == 0 ? MEF1 : MEF2) = MEF->Creer(m);
    }
  }
  TypeRelationMatiereMEF Relation(Cardinal AMEF, Cardinal AMatiere, Double AClasseH = 0) {
    TypeRelationMatiereMEF r = RelationsMatiereMEF->NouvelArticle();
    r.NumeroMEF = AMEF;
    r.NumeroMatiere = AMatiere;
    r.DureeClasseEtablissement = Heures(AClasseH);
    return r;
  }
  Cardinal CreerRelation(TypeRelationMatiereMEF r) { return RelationsMatiereMEF->Creer(r); }
  Cardinal Lier(Cardinal AService, Cardinal ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF l{0, AService, ARelation};
    return ServicesMEF->Creer(l);
  }
  Cardinal MEF1 = 0, MEF2 = 0;
};

TEST_F(TablesPrevisionnellesMEFTest, ClassesEtMEF) {
  EXPECT_EQ(ClassesPrevMEF->EffectifTotalClassePrev(C1), 0u);
  TypeRelationClassePrevMEF r{0, C1, MEF1, 20};
  const Cardinal c1m1 = ClassesPrevMEF->Creer(r);
  r = {0, C1, MEF2, 8};
  const Cardinal c1m2 = ClassesPrevMEF->Creer(r);
  r = {0, C2, MEF1, 25};
  ClassesPrevMEF->Creer(r);
  EXPECT_THROW(ClassesPrevMEF->Creer(r), EExceptionCreationImpossible);
  EXPECT_EQ(ClassesPrevMEF->EffectifTotalClassePrev(C1), 28u);
  EXPECT_EQ(ClassesPrevMEF->EffectifClassePrevMEF(C2, MEF2), 0u);
  EXPECT_EQ(ClassesPrevMEF->LireParClassePrevMEF(C1, MEF2), c1m2);
  EXPECT_EQ(ClassesPrevMEF->ListeParClassePrev(C1), (std::vector<Cardinal>{c1m1, c1m2}));
  EXPECT_EQ(ClassesPrevMEF->ArticlesParClassePrev(C1), (std::vector<Cardinal>{MEF1, MEF2}));
  EXPECT_EQ(ClassesPrevMEF->ArticlesParMEF(MEF1), (std::vector<Cardinal>{C1, C2}));
  // Current classes: the default class is refused once the base is loaded.
  TypeClasse c = Classes->NouvelArticle();
  const Cardinal vide = Classes->Creer(c);
  Classes->SetNumeroClasseVide(vide);
  c.Nom = u"2NDE A";
  const Cardinal a = Classes->Creer(c);
  TypeRelationClasseMEF cm{0, vide, MEF1};
  EXPECT_NE(ClassesMEF->Creer(cm), 0u);
  ClassesMEF->ApresChargement();
  cm = {0, vide, MEF2};
  EXPECT_THROW(ClassesMEF->Creer(cm), EExceptionReferencementInvalide);
  cm = {0, a, MEF2};
  const Cardinal am2 = ClassesMEF->Creer(cm);
  EXPECT_EQ(ClassesMEF->ChercherParClasseMEF(a, MEF2), am2);
  EXPECT_EQ(ClassesMEF->ListeParMEF(MEF2), std::vector<Cardinal>{am2});
  EXPECT_EQ(ClassesMEF->ListeParClasse(a), std::vector<Cardinal>{am2});
}

TEST_F(TablesPrevisionnellesMEFTest, RelationsMatiereMEF) {
  const TypeRelationMatiereMEF nouvelle = RelationsMatiereMEF->NouvelArticle();
  EXPECT_EQ(nouvelle.EffectifParGroupe, 15u);
  EXPECT_EQ(nouvelle.NumeroPonderation, PonderationDefaut);
  TypeRelationMatiereMEF r = Relation(MEF1, Maths, 4);
  r.Effectif = 30;
  const Cardinal mere = CreerRelation(r);
  r.NumeroRelationMere = mere;
  r.NumeroMatiere = Anglais;
  r.Effectif = 12;
  r.NumeroDiscipline = Lettres;
  const Cardinal fille = CreerRelation(r);
  r = RelationsMatiereMEF->GetArticleExistant(mere)->Contenu;
  r.NumeroRelationMere = mere;  // its own mother
  ASSERT_TRUE(RelationsMatiereMEF->Modifier(mere, r));
  r = Relation(MEF2, Maths);
  r.Effectif = 30;
  r.Desactivee = true;
  const Cardinal autreMEF = CreerRelation(r);
  EXPECT_EQ(RelationsMatiereMEF->SelectionParMEF(MEF1, 30), std::vector<Cardinal>{mere});
  EXPECT_TRUE(RelationsMatiereMEF->SelectionParMEF(MEF1, 99).empty());
  EXPECT_EQ(RelationsMatiereMEF->ListeParMatiere(Maths), (std::vector<Cardinal>{mere, autreMEF}));
  EXPECT_EQ(RelationsMatiereMEF->ListeParMatiereEtEffectifParGroupe(Anglais, 15), std::vector<Cardinal>{fille});
  EXPECT_TRUE(RelationsMatiereMEF->ListeParMatiereEtDiscipline(Anglais, MathsD).empty());
  EXPECT_EQ(RelationsMatiereMEF->ListeParMatiereEtDiscipline(Anglais, Lettres), std::vector<Cardinal>{fille});
  Cardinal matiereMere = 9, matiere = 9;
  RelationsMatiereMEF->MatieresDeRelation(fille, matiereMere, matiere);
  EXPECT_EQ(std::pair(matiereMere, matiere), std::pair(Maths, Anglais));
  RelationsMatiereMEF->MatieresDeRelation(autreMEF, matiereMere, matiere);  // no mother: its own subject twice
  EXPECT_EQ(std::pair(matiereMere, matiere), std::pair(Maths, Maths));
  RelationsMatiereMEF->MatieresDeRelation(99, matiereMere, matiere);
  EXPECT_EQ(std::pair(matiereMere, matiere), std::pair(0u, 0u));
  // Mother and daughter links.
  TypeRelationRelationsMatiereMEF lien{0, mere, fille};
  const Cardinal l = MeresFilles->Creer(lien);
  EXPECT_THROW(MeresFilles->Creer(lien), EExceptionCreationImpossible);
  EXPECT_EQ(MeresFilles->ChercherParRelationFille(fille), l);
  EXPECT_EQ(MeresFilles->NombreFilles(mere), 1);
  EXPECT_FALSE(MeresFilles->EstRelationIsolee(mere));   // has a daughter
  EXPECT_FALSE(MeresFilles->EstRelationIsolee(fille));  // not its own mother
  EXPECT_EQ(MeresFilles->SelectionRelationsDeMEF(MEF1, true, true), (std::vector<Cardinal>{mere, fille}));
  EXPECT_EQ(MeresFilles->SelectionRelationsDeMEF(MEF1, false, true), std::vector<Cardinal>{fille});
  EXPECT_TRUE(MeresFilles->SelectionRelationsDeMEF(MEF2, true, false).empty());
  // Ascending numbers, whatever the (MEF, subject, mode) order: a relation of an earlier subject
  // created last comes last.
  const Cardinal avant = CreerRelation(Relation(MEF2, MatiereVide));
  EXPECT_EQ(MeresFilles->SelectionRelationsDeMEF(MEF2, true, true), (std::vector<Cardinal>{autreMEF, avant}));
  MeresFilles->Supprimer(l);
  EXPECT_TRUE(MeresFilles->EstRelationIsolee(mere));
  EXPECT_EQ(MeresFilles->SelectionRelationsDeMEF(MEF1, false, true), (std::vector<Cardinal>{mere, fille}));
  // The default subject is refused once the base is loaded.
  RelationsMatiereMEF->ApresChargement();
  EXPECT_THROW(CreerRelation(Relation(MEF1, MatiereVide)), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerRelation(Relation(0, Maths)), EExceptionReferencementInvalide);
}

TEST_F(TablesPrevisionnellesMEFTest, ServicesEtStructuresDesRelations) {
  const Cardinal mere = CreerRelation(Relation(MEF1, Maths, 3));
  TypeRelationMatiereMEF r = Relation(MEF1, Maths, 3);
  r.NumeroRelationMere = mere;
  r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  const Cardinal fille = CreerRelation(r);
  r.NumeroMEF = MEF2;
  const Cardinal fille2 = CreerRelation(r);
  auto service = [&](Double AHeures, TypeModaliteDElection AModalite) {
    const Cardinal n = Racine(C1, Maths);
    TypeServicePrevisionnel s = Services->GetArticleExistant(n)->Contenu;
    s.DureeClasse = Heures(AHeures);
    s.ModaliteDElection = AModalite;
    EXPECT_TRUE(Services->Modifier(n, s));
    return n;
  };
  const Cardinal s1 = service(3, TypeModaliteDElection::Obligatoire);
  const Cardinal s2 = service(3, TypeModaliteDElection::Obligatoire);
  const Cardinal autreDuree = service(2, TypeModaliteDElection::Obligatoire);
  service(3, TypeModaliteDElection::Facultative);
  EXPECT_TRUE(ServicesMEF->ServiceConvientARelation(s1, fille));
  EXPECT_FALSE(ServicesMEF->ServiceConvientARelation(autreDuree, fille));
  EXPECT_FALSE(ServicesMEF->ServiceConvientARelation(s1, mere));    // another election mode
  EXPECT_TRUE(ServicesMEF->ServiceEstConformeARelation(s1, mere));  // the mode is not compared there
  // Without links, the lowest fitting service; one linked to the mother is preferred.
  EXPECT_EQ(ServicesMEF->ChercherServicePourRelation(C1, fille), s1);
  Lier(s2, mere);
  EXPECT_EQ(ServicesMEF->ChercherServicePourRelation(C1, fille), s2);
  // Once every fitting service carries the relation's MEF, none is chosen.
  Lier(s1, fille);
  ServicesMEF->Supprimer(ServicesMEF->LireParServicePrevRelationMatiereMEF(s2, mere));
  Lier(s2, fille);
  EXPECT_EQ(ServicesMEF->ChercherServicePourRelation(C1, fille), 0u);
  EXPECT_EQ(ServicesMEF->ChercherServicePourRelation(C1, fille2), s1);  // the other MEF
  EXPECT_EQ(ServicesMEF->ChercherServicePourRelation(C1, 99), 0u);
  Lier(s1, fille2);
  EXPECT_EQ(ServicesMEF->ListeMEFDeService(s1), (std::vector<Cardinal>{MEF1, MEF2}));
  EXPECT_EQ(ServicesMEF->ArticlesParRelationMatiereMEF(fille), (std::vector<Cardinal>{s1, s2}));
  EXPECT_EQ(ServicesMEF->ListeServicesConformesARelation(fille), (std::vector<Cardinal>{s1, s2}));
  EXPECT_THROW(Lier(s1, fille), EExceptionCreationImpossible);
  // Structures carrying relations.
  TypeStructurePRV st = Structures->NouvelArticle();
  st.NumeroMatiere = st.NumeroSousMatiere = Maths;
  st.NumeroPonderation = PonderationDefaut;
  const Cardinal structure = Structures->Creer(st);
  for (Cardinal rel : {fille2, mere}) {
    TypeRelationStructureMatiereMEF l{0, structure, rel};
    StructuresMEF->Creer(l);
  }
  EXPECT_EQ(StructuresMEF->ListeRelationsMatiereMEFDeStructure(structure), (std::vector<Cardinal>{mere, fille2}));
  EXPECT_EQ(StructuresMEF->ListeMEFDeStructure(structure), (std::vector<Cardinal>{MEF1, MEF2}));
  EXPECT_EQ(StructuresMEF->ListeDisciplinesDeStructure(structure), (std::vector<Cardinal>{0, 0}));
  EXPECT_FALSE(StructuresMEF->StructureAUnSeulMEF(structure));
  EXPECT_NE(StructuresMEF->LireParStructureRelationMatiereMEF(structure, mere), 0u);
  EXPECT_EQ(StructuresMEF->ListeParRelationMatiereMEF(mere).size(), 1u);
  EXPECT_THROW(RelationsMatiereMEF->Supprimer(mere), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TablesPrevisionnellesTest
}  // namespace ql
