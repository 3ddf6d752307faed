// Orientations, specialities, sectors of activity, orientation comments and models, and the
// relations of orientations and specialities with establishments and levels.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_CommentaireOrientation.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_ModeleOrientation.h"
#include "tables/tables/TableKel_Nature.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Orientation.h"
#include "tables/tables/TableKel_OrientationEleve.h"
#include "tables/tables/TableKel_RelationOrientationEtablissement.h"
#include "tables/tables/TableKel_RelationOrientationNiveau.h"
#include "tables/tables/TableKel_RelationSpecialiteEtablissement.h"
#include "tables/tables/TableKel_RelationSpecialiteOption.h"
#include "tables/tables/TableKel_SecteurDActivite.h"
#include "tables/tables/TableKel_Specialite.h"
#include "tables/tables/TableKel_Zone.h"
#include "tables/types/Type_AvisOrientation.h"

namespace ql {
namespace OrientationsTest {

using OCSDA = TypeOrigineCreationSecteurDActivite;
using OCMO = TypeOrigineCreationModeleOrientation;
using Col = TypeColonneStatOrientationClasse;
using Taille = TypeGenreTailleColonne;
using V = std::vector<Cardinal>;

class OrientationsTest : public ::testing::Test {
 protected:
  OrientationsTest() {
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Specialites.get(), RelationsEtablissement.get(),
                                                   RelationsNiveau.get(), RelationsSpecialiteEtablissement.get()})
      t->DeclarerReferences();
    Generale = Orientation(u"2nde générale");
    Pro = Orientation(u"2nde professionnelle");
  }
  Cardinal Orientation(const String& ALibelle) {
    TypeOrientation o = Orientations->NouvelArticle();
    o.Libelle = ALibelle;
    o.Cycle = TypeCycle::CycleLong;
    return Orientations->Creer(o);
  }
  Cardinal Specialite(Cardinal AOrientation, const String& ALibelle, Cardinal ASecteur = 0) {
    TypeSpecialite s = Specialites->NouvelArticle();
    s.NumeroOrientation = AOrientation;
    s.Libelle = ALibelle;
    s.NumeroSecteurDActivite = ASecteur;
    return Specialites->Creer(s);
  }
  Cardinal Secteur(const String& ALibelle, OCSDA AOrigine = OCSDA::OCSDA_Utilisateur) {
    TypeSecteurDActivite s = Secteurs->NouvelArticle();
    s.Libelle = ALibelle;
    s.OrigineCreation = AOrigine;
    return Secteurs->Creer(s);
  }
  Cardinal Modele(const String& ALibelle, OCMO AOrigine = OCMO::OCMO_Utilisateur) {
    TypeModeleOrientation m = Modeles->NouvelArticle();
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return Modeles->Creer(m);
  }
  Cardinal Etablissement(const String& ANom) {
    TypeEtablissement e = Etablissements->NouvelArticle();
    e.Nom = ANom;
    return Etablissements->Creer(e);
  }
  Cardinal Niveau(const String& ALibelle) {
    TypeNiveau n = Niveaux->NouvelArticle();
    n.Libelle = ALibelle;
    return Niveaux->Creer(n);
  }

  // Their own references are not the point here.
  Possede<TXiEtablissement> Etablissements = CreerPossede<TXiEtablissement>(nullptr, nullptr, nullptr);
  Possede<TXiNiveau> Niveaux = CreerPossede<TXiNiveau>();
  Possede<TXiNature> Natures = CreerPossede<TXiNature>();
  Possede<TXiOrientation> Orientations = CreerPossede<TXiOrientation>();
  Possede<TXiSecteurDActivite> Secteurs = CreerPossede<TXiSecteurDActivite>();
  Possede<TXiSpecialite> Specialites = CreerPossede<TXiSpecialite>(Orientations.get(), Secteurs.get());
  Possede<TXiCommentaireOrientation> Commentaires = CreerPossede<TXiCommentaireOrientation>();
  Possede<TXiModeleOrientation> Modeles = CreerPossede<TXiModeleOrientation>();
  Possede<TXiRelationOrientationEtablissement> RelationsEtablissement =
      CreerPossede<TXiRelationOrientationEtablissement>(Etablissements.get(), Orientations.get());
  Possede<TXiRelationOrientationNiveau> RelationsNiveau =
      CreerPossede<TXiRelationOrientationNiveau>(Natures.get(), Niveaux.get(), Orientations.get());
  Possede<TXiRelationSpecialiteEtablissement> RelationsSpecialiteEtablissement =
      CreerPossede<TXiRelationSpecialiteEtablissement>(Etablissements.get(), Specialites.get());
  Cardinal Generale = 0, Pro = 0;
};

TEST_F(OrientationsTest, OrientationsEtSpecialites) {
  EXPECT_THROW(Orientation(u"2nde générale"), EExceptionCreationImpossible);
  EXPECT_EQ(Orientations->ChercherParLibelle(u"2nde professionnelle"), Pro);
  EXPECT_EQ(Orientations->ChercherParLibelle(u"1ère"), 0u);
  const Cardinal hotelier = Secteur(u"Hôtellerie");
  const Cardinal cuisinePro = Specialite(Pro, u"Cuisine", hotelier);
  const Cardinal commerce = Specialite(Pro, u"Commerce");
  const Cardinal cuisineGen = Specialite(Generale, u"Cuisine");
  EXPECT_THROW(Specialite(Pro, u"Cuisine"), EExceptionCreationImpossible);
  EXPECT_THROW(Specialite(0, u"Sans orientation"), EExceptionReferencementInvalide);
  EXPECT_THROW(Specialite(Pro, u"Secteur inconnu", 99), EExceptionReferencementInvalide);
  EXPECT_EQ(Specialites->NouvelArticle().NumeroSecteurDActivite, 0u);
  EXPECT_EQ(Specialites->ChercherParOrientationLibelle(Pro, u"Cuisine"), cuisinePro);
  EXPECT_EQ(Specialites->ChercherParOrientationLibelle(Generale, u"Cuisine"), cuisineGen);
  EXPECT_EQ(Specialites->ChercherParOrientationLibelle(Generale, u"Commerce"), 0u);
  EXPECT_EQ(Specialites->ListeParOrientation(Pro), (V{commerce, cuisinePro}));
  EXPECT_EQ(Specialites->ListeParSecteurDActivite(hotelier), V{cuisinePro});
  EXPECT_THROW(Orientations->Supprimer(Pro), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Secteurs->Supprimer(hotelier), EExceptionReferencementArticleSurSuppression);
}

TEST_F(OrientationsTest, SecteursPredefinis) {
  const Cardinal general = Secteur(u"Ens. général", OCSDA::OCSDA_Expl_EnsGeneral);
  EXPECT_THROW(Secteur(u"Enseignement général", OCSDA::OCSDA_Expl_EnsGeneral), EExceptionCreationImpossible);
  Secteur(u"Bâtiment");
  Secteur(u"Santé");
  EXPECT_THROW(Secteur(u"Santé"), EExceptionCreationImpossible);
  EXPECT_EQ(Secteurs->ChercherParOrigineCreation(OCSDA::OCSDA_Expl_EnsGeneral), general);
  EXPECT_EQ(Secteurs->ChercherParOrigineCreation(OCSDA::OCSDA_Expl_EnsAgricole), 0u);
  EXPECT_EQ(Secteurs->ChercherParOrigineCreation(OCSDA::OCSDA_Utilisateur), 0u);
  const std::pair<StringView, OCSDA> cas[] = {{u"ENS. GÉNÉRAL", OCSDA::OCSDA_Expl_EnsGeneral},
                                              {u"  ens. techn. hôtelier\t", OCSDA::OCSDA_Expl_EnsTechHotelier},
                                              {u"Ens. agricole", OCSDA::OCSDA_Expl_EnsAgricole},
                                              {u"Ens. techn. industriel", OCSDA::OCSDA_Expl_EnsTechIndustriel},
                                              {u"Ens. techn. tertiaire", OCSDA::OCSDA_Expl_EnsTechTertiaire},
                                              {u"Ens. général et technologique", OCSDA::OCSDA_Utilisateur},
                                              {u"", OCSDA::OCSDA_Utilisateur}};
  for (const auto& [libelle, origine] : cas)
    EXPECT_EQ(TXiSecteurDActivite::OrigineCreationDepuisLibelle(libelle), origine) << StringToUtf8(String(libelle));
}

TEST_F(OrientationsTest, ModelesPredefinisEtNouveauModele) {
  const TypeModeleOrientation neuf = Modeles->NouvelArticle();
  EXPECT_EQ(neuf.OrigineCreation, OCMO::OCMO_Utilisateur);
  for (std::size_t c = 0; c < NombreColonnesStatOrientation; ++c) {
    EXPECT_EQ(neuf.TabRangCol[c], c + 1);
    EXPECT_TRUE(neuf.TabVisibleCol[c]);
  }
  const auto sexe = std::size_t(Col::ColStatOrientationClasseSexe);
  EXPECT_EQ(neuf.TabLargeurCol[sexe][std::size_t(Taille::TailleCol640X480)], 30);
  EXPECT_EQ(neuf.TabLargeurCol[sexe][std::size_t(Taille::TailleColImp)], 40);
  EXPECT_EQ(neuf.TabLargeurCol[std::size_t(Col::ColStatOrientationClasseCycle)][0], 85);
  EXPECT_EQ(neuf.TabLargeurCol[std::size_t(Col::ColStatOrientationClasseOrigine)][9], 60);
  EXPECT_EQ(LibellesColonnesStatOrientation[std::size_t(Col::ColStatOrientationClasseEtablissementOrigine)],
            u"Dernier étab fréq");
  EXPECT_EQ(LibellesColonnesStatOrientation[std::size_t(Col::ColStatOrientationClasseOrigine)], u"Origine");

  const Cardinal csp = Modele(u"CSP", OCMO::OCMO_Pre_CSP);
  EXPECT_THROW(Modele(u"CSP bis", OCMO::OCMO_Pre_CSP), EExceptionCreationImpossible);
  const Cardinal mien = Modele(u"Mon modèle");
  EXPECT_THROW(Modele(u"Mon modèle"), EExceptionCreationImpossible);
  Modele(u"Autre modèle");
  EXPECT_FALSE(Modeles->EstModifiable(csp) || Modeles->EstSupprimable(csp));
  EXPECT_FALSE(Modeles->EstModifiable(99) || Modeles->EstSupprimable(99));
  EXPECT_TRUE(Modeles->EstModifiable(mien) && Modeles->EstSupprimable(mien));

  const std::pair<StringView, OCMO> cas[] = {{u" csp ", OCMO::OCMO_Pre_CSP},
                                             {u"STANDARD", OCMO::OCMO_Pre_Standard},
                                             {u"Secteur", OCMO::OCMO_Pre_Secteur},
                                             {u"Standard 2", OCMO::OCMO_Utilisateur},
                                             {u"", OCMO::OCMO_Utilisateur}};
  for (const auto& [libelle, origine] : cas)
    EXPECT_EQ(TXiModeleOrientation::OrigineCreationDepuisLibelle(libelle), origine) << StringToUtf8(String(libelle));
}

TEST_F(OrientationsTest, CommentairesUniques) {
  TypeCommentaireOrientation c = Commentaires->NouvelArticle();
  c.Libelle = u"Projet cohérent";
  Commentaires->Creer(c);
  EXPECT_THROW(Commentaires->Creer(c), EExceptionCreationImpossible);
}

TEST_F(OrientationsTest, Relations) {
  const Cardinal lycee = Etablissement(u"Lycée Hugo"), cfa = Etablissement(u"CFA");
  const Cardinal troisieme = Niveau(u"3ème");
  TypeNature n = Natures->NouvelArticle();
  n.Libelle = u"Voie générale";
  const Cardinal nature = Natures->Creer(n);

  TypeRelationOrientationEtablissement re = RelationsEtablissement->NouvelArticle();
  re.NumeroOrientation = Pro;
  re.NumeroEtablissement = cfa;
  const Cardinal proCfa = RelationsEtablissement->Creer(re);
  EXPECT_THROW(RelationsEtablissement->Creer(re), EExceptionCreationImpossible);
  re.NumeroEtablissement = lycee;
  const Cardinal proLycee = RelationsEtablissement->Creer(re);
  re.NumeroOrientation = Generale;
  const Cardinal genLycee = RelationsEtablissement->Creer(re);
  re.NumeroEtablissement = 0;
  EXPECT_THROW(RelationsEtablissement->Creer(re), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsEtablissement->ListeParOrientation(Pro), (V{proLycee, proCfa}));
  EXPECT_EQ(RelationsEtablissement->ListeParEtablissement(lycee), (V{genLycee, proLycee}));

  TypeRelationOrientationNiveau rn = RelationsNiveau->NouvelArticle();
  EXPECT_EQ(rn.NumeroNature, 0u);
  rn.NumeroNiveau = troisieme;
  rn.NumeroOrientation = Pro;
  const Cardinal sansNature = RelationsNiveau->Creer(rn);
  EXPECT_THROW(RelationsNiveau->Creer(rn), EExceptionCreationImpossible);
  rn.NumeroOrientation = Generale;
  rn.NumeroNature = nature;
  const Cardinal avecNature = RelationsNiveau->Creer(rn);
  EXPECT_EQ(RelationsNiveau->ListeParNiveau(troisieme), (V{avecNature, sansNature}));
  EXPECT_EQ(RelationsNiveau->ListeParOrientation(Pro), V{sansNature});
  EXPECT_EQ(RelationsNiveau->ListeParNature(nature), V{avecNature});
  EXPECT_THROW(Natures->Supprimer(nature), EExceptionReferencementArticleSurSuppression);

  const Cardinal cuisine = Specialite(Pro, u"Cuisine");
  TypeRelationSpecialiteEtablissement rs = RelationsSpecialiteEtablissement->NouvelArticle();
  rs.NumeroSpecialite = cuisine;
  rs.NumeroEtablissement = cfa;
  const Cardinal cuisineCfa = RelationsSpecialiteEtablissement->Creer(rs);
  EXPECT_THROW(RelationsSpecialiteEtablissement->Creer(rs), EExceptionCreationImpossible);
  EXPECT_EQ(RelationsSpecialiteEtablissement->ListeParSpecialite(cuisine), V{cuisineCfa});
  EXPECT_EQ(RelationsSpecialiteEtablissement->ListeParEtablissement(cfa), V{cuisineCfa});
  EXPECT_EQ(RelationsSpecialiteEtablissement->ListeParEtablissement(lycee), V{});
  EXPECT_THROW(Specialites->Supprimer(cuisine), EExceptionReferencementArticleSurSuppression);
}

// The options records: three option codes each, in the layout the orientation tables read.
struct TypeOptionEssai {
  Cardinal Ident = 0;
  String Option1;
  String Option2;
  String Option3;
};

}  // namespace OrientationsTest
QL_RECORD(OrientationsTest::TypeOptionEssai, Ident, Option1, Option2, Option3)
namespace OrientationsTest {

class TXiOptionEssai : public TXiClientServeur<TypeOptionEssai> {
  QL_CLASS(TXiOptionEssai, TXiClientServeur<TypeOptionEssai>)
};

class OrientationsElevesTest : public OrientationsTest {
 protected:
  OrientationsElevesTest() {
    OrientationsEleves->DeclarerReferences();
    RelationsOption->DeclarerReferences();
    Alice = Eleve(u"Alice");
    Bruno = Eleve(u"Bruno");
  }
  Cardinal Eleve(const String& ANom) {
    TypeEleve e{};
    e.Nom = ANom;
    return Eleves->Creer(e);
  }
  Cardinal Options(const String& A1, const String& A2, const String& A3) {
    TypeOptionEssai o{};
    o.Option1 = A1;
    o.Option2 = A2;
    o.Option3 = A3;
    return OptionsTable->Creer(o);
  }
  Cardinal Voeu(Cardinal AEleve, TypeGenreOrientation AGenre, Cardinal AOrdre, Cardinal AOrientation = 0,
                Cardinal ASpecialite = 0, Cardinal AOption = 0) {
    TypeOrientationEleve o = OrientationsEleves->NouvelArticle();
    o.NumeroEleve = AEleve;
    o.GenreOrientation = AGenre;
    o.Ordre = AOrdre;
    o.NumeroOrientation = AOrientation;
    o.NumeroSpecialite = ASpecialite;
    o.NumeroOption = AOption;
    return OrientationsEleves->Creer(o);
  }

  Possede<TXiEleve> Eleves =
      CreerPossede<TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiZone> Zones = CreerPossede<TXiZone>();
  Possede<TXiOptionEssai> OptionsTable = CreerPossede<TXiOptionEssai>();
  Possede<TXiOrientationEleve> OrientationsEleves = CreerPossede<TXiOrientationEleve>(
      Eleves.get(), Etablissements.get(), OptionsTable.get(), Orientations.get(), Specialites.get(), Zones.get());
  Possede<TXiRelationSpecialiteOption> RelationsOption =
      CreerPossede<TXiRelationSpecialiteOption>(OptionsTable.get(), Specialites.get());
  Cardinal Alice = 0, Bruno = 0;
};

using GO = TypeGenreOrientation;
using AVO = Type_AvisOrientation::TypeAvisOrientation;

TEST_F(OrientationsElevesTest, CleUniqueEtReferences) {
  const TypeOrientationEleve neuf = OrientationsEleves->NouvelArticle();
  EXPECT_EQ(
      neuf.NumeroOrientation + neuf.NumeroSpecialite + neuf.NumeroEtablissement + neuf.NumeroOption + neuf.NumeroZone,
      0u);
  EXPECT_EQ(neuf.AvisConseil, AVO::AVO_Aucun);
  const Cardinal t2Rang1 = Voeu(Alice, GO::CO_DemandeFamilleT2, 1);
  EXPECT_THROW(Voeu(Alice, GO::CO_DemandeFamilleT2, 1), EExceptionCreationImpossible);
  const Cardinal t2Rang2 = Voeu(Alice, GO::CO_DemandeFamilleT2, 2, Pro);
  const Cardinal avis = Voeu(Alice, GO::CO_AvisConseil, 1, Pro);
  const Cardinal bruno = Voeu(Bruno, GO::CO_DemandeFamilleT2, 1, Pro);
  EXPECT_THROW(Voeu(0, GO::CO_DemandeFamilleT2, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Voeu(Alice, GO::CO_DemandeFamilleT3, 1, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(OrientationsEleves->ChercherParEleveGenreOrientationOrdre(Alice, GO::CO_DemandeFamilleT2, 2), t2Rang2);
  EXPECT_EQ(OrientationsEleves->ChercherParEleveGenreOrientationOrdre(Alice, GO::CO_DemandeFamilleT3, 1), 0u);
  EXPECT_EQ(OrientationsEleves->ListeParEleve(Alice), (V{t2Rang1, t2Rang2, avis}));
  EXPECT_EQ(OrientationsEleves->ListeParOrientation(Pro), (V{t2Rang2, avis, bruno}));
  EXPECT_EQ(OrientationsEleves->ListeParOrientation(Generale), V{});
  EXPECT_THROW(Orientations->Supprimer(Pro), EExceptionReferencementArticleSurSuppression);
}

TEST_F(OrientationsElevesTest, Textes) {
  const Cardinal cuisine = Specialite(Pro, u"Cuisine");
  const Cardinal aEtC = Options(u"A", u"", u"C");
  const Cardinal premier = Voeu(Alice, GO::CO_DemandeFamilleT2, 1, Pro, cuisine, aEtC);
  EXPECT_EQ(OrientationsEleves->LibelleOrientation(premier), u"2nde professionnelle");
  EXPECT_EQ(OrientationsEleves->LibelleSpecialite(premier), u"Cuisine");
  EXPECT_EQ(OrientationsEleves->LibelleOptions(premier), u"A  C");
  EXPECT_EQ(OrientationsEleves->LibelleSpecialiteParOrientationEleve(Pro, Alice), u"Cuisine");
  EXPECT_EQ(OrientationsEleves->LibelleOptionsParOrientationEleve(Pro, Alice), u"A  C");
  EXPECT_EQ(OrientationsEleves->LibelleSpecialiteParOrientationEleve(Pro, Bruno), u"");
  // A later record of the orientation without speciality decides.
  const Cardinal second = Voeu(Alice, GO::CO_DecisionConseil, 1, Pro);
  EXPECT_EQ(OrientationsEleves->LibelleSpecialiteParOrientationEleve(Pro, Alice), u"");
  EXPECT_EQ(OrientationsEleves->LibelleOptionsParOrientationEleve(Pro, Alice), u"");
  EXPECT_EQ(OrientationsEleves->LibelleOrientation(99) + OrientationsEleves->LibelleSpecialite(second) +
                OrientationsEleves->LibelleOptions(second),
            u"");

  EXPECT_EQ(OrientationsEleves->LibelleAvisConseil(premier, true), u"Avis non rempli");
  EXPECT_EQ(OrientationsEleves->LibelleAvisConseil(premier, false), u"");
  EXPECT_EQ(OrientationsEleves->LibelleAvisConseil(99, true), u"");
  EXPECT_EQ(OrientationsEleves->LibelleAvisConseil(99, false), u"");
  TypeOrientationEleve o;
  OrientationsEleves->Lire(second, o);
  const std::tuple<AVO, StringView, StringView> avis[] = {{AVO::AVO_Favorable, u"Avis favorable", u"Fav"},
                                                          {AVO::AVO_Reserve, u"Avis réservé", u"Rés"},
                                                          {AVO::AVO_Defavorable, u"Avis défavorable", u"Déf"},
                                                          {AVO::AVO_TresFavorable, u"Avis très favorable", u"t.fav"}};
  for (const auto& [valeur, long_, court] : avis) {
    o.AvisConseil = valeur;
    OrientationsEleves->Modifier(second, o);
    EXPECT_EQ(OrientationsEleves->LibelleAvisConseil(second, true), long_);
    EXPECT_EQ(OrientationsEleves->LibelleAvisConseil(second, false), court);
  }
}

TEST_F(OrientationsElevesTest, SpecialitesEtOptions) {
  const Cardinal cuisine = Specialite(Pro, u"Cuisine"), service = Specialite(Pro, u"Service");
  const Cardinal o1 = Options(u"LV2", u"", u""), o2 = Options(u"Latin", u"", u"");
  TypeRelationSpecialiteOption r = RelationsOption->NouvelArticle();
  r.NumeroSpecialite = cuisine;
  r.NumeroOption = o2;
  const Cardinal cuisineO2 = RelationsOption->Creer(r);
  EXPECT_THROW(RelationsOption->Creer(r), EExceptionCreationImpossible);
  r.NumeroOption = o1;
  const Cardinal cuisineO1 = RelationsOption->Creer(r);
  r.NumeroSpecialite = service;
  const Cardinal serviceO1 = RelationsOption->Creer(r);
  r.NumeroOption = 0;
  EXPECT_THROW(RelationsOption->Creer(r), EExceptionReferencementInvalide);
  EXPECT_EQ(RelationsOption->ChercherParSpecialiteOption(cuisine, o1), cuisineO1);
  EXPECT_EQ(RelationsOption->ChercherParSpecialiteOption(service, o2), 0u);
  EXPECT_EQ(RelationsOption->ListeParSpecialite(cuisine), (V{cuisineO1, cuisineO2}));
  EXPECT_EQ(RelationsOption->ListeParOption(o1), (V{cuisineO1, serviceO1}));
  EXPECT_THROW(OptionsTable->Supprimer(o1), EExceptionReferencementArticleSurSuppression);
}

}  // namespace OrientationsTest
}  // namespace ql
