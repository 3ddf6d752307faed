// The homework book (entries, categories, contents, work to do, models, attached documents,
// element relations, visas), progressions with their folders and elements, and the relations
// around them: indexes, references, defaults, protections and finders.
#include <gtest/gtest.h>

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_CahierDeTexte.h"
#include "tables/tables/TableKel_CategorieCahierDeTexte.h"
#include "tables/tables/TableKel_ContenuDeCours.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_DocumentJoint.h"
#include "tables/tables/TableKel_DossierProgression.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_ModeleTravailAFaire.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Progression.h"
#include "tables/tables/TableKel_RelationCahierDeTexteElement.h"
#include "tables/tables/TableKel_RelationDocumentJointTAF.h"
#include "tables/tables/TableKel_RelationDossierProgression.h"
#include "tables/tables/TableKel_RelationDossierProgressionElement.h"
#include "tables/tables/TableKel_RelationProgressionProfesseur.h"
#include "tables/tables/TableKel_TravailAFaire.h"
#include "tables/tables/TableKel_VisaCahierDeTexte.h"
#include "tables/types/Type_ProgressionParDefaut.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace CahierDeTexteEtProgressionsTest {

using GECDT = TypeGenreElementCDT;
using GI = TypeGenreIndividu;
using GTAF = TypeGenreTravailAFaire;
using OCCCDT = TypeOrigineCreationCategorieCahierDeTexte;
using OCMTAF = TypeOrigineCreationModeleTravailAFaire;
using V = std::vector<Cardinal>;
constexpr GECDT Contenu = GECDT::tGECDT_ContenuDeCours;
constexpr GECDT Travail = GECDT::tGECDT_TravailAFaire;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

class CahierDeTexteTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  CahierDeTexteTest() {
    Assoc.Declarer(Contenu, Contenus.get());
    Assoc.Declarer(Travail, Travaux.get());
    Assoc.Declarer(GI::tGI_Inspecteur, Inspecteurs.get());
    Assoc.Declarer(GI::tGI_Personnel, Personnels.get());
    Assoc.Declarer(GI::tGI_Professeur, Professeurs.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Cahiers.get(), Contenus.get(), Modeles.get(), Documents.get(), Progressions.get(), Dossiers.get(),
             ElementsDossiers.get(), Relations.get(), Visas.get(), RelationsDocuments.get(), RelationsDossiers.get(),
             RelationsProfesseurs.get()}) {
      t->SetAssocGenres(&Assoc);
      t->DeclarerReferences();
    }
    Maths = AjouterMatiere(u"MATHS");
    Francais = AjouterMatiere(u"FRANC");
    Sixieme = AjouterNiveau(u"6e");
    Cinquieme = AjouterNiveau(u"5e");
    P1 = AjouterProfesseur(u"Un");
    P2 = AjouterProfesseur(u"Deux");
    TypeCours c{};
    Cours1 = Cours->Creer(c);
    Cours2 = Cours->Creer(c);
  }
  Cardinal AjouterCahier(Cardinal ACours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte c = Cahiers->NouvelArticle();
    c.NumeroCours = ACours;
    c.Domaine = ADomaine;
    return Cahiers->Creer(c);
  }
  Cardinal AjouterCategorie(const String& ALibelle, OCCCDT AOrigine = OCCCDT::OCCCDT_Utilisateur) {
    TypeCategorieCahierDeTexte c = Categories->NouvelArticle();
    c.Libelle = ALibelle;
    c.OrigineCreation = AOrigine;
    return Categories->Creer(c);
  }
  Cardinal AjouterContenu(const String& ATitre, Cardinal ACategorie = 0) {
    TypeContenuDeCours c = Contenus->NouvelArticle();
    c.Titre = ATitre;
    c.NumeroCategorie = ACategorie;
    return Contenus->Creer(c);
  }
  Cardinal AjouterTravail(const String& ALibelle, GTAF AGenre = GTAF::G2_AFaire) {
    TypeTravailAFaire t = Travaux->NouvelArticle();
    t.Libelle = ALibelle;
    t.GenreTAF = AGenre;
    return Travaux->Creer(t);
  }
  Cardinal Attacher(Cardinal ACahier, GECDT AGenre, Cardinal AElement, Integer AOrdre, Cardinal ACopie = 0) {
    TypeRelationCahierDeTexteElement r = Relations->NouvelArticle();
    r.NumeroCahierDeTexte = ACahier;
    r.GenreElementCDT = AGenre;
    r.NumeroElementCDT = AElement;
    r.Ordre = AOrdre;
    r.NumeroRelationDossierProgressionElement = ACopie;
    return Relations->Creer(r);
  }
  Cardinal Viser(Cardinal ACahier, GI AGenre, Cardinal AIndividu) {
    TypeVisaCahierDeTexte v = Visas->NouvelArticle();
    v.NumeroCahierDeTexte = ACahier;
    v.GenreIndividu = AGenre;
    v.NumeroIndividu = AIndividu;
    return Visas->Creer(v);
  }
  Cardinal AjouterDocument(Cardinal AProfesseur, const String& ALibelle, TypeNatureLienExterne ANature,
                           Cardinal AFichier = 0) {
    TypeDocumentJoint d = Documents->NouvelArticle();
    d.NumeroProfesseur = AProfesseur;
    d.LienExterne.NatureDocument = ANature;
    d.LienExterne.LibellePublie = ALibelle;
    d.LienExterne.NumeroFichierExterne = AFichier;
    return Documents->Creer(d);
  }
  Cardinal AjouterProgression(const String& ATitre, Cardinal ANiveau, Cardinal AMatiere) {
    TypeProgression p = Progressions->NouvelArticle();
    p.Titre = ATitre;
    p.NumeroNiveau = ANiveau;
    p.NumeroMatiere = AMatiere;
    return Progressions->Creer(p);
  }
  Cardinal AjouterDossier(Cardinal AProgression, const String& ATitre, Integer AOrdre) {
    TypeDossierProgression d = Dossiers->NouvelArticle();
    d.NumeroProgression = AProgression;
    d.Titre = ATitre;
    d.Ordre = AOrdre;
    return Dossiers->Creer(d);
  }
  Cardinal Placer(Cardinal ADossier, GECDT AGenre, Cardinal AElement, Integer AOrdre) {
    TypeRelationDossierProgressionElement r = ElementsDossiers->NouvelArticle();
    r.NumeroDossierProgression = ADossier;
    r.GenreElementCDT = AGenre;
    r.NumeroElementCDT = AElement;
    r.Ordre = AOrdre;
    return ElementsDossiers->Creer(r);
  }
  Cardinal Emboiter(Cardinal APere, Cardinal AFils, Integer AOrdre) {
    TypeRelationDossierProgression r{0, APere, AFils, AOrdre};
    return RelationsDossiers->Creer(r);
  }
  Cardinal Joindre(Cardinal ADocument, GECDT AGenre, Cardinal AElement) {
    TypeRelationDocumentJointTAF r{0, ADocument, AGenre, AElement};
    return RelationsDocuments->Creer(r);
  }
  Cardinal Confier(Cardinal AProgression, Cardinal AProfesseur) {
    TypeRelationProgressionProfesseur r{0, AProgression, AProfesseur};
    return RelationsProfesseurs->Creer(r);
  }

  Possede<TXiCours> Cours =
      CreerPossede<TXiCours>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiInspecteurPedagogique> Inspecteurs = CreerPossede<TXiInspecteurPedagogique>(nullptr, nullptr, nullptr);
  Possede<TXiPersonnel> Personnels =
      CreerPossede<TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiFichierExterne> Fichiers = CreerPossede<TXiFichierExterne>();
  Possede<TXiCategorieCahierDeTexte> Categories = CreerPossede<TXiCategorieCahierDeTexte>();
  Possede<TXiContenuDeCours> Contenus = CreerPossede<TXiContenuDeCours>(Categories.get());
  Possede<TXiTravailAFaire> Travaux = CreerPossede<TXiTravailAFaire>();
  Possede<TXiModeleTravailAFaire> Modeles = CreerPossede<TXiModeleTravailAFaire>(Professeurs.get());
  Possede<TXiDocumentJoint> Documents = CreerPossede<TXiDocumentJoint>(Fichiers.get(), Professeurs.get());
  Possede<TXiCahierDeTexte> Cahiers = CreerPossede<TXiCahierDeTexte>(Cours.get());
  Possede<TXiProgression> Progressions = CreerPossede<TXiProgression>(Matieres.get(), Niveaux.get());
  Possede<TXiDossierProgression> Dossiers = CreerPossede<TXiDossierProgression>(Progressions.get());
  Possede<TXiRelationDossierProgressionElement> ElementsDossiers =
      CreerPossede<TXiRelationDossierProgressionElement>(Contenus.get(), Dossiers.get(), Travaux.get());
  Possede<TXiRelationCahierDeTexteElement> Relations = CreerPossede<TXiRelationCahierDeTexteElement>(
      Cahiers.get(), Contenus.get(), ElementsDossiers.get(), Travaux.get());
  Possede<TXiVisaCahierDeTexte> Visas =
      CreerPossede<TXiVisaCahierDeTexte>(Cahiers.get(), Inspecteurs.get(), Personnels.get());
  Possede<TXiRelationDossierProgression> RelationsDossiers = CreerPossede<TXiRelationDossierProgression>(Dossiers.get());
  Possede<TXiRelationDocumentJointTAF> RelationsDocuments =
      CreerPossede<TXiRelationDocumentJointTAF>(Contenus.get(), Documents.get(), Travaux.get());
  Possede<TXiRelationProgressionProfesseur> RelationsProfesseurs =
      CreerPossede<TXiRelationProgressionProfesseur>(Professeurs.get(), Progressions.get());
  Cardinal Maths = 0, Francais = 0, Sixieme = 0, Cinquieme = 0, P1 = 0, P2 = 0, Cours1 = 0, Cours2 = 0;
};

// --- Homework book ---------------------------------------------------------------------------------

TEST_F(CahierDeTexteTest, CahiersParCoursEtSemaines) {
  const Cardinal fin = AjouterCahier(Cours1, Semaines({10, 11}));
  const Cardinal debut = AjouterCahier(Cours1, Semaines({2}));
  const Cardinal autre = AjouterCahier(Cours2, Semaines({2}));
  EXPECT_THROW(AjouterCahier(0, Semaines({3})), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterCahier(99, Semaines({3})), EExceptionReferencementInvalide);
  EXPECT_EQ(Cahiers->ListeParCours(Cours1), (V{debut, fin}));
  EXPECT_EQ(Cahiers->ChercherParCoursDomaine(Cours1, Semaines({10, 11})), fin);
  EXPECT_EQ(Cahiers->ChercherParCoursDomaine(Cours1, Semaines({10})), 0u);  // exactly those weeks
  EXPECT_EQ(Cahiers->ChercherParCoursDomaine(Cours2, Semaines({2})), autre);
  EXPECT_EQ(Cahiers->NumeroCoursDe(autre), Cours2);
  EXPECT_EQ(Cahiers->NumeroCoursDe(0), 0u);
  EXPECT_EQ(Cahiers->DomaineDeCahierDeTexte(fin), Semaines({10, 11}));
  EXPECT_TRUE(Cahiers->DomaineDeCahierDeTexte(99).EstVide());
  // Stored weeks outside 1 to 52 never meet.
  const TypeDomaine horsAnnee = TypeDomaine::DepuisBits(1ull | (1ull << 53));  // weeks 0 and 53
  const Cardinal bords = Cahiers->AjouterArticle(TypeCahierDeTexte{1000, Cours2, horsAnnee, {}, {}});
  ASSERT_NE(bords, 0u);
  struct Cas {
    Cardinal Cahier;
    TypeDomaine Domaine;
    bool Attendu;
  };
  for (const Cas& c : {Cas{fin, Semaines({11, 40}), true}, Cas{fin, Semaines({12}), false},
                       Cas{99, TypeDomaine::Plein(), false}, Cas{0, TypeDomaine::Plein(), false},
                       Cas{bords, horsAnnee, false},
                       Cas{bords, TypeDomaine::Plein(), false}})
    EXPECT_EQ(Cahiers->ConcerneSemaines(c.Cahier, c.Domaine), c.Attendu) << c.Cahier;
  EXPECT_THROW(Cours->Supprimer(Cours1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, CategoriesPredefiniesEtLibelles) {
  EXPECT_EQ(Categories->NouvelArticle().OrigineCreation, OCCCDT::OCCCDT_Utilisateur);
  const Cardinal tp = AjouterCategorie(u"Travaux pratiques", OCCCDT::OCCCDT_Pre_TP);
  const Cardinal perso = AjouterCategorie(u"Sortie");
  EXPECT_THROW(AjouterCategorie(u"TP bis", OCCCDT::OCCCDT_Pre_TP), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterCategorie(u"Sortie"), EExceptionCreationImpossible);
  EXPECT_NE(AjouterCategorie(u"Sortie 2"), 0u);  // users' origins stay out of the origin index
  EXPECT_FALSE(Categories->EstModifiable(tp) || Categories->EstSupprimable(tp));
  EXPECT_TRUE(Categories->EstModifiable(perso) && Categories->EstSupprimable(perso));
  EXPECT_FALSE(Categories->EstModifiable(99) || Categories->EstSupprimable(99));
  EXPECT_EQ(Categories->LibelleCategorie(tp), u"Travaux pratiques");
  EXPECT_EQ(Categories->LibelleCategorie(99), u"");
  struct Cas {
    String Texte;
    OCCCDT Attendu;
  };
  for (const Cas& c : {Cas{u"Cours", OCCCDT::OCCCDT_Pre_Cours}, Cas{u"  devoir sur table \t", OCCCDT::OCCCDT_Pre_Devoir},
                       Cas{u"Devoir", OCCCDT::OCCCDT_Utilisateur}, Cas{u"CORRECTION", OCCCDT::OCCCDT_Pre_Correction},
                       Cas{u"interrogation orale", OCCCDT::OCCCDT_Pre_Interro},
                       Cas{u"TRAVAUX DIRIGÉS", OCCCDT::OCCCDT_Pre_TD}, Cas{u"Travaux diriges", OCCCDT::OCCCDT_Utilisateur},
                       Cas{u"travaux pratiques", OCCCDT::OCCCDT_Pre_TP}, Cas{u"", OCCCDT::OCCCDT_Utilisateur}})
    EXPECT_EQ(TXiCategorieCahierDeTexte::OrigineDeLibelle(c.Texte), c.Attendu) << StringToUtf8(c.Texte);
  // A category in use stays.
  const Cardinal contenu = AjouterContenu(u"Pythagore", perso);
  EXPECT_EQ(Contenus->ListeParCategorie(perso), V{contenu});
  EXPECT_EQ(Contenus->ListeParCategorie(0), V{});
  EXPECT_THROW(AjouterContenu(u"Perdu", 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Categories->Supprimer(perso), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, ModelesEtTravaux) {
  EXPECT_EQ(Modeles->NouvelArticle().OrigineCreation, OCMTAF::OCMTAF_Utilisateur);
  TypeModeleTravailAFaire m = Modeles->NouvelArticle();
  m.Libelle = u"Leçon du jour";
  m.OrigineCreation = OCMTAF::OCMTAF_Pre_LeconDuJour;
  const Cardinal lecon = Modeles->Creer(m);  // a model of the establishment
  m = Modeles->NouvelArticle();
  m.NumeroProfesseur = P1;
  m.Libelle = u"Relire";
  const Cardinal relire = Modeles->Creer(m);
  m.Libelle = u"Apprendre";
  const Cardinal apprendre = Modeles->Creer(m);
  EXPECT_THROW(Modeles->Creer(m), EExceptionCreationImpossible);  // same teacher and label
  m.NumeroProfesseur = P2;
  EXPECT_NE(Modeles->Creer(m), 0u);
  m.NumeroProfesseur = 99;
  m.Libelle = u"Perdu";
  EXPECT_THROW(Modeles->Creer(m), EExceptionReferencementInvalide);
  EXPECT_EQ(Modeles->ListeParProfesseur(P1), (V{apprendre, relire}));
  EXPECT_EQ(Modeles->ListeParProfesseur(0), V{lecon});
  EXPECT_FALSE(Modeles->EstModifiable(lecon) || Modeles->EstSupprimable(lecon));
  EXPECT_TRUE(Modeles->EstModifiable(relire) && Modeles->EstSupprimable(relire));
  EXPECT_FALSE(Modeles->EstSupprimable(0));
  struct Cas {
    String Texte;
    OCMTAF Attendu;
  };
  for (const Cas& c : {Cas{u"LEÇON DU JOUR", OCMTAF::OCMTAF_Pre_LeconDuJour}, Cas{u"révisions", OCMTAF::OCMTAF_Pre_Revision},
                       Cas{u"Chapitre", OCMTAF::OCMTAF_Pre_Chapitre}, Cas{u"exercices N°", OCMTAF::OCMTAF_Pre_Exercices},
                       Cas{u"Rédaction", OCMTAF::OCMTAF_Pre_Redaction}, Cas{u"Exercices", OCMTAF::OCMTAF_Utilisateur}})
    EXPECT_EQ(TXiModeleTravailAFaire::OrigineDeLibelle(c.Texte), c.Attendu) << StringToUtf8(c.Texte);

  const Cardinal aApprendre = AjouterTravail(u"Table de 7", GTAF::G1_AApprendre);
  const Cardinal aFaire = AjouterTravail(u"Exercice 3");
  EXPECT_EQ(Travaux->GenreTAFDe(aFaire), GTAF::G2_AFaire);
  EXPECT_TRUE(Travaux->EstAApprendre(aApprendre));
  EXPECT_FALSE(Travaux->EstAApprendre(aFaire) || Travaux->EstAApprendre(99));
  EXPECT_EQ(Travaux->GenreTAFDe(99), GTAF::G0_Tous);
}

TEST_F(CahierDeTexteTest, DocumentsJoints) {
  TypeFichierExterne f{0, 1, u"12/plan.pdf", 3, {}};
  const Cardinal fichier = Fichiers->Creer(f);
  const Cardinal plan = AjouterDocument(P1, u"Plan", TypeNatureLienExterne::DJ_Fichier, fichier);
  const Cardinal site = AjouterDocument(P1, u"Atelier", TypeNatureLienExterne::DJ_URL);
  EXPECT_NE(AjouterDocument(P2, u"Plan", TypeNatureLienExterne::DJ_URL), 0u);
  EXPECT_THROW(AjouterDocument(P1, u"Plan", TypeNatureLienExterne::DJ_URL), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterDocument(0, u"Orphelin", TypeNatureLienExterne::DJ_URL), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterDocument(P1, u"Perdu", TypeNatureLienExterne::DJ_Fichier, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(Documents->ListeParProfesseur(P1), (V{site, plan}));
  EXPECT_THROW(Fichiers->Supprimer(fichier), EExceptionReferencementArticleSurSuppression);
  TypeDocumentJoint d;
  Documents->LireVerifie(plan, d);
  EXPECT_TRUE(TXiDocumentJoint::EstFichier(d) && !TXiDocumentJoint::EstURL(d));
  Documents->LireVerifie(site, d);
  EXPECT_TRUE(TXiDocumentJoint::EstURL(d) && !TXiDocumentJoint::EstFichier(d));
  TypeProfesseur p;
  Professeurs->LireVerifie(P2, p);
  EXPECT_EQ(Documents->RepertoireDuProfesseur(P2), UIntToStr(p.Ident) + u"/");
  EXPECT_THROW(Documents->RepertoireDuProfesseur(99), EExceptionArticleInexistant);
}

TEST_F(CahierDeTexteTest, ElementsDUnCahier) {
  const Cardinal cahier = AjouterCahier(Cours1, Semaines({5}));
  const Cardinal vide = AjouterCahier(Cours2, Semaines({5}));
  const Cardinal c1 = AjouterContenu(u"Fractions"), c2 = AjouterContenu(u"Décimaux");
  const Cardinal t1 = AjouterTravail(u"Ex. 1"), t2 = AjouterTravail(u"Ex. 2");
  const Cardinal rc2 = Attacher(cahier, Contenu, c2, 1);
  const Cardinal rc1 = Attacher(cahier, Contenu, c1, 2);
  const Cardinal rt2 = Attacher(cahier, Travail, t2, 2);
  const Cardinal rt1 = Attacher(cahier, Travail, t1, 1);
  EXPECT_THROW(Attacher(cahier, Contenu, c1, 3), EExceptionCreationImpossible);  // once per entry
  EXPECT_THROW(Attacher(cahier, Contenu, 99, 3), EExceptionReferencementInvalide);
  EXPECT_THROW(Attacher(cahier, Travail, 0, 3), EExceptionReferencementInvalide);
  const Cardinal ailleurs = Attacher(vide, Travail, t1, 1);
  EXPECT_EQ(Relations->ListeParCahierDeTexteBis(cahier), (V{rc2, rc1, rt1, rt2}));
  EXPECT_EQ(Relations->ListeParCahierDeTexteGenreElementCDT(cahier, Travail), (V{rt1, rt2}));
  EXPECT_EQ(Relations->ListeElementsDeCahierDeTexte(cahier, Contenu), (V{c2, c1}));
  EXPECT_EQ(Relations->ChercherParCahierDeTexteGenreElementCDTElementCDT(cahier, Travail, t2), rt2);
  EXPECT_EQ(Relations->ChercherParCahierDeTexteGenreElementCDTElementCDT(cahier, Contenu, 99), 0u);
  EXPECT_EQ(Relations->PremierContenuDeCahierDeTexte(cahier), c2);
  EXPECT_EQ(Relations->PremierContenuDeCahierDeTexte(vide), 0u);
  EXPECT_EQ(Relations->NombreElementsDeCahierDeTexte(cahier), 4);
  EXPECT_EQ(Relations->OrdreMaxParCahierDeTexteGenreElement(cahier, Travail), 2);
  EXPECT_EQ(Relations->OrdreMaxParCahierDeTexteGenreElement(vide, Contenu), -1);
  EXPECT_EQ(Relations->ListeParGenreElementCDTElementCDT(t1, Travail), (V{rt1, ailleurs}));
  EXPECT_EQ(Relations->CahierDeTexteDeElement(t1, Travail), cahier);
  EXPECT_EQ(Relations->CahierDeTexteDeElement(99, Travail), 0u);
  EXPECT_EQ(Relations->OrdreDeRelation(rc1), 2);
  EXPECT_EQ(Relations->NumeroElementDeRelation(rt2), t2);
  EXPECT_EQ(Relations->NumeroCahierDeTexteDeRelation(ailleurs), vide);
  EXPECT_EQ(Relations->OrdreDeRelation(99), 0);
  // A stored relation without element is left out of the element list.
  ASSERT_NE(Relations->AjouterArticle(TypeRelationCahierDeTexteElement{1000, cahier, Contenu, 0, 9, 0}), 0u);
  EXPECT_EQ(Relations->ListeElementsDeCahierDeTexte(cahier, Contenu), (V{c2, c1}));
  // Attached elements and entries stay.
  EXPECT_THROW(Contenus->Supprimer(c1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Cahiers->Supprimer(cahier), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, ElementsCopiesDUneProgression) {
  const Cardinal progression = AjouterProgression(u"Nombres", Sixieme, Maths);
  const Cardinal dossier = AjouterDossier(progression, u"Dossier 1", 1);
  const Cardinal c1 = AjouterContenu(u"Fractions"), t1 = AjouterTravail(u"Ex. 1");
  const Cardinal pc1 = Placer(dossier, Contenu, c1, 1), pt1 = Placer(dossier, Travail, t1, 2);
  const Cardinal cahier = AjouterCahier(Cours1, Semaines({5}));
  const Cardinal autre = AjouterCahier(Cours2, Semaines({5}));
  const Cardinal rt = Attacher(cahier, Travail, t1, 1, pt1);
  const Cardinal rc = Attacher(cahier, Contenu, c1, 1, pc1);
  const Cardinal rAutre = Attacher(autre, Contenu, c1, 1, pc1);
  EXPECT_THROW(Attacher(autre, Travail, t1, 1, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(Relations->ListeParRelationDossierProgressionElement(pc1), (V{rc, rAutre}));
  EXPECT_EQ(Relations->RelationDeCahierDeTexteEtDossierProgression(cahier, pt1), rt);
  EXPECT_EQ(Relations->RelationDeCahierDeTexteEtDossierProgression(autre, pt1), 0u);
  EXPECT_EQ(Relations->NumeroRelationDossierProgressionElementDe(rc), pc1);
  EXPECT_THROW(ElementsDossiers->Supprimer(pc1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, Visas) {
  EXPECT_EQ(Visas->NouvelArticle().GenreIndividu, GI::tGI_Administratif);
  const Cardinal cahier = AjouterCahier(Cours1, Semaines({5}));
  const Cardinal inspecte = AjouterCahier(Cours2, Semaines({5}));
  TypeInspecteurPedagogique i{};
  i.Nom = u"IPR";
  const Cardinal ipr = Inspecteurs->Creer(i);
  TypePersonnel pe{};
  pe.Nom = u"CPE";
  const Cardinal cpe = Personnels->Creer(pe);
  const Cardinal vIpr = Viser(cahier, GI::tGI_Inspecteur, ipr);
  const Cardinal vProf = Viser(cahier, GI::tGI_Professeur, P1);
  const Cardinal vCpe = Viser(cahier, GI::tGI_Personnel, cpe);
  const Cardinal vAdmin = Viser(cahier, GI::tGI_Administratif, 7);  // no table: not checked
  EXPECT_THROW(Viser(cahier, GI::tGI_Professeur, P1), EExceptionCreationImpossible);
  EXPECT_THROW(Viser(cahier, GI::tGI_Professeur, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Viser(cahier, GI::tGI_Personnel, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Viser(0, GI::tGI_Administratif, 1), EExceptionReferencementInvalide);
  const Cardinal seul = Viser(inspecte, GI::tGI_Inspecteur, ipr);
  EXPECT_EQ(Visas->ListeParCahierDeTexte(cahier), (V{vAdmin, vIpr, vCpe, vProf}));
  EXPECT_EQ(Visas->ListeParGenreIndividuIndividu(ipr, GI::tGI_Inspecteur), (V{vIpr, seul}));
  EXPECT_EQ(Visas->ListeParGenreIndividuIndividu(P2, GI::tGI_Professeur), V{});
  EXPECT_TRUE(Visas->EstVise(cahier) && Visas->EstVise(inspecte));
  EXPECT_FALSE(Visas->EstVise(99));
  EXPECT_EQ(Visas->PremierVisaHorsInspecteur(cahier), vAdmin);
  EXPECT_EQ(Visas->PremierVisaHorsInspecteur(inspecte), 0u);
  EXPECT_THROW(Professeurs->Supprimer(P1), EExceptionReferencementArticleSurSuppression);
}

// --- Progressions --------------------------------------------------------------------------------

TEST_F(CahierDeTexteTest, ProgressionsParNiveauEtMatiere) {
  const Cardinal nombres = AjouterProgression(u"Nombres", Sixieme, Maths);
  const Cardinal geometrie = AjouterProgression(u"Géométrie", Sixieme, Maths);
  const Cardinal lecture = AjouterProgression(u"Lecture", Sixieme, Francais);
  const Cardinal calcul = AjouterProgression(u"Calcul", Cinquieme, Maths);
  EXPECT_THROW(AjouterProgression(u"Sans niveau", 0, Maths), EExceptionReferencementInvalide);
  EXPECT_THROW(AjouterProgression(u"Sans matière", Sixieme, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Progressions->ListeParMatiere(Maths), (V{nombres, geometrie, calcul}));
  EXPECT_EQ(Progressions->ListeParNiveau(Sixieme), (V{nombres, geometrie, lecture}));
  EXPECT_EQ(Progressions->ListeParNiveauMatiere(Sixieme, Maths), (V{nombres, geometrie}));
  EXPECT_EQ(Progressions->ListeParNiveauMatiere(Cinquieme, Francais), V{});
  EXPECT_EQ(Progressions->ListeParTitre(), (V{calcul, geometrie, lecture, nombres}));
  // The reserved empty subject is refused once the base is loaded.
  const Cardinal vide = AjouterMatiere(u"");
  EXPECT_NE(AjouterProgression(u"Avant", Sixieme, vide), 0u);
  Matieres->SetNumeroMatiereVide(vide);
  Progressions->ApresChargement();
  EXPECT_THROW(AjouterProgression(u"Après", Sixieme, vide), EExceptionReferencementInvalide);
  EXPECT_THROW(Niveaux->Supprimer(Cinquieme), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, DossiersEtLeursElements) {
  const Cardinal progression = AjouterProgression(u"Nombres", Sixieme, Maths);
  const Cardinal sans = AjouterProgression(u"Vide", Sixieme, Maths);
  const Cardinal d2 = AjouterDossier(progression, u"Dossier 2", 2);
  const Cardinal interieur = AjouterDossier(progression, u"Sous-dossier", 0);
  const Cardinal d1 = AjouterDossier(progression, u"Dossier 1", 1);
  const Cardinal d3 = AjouterDossier(progression, u"Dossier 3", 3);
  EXPECT_THROW(AjouterDossier(0, u"Orphelin", 1), EExceptionReferencementInvalide);
  EXPECT_EQ(Dossiers->ListeCompleteParProgression(progression), (V{interieur, d1, d2, d3}));
  EXPECT_EQ(Dossiers->ListeParProgression(progression), (V{d1, d2, d3}));
  EXPECT_EQ(Dossiers->ListeParProgressionAPartirDeOrdre(progression, 2), (V{d2, d3}));
  EXPECT_EQ(Dossiers->ListeParProgressionAPartirDeOrdre(progression, 4), V{});
  EXPECT_EQ(Dossiers->ListeParProgressionAPartirDeOrdre(progression, -5), (V{d1, d2, d3}));
  EXPECT_EQ(Dossiers->OrdreMaxParProgression(progression), 3);
  EXPECT_EQ(Dossiers->OrdreMaxParProgression(sans), 0);
  EXPECT_EQ(Dossiers->OrdreDeDossier(d2), 2);
  EXPECT_EQ(Dossiers->OrdreDeDossier(99), 0);
  EXPECT_THROW(Progressions->Supprimer(progression), EExceptionReferencementArticleSurSuppression);

  const Cardinal c1 = AjouterContenu(u"C1"), c2 = AjouterContenu(u"C2");
  const Cardinal t1 = AjouterTravail(u"T1"), t2 = AjouterTravail(u"T2");
  const Cardinal r3 = Placer(d1, Contenu, c2, 3);
  const Cardinal r1 = Placer(d1, Contenu, c1, 1);
  const Cardinal r2 = Placer(d1, Travail, t1, 2);
  const Cardinal r4 = Placer(d1, Travail, t2, 4);
  const Cardinal ailleurs = Placer(d2, Contenu, c1, 1);  // one content in two folders
  EXPECT_THROW(Placer(d1, Contenu, c1, 5), EExceptionCreationImpossible);
  EXPECT_THROW(Placer(d1, Travail, 99, 5), EExceptionReferencementInvalide);
  EXPECT_THROW(Placer(0, Travail, t1, 5), EExceptionReferencementInvalide);
  EXPECT_EQ(ElementsDossiers->ListeParDossierProgression(d1), (V{r1, r2, r3, r4}));
  EXPECT_EQ(ElementsDossiers->ListeParDossierProgressionAPartirDeOrdre(d1, 3), (V{r3, r4}));
  EXPECT_EQ(ElementsDossiers->OrdreMaxParDossierProgression(d1), 4);
  EXPECT_EQ(ElementsDossiers->OrdreMaxParDossierProgression(d3), 0);
  EXPECT_EQ(ElementsDossiers->ContenusDeDossierProgression(d1), (V{c1, c2}));
  EXPECT_EQ(ElementsDossiers->TravauxDeDossierProgression(d1), (V{t1, t2}));
  EXPECT_EQ(ElementsDossiers->ListeParGenreElementCDTElementCDT(c1, Contenu), (V{r1, ailleurs}));
  EXPECT_EQ(ElementsDossiers->ChercherParGenreElementCDTElementCDT(c1, Contenu), r1);
  EXPECT_EQ(ElementsDossiers->DossierProgressionDeElement(c1, Contenu), d1);
  EXPECT_EQ(ElementsDossiers->DossierProgressionDeElement(99, Travail), 0u);
  EXPECT_EQ(ElementsDossiers->NumeroElementDeRelation(r4), t2);
  EXPECT_EQ(ElementsDossiers->NumeroDossierProgressionDeRelation(ailleurs), d2);
  EXPECT_EQ(ElementsDossiers->OrdreDeRelation(r3), 3);
  EXPECT_EQ(ElementsDossiers->GenreElementDeRelation(r2), Travail);
  EXPECT_EQ(ElementsDossiers->GenreElementDeRelation(99), Contenu);
  EXPECT_TRUE(ElementsDossiers->EstContenuDeCours(r1) && ElementsDossiers->EstTravailAFaire(r2));
  EXPECT_FALSE(ElementsDossiers->EstContenuDeCours(99) || ElementsDossiers->EstTravailAFaire(99));
  EXPECT_FALSE(ElementsDossiers->EstContenuDeCours(r2) || ElementsDossiers->EstTravailAFaire(r1));
  EXPECT_THROW(Dossiers->Supprimer(d1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Travaux->Supprimer(t1), EExceptionReferencementArticleSurSuppression);
}

// --- Relations around them -----------------------------------------------------------------------

TEST_F(CahierDeTexteTest, ArbreDesDossiers) {
  const Cardinal progression = AjouterProgression(u"Nombres", Sixieme, Maths);
  const Cardinal racine = AjouterDossier(progression, u"Racine", 1);
  const Cardinal autreRacine = AjouterDossier(progression, u"Autre", 2);
  const Cardinal b = AjouterDossier(progression, u"B", 0);
  const Cardinal a = AjouterDossier(progression, u"A", 0);
  const Cardinal petit = AjouterDossier(progression, u"Petit", 0);
  const Cardinal ra = Emboiter(racine, a, 2);
  const Cardinal rb = Emboiter(racine, b, 1);
  const Cardinal rp = Emboiter(a, petit, 1);
  EXPECT_THROW(Emboiter(autreRacine, a, 1), EExceptionCreationImpossible);  // one parent
  EXPECT_THROW(Emboiter(0, autreRacine, 1), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsDossiers->ListeParPere(racine), (V{rb, ra}));
  EXPECT_EQ(RelationsDossiers->DossiersFilsDePere(racine), (V{b, a}));
  EXPECT_EQ(RelationsDossiers->ArticlesParPere(racine), (V{b, a}));  // b was made before a
  EXPECT_EQ(RelationsDossiers->ListeParPereAPartirDeOrdre(racine, 1), (V{rb, ra}));
  EXPECT_EQ(RelationsDossiers->ListeParPereAPartirDeOrdre(racine, 3), V{});
  EXPECT_EQ(RelationsDossiers->OrdreMaxParPere(racine), 2);
  EXPECT_EQ(RelationsDossiers->OrdreMaxParPere(petit), 0);
  EXPECT_EQ(RelationsDossiers->ChercherParPereFils(a, petit), rp);
  EXPECT_EQ(RelationsDossiers->ChercherParFils(racine), 0u);
  EXPECT_EQ(RelationsDossiers->ListeParFils(a), V{ra});
  EXPECT_EQ(RelationsDossiers->PereDeDossier(petit), a);
  EXPECT_EQ(RelationsDossiers->PereDeDossier(racine), 0u);
  EXPECT_TRUE(RelationsDossiers->EstDossierRacine(racine));
  EXPECT_FALSE(RelationsDossiers->EstDossierRacine(petit));
  EXPECT_EQ(RelationsDossiers->NumeroPereDeRelation(rp), a);
  EXPECT_EQ(RelationsDossiers->NumeroFilsDeRelation(rp), petit);
  EXPECT_EQ(RelationsDossiers->OrdreDeRelation(ra), 2);
  struct Cas {
    Cardinal A, B;
    bool Attendu;
  };
  for (const Cas& c : {Cas{petit, racine, true}, Cas{petit, a, true}, Cas{racine, petit, false},
                       Cas{a, petit, false}, Cas{petit, b, false}, Cas{a, a, false}, Cas{0, racine, false},
                       Cas{petit, 0, false}})
    EXPECT_EQ(RelationsDossiers->EstDescendantDe(c.A, c.B), c.Attendu) << c.A << " " << c.B;
  // A cycle read from a file ends the climb.
  const Cardinal x = AjouterDossier(progression, u"X", 0), y = AjouterDossier(progression, u"Y", 0);
  Emboiter(x, y, 1);
  Emboiter(y, x, 1);  // the table does not look for cycles: its write service does
  EXPECT_FALSE(RelationsDossiers->EstDescendantDe(x, racine));
  EXPECT_TRUE(RelationsDossiers->EstDescendantDe(x, y));
  EXPECT_THROW(Dossiers->Supprimer(a), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, DocumentsDesElements) {
  const Cardinal doc1 = AjouterDocument(P1, u"Plan", TypeNatureLienExterne::DJ_URL);
  const Cardinal doc2 = AjouterDocument(P1, u"Fiche", TypeNatureLienExterne::DJ_URL);
  const Cardinal c1 = AjouterContenu(u"C1");
  const Cardinal t1 = AjouterTravail(u"T1");
  ASSERT_EQ(c1, t1);  // one number, two kinds
  const Cardinal rc = Joindre(doc2, Contenu, c1);
  const Cardinal rt = Joindre(doc2, Travail, t1);
  const Cardinal rc1 = Joindre(doc1, Contenu, c1);
  EXPECT_THROW(Joindre(doc2, Contenu, c1), EExceptionCreationImpossible);
  EXPECT_THROW(Joindre(doc1, Travail, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Joindre(0, Travail, t1), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsDocuments->ListeParContenuDeCours(c1), (V{rc, rc1}));
  EXPECT_EQ(RelationsDocuments->ListeParTravailAFaire(t1), V{rt});
  EXPECT_EQ(RelationsDocuments->ListeParDocumentJoint(doc2), (V{rc, rt}));
  EXPECT_EQ(RelationsDocuments->DocumentsJointsDeElement(c1, Contenu), (V{doc2, doc1}));
  EXPECT_EQ(RelationsDocuments->DocumentsJointsDeElement(t1, Travail), V{doc2});
  EXPECT_EQ(RelationsDocuments->DocumentsJointsDeElement(AjouterContenu(u"C2"), Contenu), V{});
  // A stored relation without document is left out.
  ASSERT_NE(RelationsDocuments->AjouterArticle(TypeRelationDocumentJointTAF{1000, 0, Travail, t1}), 0u);
  EXPECT_EQ(RelationsDocuments->DocumentsJointsDeElement(t1, Travail), V{doc2});
  EXPECT_THROW(Documents->Supprimer(doc1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CahierDeTexteTest, ProgressionsDesProfesseurs) {
  const Cardinal nombres = AjouterProgression(u"Nombres", Sixieme, Maths);
  const Cardinal algebre = AjouterProgression(u"Algèbre", Cinquieme, Maths);
  const Cardinal lecture = AjouterProgression(u"Lecture", Sixieme, Francais);
  const Cardinal calcul = AjouterProgression(u"Calcul", Sixieme, Maths);
  const Cardinal r1 = Confier(nombres, P1);
  const Cardinal r2 = Confier(algebre, P1);
  const Cardinal r3 = Confier(calcul, P1);
  const Cardinal r4 = Confier(nombres, P2);
  Confier(lecture, P2);
  EXPECT_THROW(Confier(nombres, P1), EExceptionCreationImpossible);
  EXPECT_THROW(Confier(nombres, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsProfesseurs->ListeParProgression(nombres), (V{r1, r4}));
  EXPECT_EQ(RelationsProfesseurs->ListeParProfesseur(P1), (V{r1, r2, r3}));
  EXPECT_EQ(RelationsProfesseurs->ArticlesParProgression(nombres), (V{P1, P2}));
  EXPECT_EQ(RelationsProfesseurs->ArticlesParProfesseur(P1), (V{nombres, algebre, calcul}));
  EXPECT_EQ(RelationsProfesseurs->NumeroProgressionDeRelation(r2), algebre);
  EXPECT_EQ(RelationsProfesseurs->NumeroProgressionDeRelation(99), 0u);
  EXPECT_TRUE(RelationsProfesseurs->EstProgressionDeProfesseur(lecture, P2));
  EXPECT_FALSE(RelationsProfesseurs->EstProgressionDeProfesseur(lecture, P1));
  EXPECT_FALSE(RelationsProfesseurs->EstProgressionDeProfesseur(0, P1) ||
               RelationsProfesseurs->EstProgressionDeProfesseur(nombres, 0));
  EXPECT_EQ(RelationsProfesseurs->ProgressionsDeProfesseur(P1), (V{algebre, calcul, nombres}));
  EXPECT_EQ(RelationsProfesseurs->ProgressionsDeProfesseurParNiveauMatiere(P1, Sixieme, Maths), (V{calcul, nombres}));
  EXPECT_EQ(RelationsProfesseurs->ProgressionsDeProfesseurParNiveauMatiere(P2, Sixieme, Maths), V{nombres});
  const Cardinal sans = AjouterProfesseur(u"Trois");
  EXPECT_EQ(RelationsProfesseurs->ProgressionsDeProfesseur(sans), V{});
  // The reserved empty teacher is refused once the base is loaded.
  Professeurs->SetNumeroProfesseurVide(sans);
  RelationsProfesseurs->ApresChargement();
  EXPECT_THROW(Confier(calcul, sans), EExceptionReferencementInvalide);
  EXPECT_THROW(Progressions->Supprimer(lecture), EExceptionReferencementArticleSurSuppression);
}

TEST(ProgressionParDefautTest, TitresParDefaut) {
  const std::vector<std::vector<String>> attendus{
      {u"Dossier 1", u"Dossier 2"}, {u"Contenu 1", u"Contenu 2"}, {u"Leçon 1", u"Leçon 2"}, {u"Devoir 1", u"Devoir 2"}};
  for (std::size_t ligne = 0; ligne < 4; ++ligne)
    for (std::size_t colonne = 0; colonne < 2; ++colonne)
      EXPECT_EQ(String(LibellesProgressionParDefaut[ligne][colonne]), attendus[ligne][colonne]);
}

}  // namespace CahierDeTexteEtProgressionsTest
}  // namespace ql
