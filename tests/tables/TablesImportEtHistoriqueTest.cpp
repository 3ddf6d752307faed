// The national-import tables, the history of pupils and classes, earlier years and teachers'
// grade files, correspondences, the base's log, import reports, teachers' activities, options of
// establishments and inspectors' disciplines, over real neighbour tables.
#include <gtest/gtest.h>

#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/tables/TableKel_AHE.h"
#include "tables/tables/TableKel_AlternanceGEP.h"
#include "tables/tables/TableKel_AnneePrecedente.h"
#include "tables/tables/TableKel_BasesProfesseurs.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_ConstanteGEP.h"
#include "tables/tables/TableKel_Correspondance.h"
#include "tables/tables/TableKel_CorrespondanceENT.h"
#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_EleveHistorique.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_Historique.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/tables/TableKel_MatiereGEP.h"
#include "tables/tables/TableKel_ModaliteGEP.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_RelationDivisionMEFGEP.h"
#include "tables/tables/TableKel_RelationEleveGEPResponsableGEP.h"
#include "tables/tables/TableKel_RelationGroupeDivisionGEP.h"
#include "tables/tables/TableKel_RelationGroupeEleveGEP.h"
#include "tables/tables/TableKel_RelationInspecteurDiscipline.h"
#include "tables/tables/TableKel_RelationMatiereEleveGEP.h"
#include "tables/tables/TableKel_RelationMatiereMEFGEP.h"
#include "tables/tables/TableKel_RelationMatiereMatiereGEP.h"
#include "tables/tables/TableKel_RelationOptionEtablissement.h"
#include "tables/tables/TableKel_RelationProfAHE.h"
#include "tables/tables/TableKel_RelationProfesseurProfesseurGEP.h"
#include "tables/tables/TableKel_ResponsableGEP.h"
#include "tables/tables/TableKel_ServiceGEP.h"
#include "tables/tables/TableKel_Situation.h"
#include "tables/types/I_InformationApplicationVD.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace TablesImportEtHistoriqueTest {

// A record of table X from its defaults, changed by AModifier, created with the checks.
template <typename X, typename F>
Cardinal Creer(X& ATable, F&& AModifier) {
  auto contenu = ATable.NouvelArticle();
  AModifier(contenu);
  return ATable.Creer(contenu);
}

class TablesImportTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  TablesImportTest() {
    Associations->Declarer(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, DivisionsGEP.get());
    Associations->Declarer(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, GroupesGEP.get());
    Associations->Declarer(TypeGenreRelationRessourceGEP::tgr_ClassePartie, DivisionsGEP.get());
    Associations->Declarer(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, GroupesGEP.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             MatieresGEP.get(), ServicesGEP.get(), GroupesDivisions.get(), DivisionsMEF.get(), MatieresMEF.get(),
             MatieresMatieres.get(), ResponsablesGEP.get(), ElevesResponsables.get(), MatieresEleves.get(),
             GroupesEleves.get(), ProfsProfsGEP.get(), Alternances.get(), Constantes.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    Secondaire = Creer(*EtablissementsBase, [](auto& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
    Principal = Creer(*EtablissementsBase, [](auto& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    D1 = Creer(*DivisionsGEP, [](auto& d) { d.Nom = u"2NDE1"; });
    D2 = Creer(*DivisionsGEP, [](auto& d) { d.Nom = u"2NDE2"; });
    G1 = Creer(*GroupesGEP, [](auto& g) { g.Nom = u"LV1"; });
    Modalite = Creer(*ModalitesGEP, [](auto& m) { m.Code = u"CG"; });
    MEF1 = Creer(*MEFGEP, [](auto& m) { m.Code = u"2001"; });
    MathsGEP = MatiereGEP(u"MATHS", u"0613");
  }
  Cardinal MatiereGEP(const String& ACode, const String& AMatricule, Cardinal AEtablissement = 0) {
    return Creer(*MatieresGEP, [&](TypeMatiereGEP& m) {
      m.Code = ACode;
      m.Matricule = AMatricule;
      if (AEtablissement) m.NumeroEtablissementBase = AEtablissement;
    });
  }
  TypeServiceGEP Service(Cardinal AGroupe, bool AEstGroupe) {
    TypeServiceGEP s = ServicesGEP->NouvelArticle();
    s.NumeroEtablissement = Principal;
    s.NumeroMatiere = MathsGEP;
    s.NumeroModalite = Modalite;
    s.NumeroGroupe = AGroupe;
    TableKel_ServiceGEP::ServiceGEPAffecterEstGroupe(s, AEstGroupe);
    return s;
  }

  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiGroupeGEP> GroupesGEP = CreerPossede<TXiGroupeGEP>(Contrats.get(), EtablissementsBase.get());
  Possede<TXiModaliteGEP> ModalitesGEP = CreerPossede<TXiModaliteGEP>();
  Possede<TXiMEFStat4GEP> MEFStat4 = CreerPossede<TXiMEFStat4GEP>();
  Possede<TXiMEFGEP> MEFGEP = CreerPossede<TXiMEFGEP>(MEFStat4.get());
  Possede<TXiEleveGEP> ElevesGEP = CreerPossede<TXiEleveGEP>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiProfession> Professions = CreerPossede<TXiProfession>();
  Possede<TXiSituation> Situations = CreerPossede<TXiSituation>();
  Possede<TXiLienParente> LiensParente = CreerPossede<TXiLienParente>();
  Possede<TXiMatiereGEP> MatieresGEP = CreerPossede<TXiMatiereGEP>(EtablissementsBase.get());
  Possede<TXiServiceGEP> ServicesGEP =
      CreerPossede<TXiServiceGEP>(DisciplinesGEP.get(), EtablissementsBase.get(), GroupesGEP.get(), MatieresGEP.get(),
                                  ModalitesGEP.get(), ProfesseursGEP.get());
  Possede<TXiRelationGroupeDivisionGEP> GroupesDivisions =
      CreerPossede<TXiRelationGroupeDivisionGEP>(DivisionsGEP.get(), GroupesGEP.get());
  Possede<TXiRelationDivisionMEFGEP> DivisionsMEF =
      CreerPossede<TXiRelationDivisionMEFGEP>(DivisionsGEP.get(), MEFGEP.get());
  Possede<TXiRelationMatiereMEFGEP> MatieresMEF =
      CreerPossede<TXiRelationMatiereMEFGEP>(MatieresGEP.get(), MEFGEP.get());
  Possede<TXiRelationMatiereMatiereGEP> MatieresMatieres =
      CreerPossede<TXiRelationMatiereMatiereGEP>(Matieres.get(), MatieresGEP.get());
  Possede<TXiResponsableGEP> ResponsablesGEP =
      CreerPossede<TXiResponsableGEP>(Civilites.get(), Pays.get(), Professions.get(), Situations.get());
  Possede<TXiRelationEleveGEPResponsableGEP> ElevesResponsables =
      CreerPossede<TXiRelationEleveGEPResponsableGEP>(ElevesGEP.get(), LiensParente.get(), ResponsablesGEP.get());
  Possede<TXiRelationMatiereEleveGEP> MatieresEleves =
      CreerPossede<TXiRelationMatiereEleveGEP>(ElevesGEP.get(), MatieresGEP.get());
  Possede<TXiRelationGroupeEleveGEP> GroupesEleves =
      CreerPossede<TXiRelationGroupeEleveGEP>(ElevesGEP.get(), GroupesGEP.get());
  Possede<TXiRelationProfesseurProfesseurGEP> ProfsProfsGEP =
      CreerPossede<TXiRelationProfesseurProfesseurGEP>(Professeurs.get(), ProfesseursGEP.get());
  Possede<TXiAlternanceGEP> Alternances = CreerPossede<TXiAlternanceGEP>();
  Possede<TXiConstanteGEP> Constantes = CreerPossede<TXiConstanteGEP>();
  Cardinal Secondaire = 0, Principal = 0, D1 = 0, D2 = 0, G1 = 0, Modalite = 0, MEF1 = 0, MathsGEP = 0;
};

TEST_F(TablesImportTest, MatieresImporteesParEtablissement) {
  EXPECT_EQ(MatieresGEP->NouvelArticle().NumeroEtablissementBase, Principal);
  EXPECT_THROW(MatiereGEP(u"maths", u"9999"), EExceptionCreationImpossible);  // same code, same establishment
  EXPECT_THROW(MatiereGEP(u"PHYS", u"0613"), EExceptionCreationImpossible);   // same number
  const Cardinal ailleurs = MatiereGEP(u"MATHS", u"0613", Secondaire);
  EXPECT_EQ(MatieresGEP->ChercherParEtablissementBaseCode(Secondaire, u"MATHS"), ailleurs);
  EXPECT_EQ(MatieresGEP->ChercherParEtablissementBaseMatricule(Principal, u"0613"), MathsGEP);
  EXPECT_EQ(MatieresGEP->ChercherParEtablissementBaseCode(Principal, u"PHYS"), 0u);
  EXPECT_THROW(MatiereGEP(u"PHYS", u"0700", 99), EExceptionReferencementInvalide);
}

TEST_F(TablesImportTest, ServicesImportesEtLeursGroupes) {
  TypeServiceGEP s = Service(D1, false);
  EXPECT_FALSE(TableKel_ServiceGEP::ServiceGEPEstGroupe(s));
  s.Matricule = u"S1";
  const Cardinal surDivision = ServicesGEP->Creer(s);
  s.Matricule = u"S2";
  s.ModaliteDElection = TypeModaliteDElection::Facultative;  // differs only by its election mode
  const Cardinal facultatif = ServicesGEP->Creer(s);
  s.Matricule = u"S3";
  EXPECT_THROW(ServicesGEP->Creer(s), EExceptionCreationImpossible);
  s.ModaliteDElection = TypeModaliteDElection::Normale;
  s.Matricule = u"S1";  // the same number in the establishment
  EXPECT_THROW(ServicesGEP->Creer(s), EExceptionCreationImpossible);
  s = Service(G1, true);
  s.Matricule = u"S4";
  const Cardinal surGroupe = ServicesGEP->Creer(s);
  EXPECT_EQ(ServicesGEP->ListeParDivisionGEP(D1), (std::vector<Cardinal>{surDivision, facultatif}));
  EXPECT_EQ(ServicesGEP->ListeParGroupeGEP(G1), std::vector<Cardinal>{surGroupe});
  ASSERT_EQ(G1, D1);  // the group service bears D1's number, and is not listed as the division's
  EXPECT_TRUE(ServicesGEP->ListeParGroupeGEP(D2).empty());
  EXPECT_EQ(ServicesGEP->ListeParMatiere(MathsGEP).size(), 3u);
  EXPECT_EQ(ServicesGEP->ListeParModalite(Modalite).size(), 3u);
  // The first service (index order) has no discipline: 0, although a later one has one.
  EXPECT_EQ(ServicesGEP->ArticlesParMatiere(MathsGEP), 0u);
  const Cardinal discipline = Creer(*DisciplinesGEP, [](auto& d) { d.Nom = u"L1300"; });
  s = ServicesGEP->GetArticleExistant(surGroupe)->Contenu;
  s.NumeroDiscipline = discipline;
  ASSERT_TRUE(ServicesGEP->Modifier(surGroupe, s));
  EXPECT_EQ(ServicesGEP->ArticlesParMatiere(MathsGEP), 0u);
  // Turning the division number into a group number points to the groups, where 2 is no group.
  s = ServicesGEP->GetArticleExistant(facultatif)->Contenu;
  s.NumeroGroupe = D2;
  TableKel_ServiceGEP::ServiceGEPAffecterEstGroupe(s, true);
  EXPECT_THROW(ServicesGEP->Modifier(facultatif, s), EExceptionReferencementInvalide);
  s = Service(0, false);
  EXPECT_THROW(ServicesGEP->Creer(s), EExceptionReferencementInvalide);
  EXPECT_THROW(GroupesGEP->Supprimer(G1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesImportTest, DivisionsGroupesEtMEF) {
  auto lien = [&](TypeGenreRelationRessourceGEP AGenre, Cardinal AGroupe, Cardinal ADivision) {
    TypeRelationGroupeDivisionGEP r{0, AGenre, AGroupe, ADivision};
    return GroupesDivisions->Creer(r);
  };
  const Cardinal partie = lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, D2, D1);
  // A group whose number equals D2: never a division of which D2 is a part.
  const Cardinal composante = lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, G1, D1);
  ASSERT_EQ(G1, D2 - 1);
  const Cardinal g2 = Creer(*GroupesGEP, [](auto& g) { g.Nom = u"LV2"; });
  ASSERT_EQ(g2, D2);
  lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, g2, D1);
  EXPECT_EQ(GroupesDivisions->SelectionParGenreRelationRessourceGEPGroupe(D2), std::vector<Cardinal>{D1});
  EXPECT_EQ(GroupesDivisions->ListeParGenreRelationRessourceGEPGroupe(
                G1, TypeGenreRelationRessourceGEP::tgr_GroupeComposante),
            std::vector<Cardinal>{composante});
  EXPECT_EQ(GroupesDivisions->ListeParDivision(D1).size(), 3u);
  EXPECT_THROW(lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, D2, D1), EExceptionCreationImpossible);
  EXPECT_THROW(lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, 99, D1), EExceptionReferencementInvalide);
  EXPECT_NE(partie, 0u);
  TypeRelationDivisionMEFGEP dm{0, D1, MEF1};
  const Cardinal d1m = DivisionsMEF->Creer(dm);
  EXPECT_EQ(DivisionsMEF->ListeParMEF(MEF1), std::vector<Cardinal>{d1m});
  EXPECT_EQ(DivisionsMEF->ListeParDivision(D2), std::vector<Cardinal>{});
  TypeRelationMatiereMEFGEP mm{};
  mm.NumeroMatiereGEP = MathsGEP;
  mm.NumeroMEFGEP = MEF1;
  const Cardinal obligatoire = MatieresMEF->Creer(mm);
  mm.ModaliteDElection = TypeModaliteDElection::Facultative;
  const Cardinal facultative = MatieresMEF->Creer(mm);
  EXPECT_THROW(MatieresMEF->Creer(mm), EExceptionCreationImpossible);
  EXPECT_EQ(MatieresMEF->ListeParMatiereGEP(MathsGEP), (std::vector<Cardinal>{obligatoire, facultative}));
  EXPECT_EQ(MatieresMEF->ListeParMEFGEP(MEF1).size(), 2u);
}

TEST_F(TablesImportTest, LiensAuxMatieresEtProfesseursDeLaBase) {
  TypeMatiere m = Matieres->NouvelArticle();
  m.Libelle = u"Mathématiques";
  const Cardinal maths = Matieres->Creer(m);
  const Cardinal ailleurs = MatiereGEP(u"MATHS", u"0613", Secondaire);
  TypeRelationMatiereMatiereGEP lien{0, maths, ailleurs, u"MATHS", u"0613"};
  const Cardinal lienAilleurs = MatieresMatieres->Creer(lien);
  lien = {0, maths, MathsGEP, u"MATHS", u"0613"};
  const Cardinal lienIci = MatieresMatieres->Creer(lien);
  EXPECT_EQ(MatieresMatieres->MatiereGEPDeMatiere(maths, Principal), MathsGEP);
  EXPECT_EQ(MatieresMatieres->MatiereGEPDeMatiere(maths, 99), 0u);
  // A link cut from the imported side keeps its code, stays listed and is skipped.
  lien = MatieresMatieres->GetArticleExistant(lienAilleurs)->Contenu;
  lien.NumeroMatiereGEP = 0;
  ASSERT_TRUE(MatieresMatieres->Modifier(lienAilleurs, lien));
  EXPECT_EQ(MatieresMatieres->ListeParMatiere(maths), (std::vector<Cardinal>{lienAilleurs, lienIci}));
  EXPECT_EQ(MatieresMatieres->ListeMatieresGEPDeMatiere(maths), (std::vector<Cardinal>{0, MathsGEP}));
  EXPECT_EQ(MatieresMatieres->GetArticleExistant(lienAilleurs)->Contenu.CodeMatiereGEP, u"MATHS");
  EXPECT_EQ(MatieresMatieres->MatiereGEPDeMatiere(maths, Secondaire), 0u);
  // Teachers.
  TypeProfesseur p = Professeurs->NouvelArticle();
  p.Nom = u"Durand";
  const Cardinal durand = Professeurs->Creer(p);
  const Cardinal profGEP = Creer(*ProfesseursGEP, [](auto& g) { g.NumeroIndividu = u"12345"; });
  TypeRelationProfesseurProfesseurGEP pp{0, durand, profGEP, u"12345"};
  const Cardinal lienProf = ProfsProfsGEP->Creer(pp);
  EXPECT_THROW(ProfsProfsGEP->Creer(pp), EExceptionCreationImpossible);
  pp = ProfsProfsGEP->GetArticleExistant(lienProf)->Contenu;
  pp.NumeroProfesseurGEP = 0;
  ASSERT_TRUE(ProfsProfsGEP->Modifier(lienProf, pp));
  EXPECT_EQ(ProfsProfsGEP->ListeParProfesseur(durand), std::vector<Cardinal>{lienProf});
  EXPECT_EQ(ProfsProfsGEP->ListeParProfesseurGEP(0), std::vector<Cardinal>{lienProf});
  EXPECT_EQ(ProfsProfsGEP->GetArticleExistant(lienProf)->Contenu.NumeroIndividuGEP, u"12345");
}

TEST_F(TablesImportTest, ResponsablesElevesEtConstantes) {
  EXPECT_EQ(ResponsablesGEP->NouvelArticle().IdPrv, 4294967295u);
  const Cardinal mme = Creer(*Civilites, [](auto& c) { c.Nom = u"Mme"; });
  auto responsable = [&](Cardinal ACivilite) {
    return Creer(*ResponsablesGEP, [&](TypeResponsableGEP& r) {
      r.Nom = u"MARTIN";
      r.Prenoms = u"Claire";
      r.Adresse1 = u"3 rue des Lilas";
      r.NumeroCivilite = ACivilite;
    });
  };
  const Cardinal sans = responsable(0);
  const Cardinal avec = responsable(mme);  // another civility: another guardian
  EXPECT_THROW(responsable(mme), EExceptionCreationImpossible);
  EXPECT_EQ(ResponsablesGEP->ListeParCivilite(mme), std::vector<Cardinal>{avec});
  EXPECT_EQ(ResponsablesGEP->ListeParCivilite(0), std::vector<Cardinal>{sans});
  // No identifier in these two tables.
  EXPECT_EQ(ResponsablesGEP->IndexIdent(), nullptr);
  EXPECT_EQ(ResponsablesGEP->NumeroDepuisIdent(1), 0u);
  TypeEleveGEP e{};  // the pupils' defaults read tables this test does not build
  e.Nom = u"MARTIN";
  const Cardinal eleve = ElevesGEP->AjouterArticle(e);
  TypeRelationEleveGEPResponsableGEP er{eleve, avec, 0, 1};
  const Cardinal lien = ElevesResponsables->Creer(er);
  EXPECT_THROW(ElevesResponsables->Creer(er), EExceptionCreationImpossible);
  EXPECT_EQ(ElevesResponsables->ListeParEleveGEP(eleve), std::vector<Cardinal>{lien});
  EXPECT_EQ(ElevesResponsables->ListeParResponsableGEP(avec), std::vector<Cardinal>{lien});
  EXPECT_EQ(ElevesResponsables->NumeroDepuisIdent(1), 0u);
  // The same subject twice under two ranks, listed in rank order.
  TypeRelationMatiereEleveGEP me{0, 2, eleve, MathsGEP, TypeModaliteDElection::Obligatoire};
  const Cardinal rang2 = MatieresEleves->Creer(me);
  me.Rang = 1;
  const Cardinal rang1 = MatieresEleves->Creer(me);
  EXPECT_THROW(MatieresEleves->Creer(me), EExceptionCreationImpossible);
  EXPECT_EQ(MatieresEleves->ListeParEleveGEP(eleve), (std::vector<Cardinal>{rang1, rang2}));
  me = {0, 3, 0, MathsGEP, {}};
  EXPECT_THROW(MatieresEleves->Creer(me), EExceptionReferencementInvalide);
  TypeRelationGroupeEleveGEP ge{0, eleve, G1};
  const Cardinal dansG1 = GroupesEleves->Creer(ge);
  EXPECT_THROW(GroupesEleves->Creer(ge), EExceptionCreationImpossible);
  EXPECT_EQ(GroupesEleves->ListeParGroupeGEP(G1), std::vector<Cardinal>{dansG1});
  // Alternations by code; the constants as one block of 25 sequences.
  TypeAlternanceGEP a{0, u"S1", 1, u"A", u"Sem. A", u"Semaine A"};
  Alternances->Creer(a);
  EXPECT_THROW(Alternances->Creer(a), EExceptionCreationImpossible);
  TypeConstanteGEP c{};
  c.NombreSemainesAnnuelles = 36;
  c.SequenceEtDuree[24] = {1020, 55};
  const Cardinal constante = Constantes->Creer(c);
  EXPECT_EQ(Constantes->GetArticleExistant(constante)->Contenu.SequenceEtDuree[24].Duree, 55u);
}

// --- History ----------------------------------------------------------------------------------

class TablesHistoriqueTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  TablesHistoriqueTest() {
    Associations->Declarer(TypeGenreEleveHistorique::EH_EleveHistorique, ElevesHistorique.get());
    Associations->Declarer(TypeGenreClasseHistorique::CH_Classe, Classes.get());
    Associations->Declarer(TypeGenreClasseHistorique::CH_ClasseHistorique, ClassesHistorique.get());
    Associations->Declarer(TypeGenreProfesseurHistorique::PH_Professeur, Professeurs.get());
    Associations->Declarer(TypeGenreProfesseurHistorique::PH_ProfesseurHistorique, ProfesseursHistorique.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Historique.get(), ClassesHistorique.get(), Bases.get(), Correspondances.get(), ProfsAHE.get(),
             Options.get(), InspecteursDisciplines.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    TypeNiveau n = Niveaux->NouvelArticle();
    n.Libelle = u"6EME";
    Sixieme = Niveaux->Creer(n);
    Dupont = Creer(*ElevesHistorique, [](auto& e) {
      e.Nom = u"DUPONT";
      e.Prenom = u"Léa";
    });
    ClasseH = Creer(*ClassesHistorique, [&](auto& c) {
      c.Nom = u"6ème A";
      c.NumeroNiveau = Sixieme;
    });
  }
  Cardinal Ligne(Cardinal AAnnee, Cardinal AEleve, Cardinal AClasse, bool AEstPere, Cardinal APere = 0,
                 Cardinal AMatiere = 0) {
    return Creer(*Historique, [&](TypeHistorique& h) {
      h.Annee = AAnnee;
      h.NumeroNiveau = Sixieme;
      h.GenreEleveHistorique = TypeGenreEleveHistorique::EH_EleveHistorique;
      h.NumeroEleve = AEleve;
      h.GenreClasseHistorique = TypeGenreClasseHistorique::CH_ClasseHistorique;
      h.NumeroClasse = AClasse;
      h.EstPere = AEstPere;
      h.IdentHistoriquePere = APere;
      h.NumeroMatiere = AMatiere;
    });
  }

  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiEleveHistorique> ElevesHistorique = CreerPossede<TXiEleveHistorique>();
  Possede<TXiClasseHistorique> ClassesHistorique = CreerPossede<TXiClasseHistorique>(Niveaux.get());
  Possede<TXiProfesseurHistorique> ProfesseursHistorique = CreerPossede<TXiProfesseurHistorique>(Civilites.get());
  Possede<TXiHistorique> Historique = CreerPossede<TXiHistorique>(
      Classes.get(), ClassesHistorique.get(), nullptr, ElevesHistorique.get(), Etablissements.get(), Matieres.get(),
      Metas.get(), Niveaux.get(), Professeurs.get(), ProfesseursHistorique.get());
  Possede<TXiAnneePrecedente> Annees = CreerPossede<TXiAnneePrecedente>();
  Possede<TXiBasesProfesseurs> Bases = CreerPossede<TXiBasesProfesseurs>(Professeurs.get());
  Possede<TXiCorrespondance> Correspondances =
      CreerPossede<TXiCorrespondance>(Classes.get(), nullptr, Matieres.get(), Professeurs.get());
  Possede<TXiCorrespondanceENT> CorrespondancesENT = CreerPossede<TXiCorrespondanceENT>();
  Possede<TXiAHE> AHE = CreerPossede<TXiAHE>();
  Possede<TXiRelationProfAHE> ProfsAHE = CreerPossede<TXiRelationProfAHE>(AHE.get(), Professeurs.get());
  Possede<TXiRelationOptionEtablissement> Options =
      CreerPossede<TXiRelationOptionEtablissement>(Etablissements.get(), nullptr);
  Possede<TXiRelationInspecteurDiscipline> InspecteursDisciplines =
      CreerPossede<TXiRelationInspecteurDiscipline>(Disciplines.get(), Inspecteurs.get());
  Cardinal Sixieme = 0, Dupont = 0, ClasseH = 0;
};

TEST_F(TablesHistoriqueTest, LignesEtSelections) {
  const Cardinal p2020 = Ligne(2020, Dupont, ClasseH, true);
  const Cardinal p2022 = Ligne(2022, Dupont, ClasseH, true);
  const Cardinal p2021 = Ligne(2021, Dupont, ClasseH, true);
  const Cardinal ident2021 = Historique->IdentDepuisNumero(p2021);
  TypeMatiere m = Matieres->NouvelArticle();
  m.Libelle = u"Mathématiques";
  const Cardinal maths = Matieres->Creer(m);
  m.Libelle = u"Français";
  const Cardinal francais = Matieres->Creer(m);
  const Cardinal f1 = Ligne(2021, Dupont, ClasseH, false, ident2021, maths);
  const Cardinal f2 = Ligne(2021, Dupont, ClasseH, false, ident2021, francais);
  EXPECT_THROW(Ligne(2020, Dupont, ClasseH, false), EExceptionCreationImpossible);  // the key of p2020
  EXPECT_THROW(Ligne(2023, 0, ClasseH, true), EExceptionReferencementInvalide);     // a pupil is required
  EXPECT_THROW(Ligne(2023, 99, ClasseH, true), EExceptionReferencementInvalide);
  EXPECT_THROW(Ligne(2023, Dupont, ClasseH, false, 999), EExceptionReferencementInvalide);  // no such father
  const Cardinal sansClasse = Ligne(2019, Dupont, 0, true);
  using GE = TypeGenreEleveHistorique;
  using GC = TypeGenreClasseHistorique;
  constexpr Cardinal toutes = TXiHistorique::ToutesAnnees;
  EXPECT_EQ(Historique->ListeParGenreEleveHistoriqueEleve(Dupont, GE::EH_EleveHistorique),
            (std::vector<Cardinal>{p2022, p2021, f1, f2, p2020, sansClasse}));  // newest first
  EXPECT_EQ(Historique->ListeParGenreClasseHistoriqueClasse(ClasseH, GC::CH_ClasseHistorique),
            (std::vector<Cardinal>{p2020, p2021, f1, f2, p2022}));  // oldest first
  EXPECT_TRUE(Historique->ListeParGenreClasseHistoriqueClasse(ClasseH, GC::CH_Classe).empty());
  // Every year, newest first; a given year; fathers only leave the children out.
  EXPECT_EQ(Historique->SelectionParGenreEleveHistoriqueEleveAnnee(GE::EH_EleveHistorique, Dupont, toutes, false),
            (std::vector<Cardinal>{p2022, p2021, p2020, sansClasse}));
  EXPECT_EQ(Historique->SelectionParGenreEleveHistoriqueEleveAnnee(GE::EH_EleveHistorique, Dupont, 2021, true),
            (std::vector<Cardinal>{p2021, f1, f2}));
  EXPECT_EQ(Historique->SelectionParGenreClasseHistoriqueClasseAnnee(GC::CH_ClasseHistorique, ClasseH, toutes, false),
            (std::vector<Cardinal>{p2020, p2021, p2022}));
  EXPECT_EQ(Historique->SelectionParAnnee(2021, false), std::vector<Cardinal>{p2021});
  EXPECT_EQ(Historique->SelectionParAnnee(toutes, false), (std::vector<Cardinal>{sansClasse, p2020, p2021, p2022}));
  EXPECT_EQ(Historique->SelectionParAnneeNiveau(Sixieme, 2021, true).size(), 3u);
  EXPECT_EQ(Historique->SelectionParAnneeNiveau(Sixieme, toutes, false).size(), 4u);
  EXPECT_EQ(Historique->SelectionParHistoriquePereEstPere(p2021), (std::vector<Cardinal>{f1, f2}));
  EXPECT_TRUE(Historique->SelectionParHistoriquePereEstPere(p2020).empty());
  EXPECT_THROW(Historique->SelectionParHistoriquePereEstPere(99), EExceptionArticleInexistant);
  EXPECT_EQ(Historique->EnsembleAnneesDeClasse(GC::CH_ClasseHistorique, ClasseH),
            (std::vector<Cardinal>{2020, 2021, 2022}));
  EXPECT_EQ(Historique->ListeParAnneeNiveauEleveMetaMatiereMatiere(2021, Sixieme, Dupont, 0, maths),
            std::vector<Cardinal>{f1});
  EXPECT_EQ(Historique->ListeParMatiere(francais), std::vector<Cardinal>{f2});
  EXPECT_EQ(Historique->ListeParNiveau(Sixieme).size(), 6u);
  EXPECT_EQ(
      Historique
          ->ChercherParAnneeNiveauGenreEleveHistoriqueEleveMetaMatiereMatiereGenreProfesseurHistoriqueProfesseurGenreClasseHistoriqueClasse(
              2022, Sixieme, GE::EH_EleveHistorique, Dupont, 0, 0, TypeGenreProfesseurHistorique::PH_Professeur, 0,
              GC::CH_ClasseHistorique, ClasseH),
      p2022);
  // Teachers of the base or kept for the history, as the line's kind says.
  TypeProfesseurHistorique ph{0, u"MOREAU", u"Paul", 0};
  const Cardinal moreau = ProfesseursHistorique->Creer(ph);
  auto ligneProf = [&](TypeGenreProfesseurHistorique AGenre, Cardinal AProf) {
    return Creer(*Historique, [&](TypeHistorique& h) {
      h.Annee = 2018;
      h.GenreEleveHistorique = GE::EH_EleveHistorique;
      h.NumeroEleve = Dupont;
      h.GenreProfesseurHistorique = AGenre;
      h.NumeroProfesseur = AProf;
    });
  };
  const Cardinal avecMoreau = ligneProf(TypeGenreProfesseurHistorique::PH_ProfesseurHistorique, moreau);
  EXPECT_THROW(ligneProf(TypeGenreProfesseurHistorique::PH_Professeur, moreau), EExceptionReferencementInvalide);
  EXPECT_EQ(Historique->ListeParGenreProfesseurHistoriqueProfesseur(
                moreau, TypeGenreProfesseurHistorique::PH_ProfesseurHistorique),
            std::vector<Cardinal>{avecMoreau});
  EXPECT_THROW(ProfesseursHistorique->Supprimer(moreau), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(ElevesHistorique->Supprimer(Dupont), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Historique->Supprimer(p2021), EExceptionReferencementArticleSurSuppression);  // its children
}

TEST_F(TablesHistoriqueTest, ElevesClassesAnneesEtFichiersDesProfesseurs) {
  const TDateTime naissance = EncodeDate(2012, 3, 4);
  TypeEleveHistorique e{0, u"DUPONT", u"Léa", naissance, u""};
  const Cardinal nee = ElevesHistorique->Creer(e);  // differs from Dupont by the date only
  e = {0, u"dupont", u"Léa", naissance, u"123"};
  EXPECT_THROW(ElevesHistorique->Creer(e), EExceptionCreationImpossible);
  EXPECT_EQ(ElevesHistorique->ChercherParNomPrenomDateDeNaissance(u"DUPONT", u"Léa", naissance), nee);
  EXPECT_EQ(ElevesHistorique->ChercherParNomPrenomDateDeNaissance(u"DUPONT", u"Léa", TDateTime{}), Dupont);
  EXPECT_EQ(ElevesHistorique->ChercherParNomPrenomDateDeNaissance(u"DUPONT", u"Léa", EncodeDate(2012, 3, 5)), 0u);
  // Classes: exact and accent-tolerant searches.
  EXPECT_EQ(ClassesHistorique->ChercherParNom(u"6ème A"), ClasseH);
  EXPECT_EQ(ClassesHistorique->SelectionParNom(u"6EME A", false), 0u);
  EXPECT_EQ(ClassesHistorique->SelectionParNom(u"6EME A", true), ClasseH);
  EXPECT_EQ(ClassesHistorique->SelectionParNom(u"6EME B", true), 0u);
  EXPECT_THROW(Creer(*ClassesHistorique,
                     [&](auto& c) {
                       c.Nom = u"6ÈME A";
                       c.NumeroNiveau = Sixieme;
                     }),
               EExceptionCreationImpossible);
  EXPECT_THROW(Creer(*ClassesHistorique, [](auto& c) { c.Nom = u"5A"; }), EExceptionReferencementInvalide);
  EXPECT_EQ(ClassesHistorique->ListeParNiveau(Sixieme), std::vector<Cardinal>{ClasseH});
  // Earlier years by label.
  for (const char16_t* libelle : {u"2022-2023", u"2020-2021", u"2021-2022"})
    Creer(*Annees, [&](auto& a) { a.Libelle = libelle; });
  EXPECT_EQ(Annees->ListeOrdonnee(), (std::vector<Cardinal>{2, 3, 1}));
  EXPECT_THROW(Creer(*Annees, [](auto& a) { a.Libelle = u"2020-2021"; }), EExceptionCreationImpossible);
  // Teachers' grade files: one per teacher, generation and export date.
  TypeProfesseur p = Professeurs->NouvelArticle();
  p.Nom = u"Durand";
  const Cardinal durand = Professeurs->Creer(p);
  auto base = [&](Cardinal AGeneration, Integer AJourExport, Integer AJourImport) {
    return Creer(*Bases, [&](TypeBasesProfesseurs& b) {
      b.NumeroProfesseur = durand;
      b.NoGeneration = AGeneration;
      b.InfosRecuperees[TypeGenreImportExport::ExportBaseProfesseur].Date = EncodeDate(2026, 1, AJourExport);
      b.InfosRecuperees[TypeGenreImportExport::ImportBaseProfesseur].Date = EncodeDate(2026, 2, AJourImport);
    });
  };
  const Cardinal b1 = base(1, 5, 1);
  const Cardinal b2 = base(1, 6, 9);
  EXPECT_THROW(base(1, 5, 3), EExceptionCreationImpossible);
  EXPECT_EQ(Bases->ListeParProfesseur(durand), (std::vector<Cardinal>{b1, b2}));
  EXPECT_THROW(Creer(*Bases, [](auto&) {}), EExceptionReferencementInvalide);
}

TEST_F(TablesHistoriqueTest, CorrespondancesEtActivites) {
  Associations->Declarer(TypeCorrespondanceRessourceTym::MatiereTym, Matieres.get());
  Associations->Declarer(TypeCorrespondanceRessourceTym::ClasseTym, Classes.get());
  Correspondances->DeclarerReferences();  // again, now that the kinds are known
  TypeMatiere m = Matieres->NouvelArticle();
  m.Libelle = u"Maths";
  const Cardinal maths = Matieres->Creer(m);
  TypeClasse c = Classes->NouvelArticle();
  c.Nom = u"MATHS";
  const Cardinal classe = Classes->Creer(c);
  using G = TypeCorrespondanceRessourceTym;
  auto correspondance = [&](G AGenre, Cardinal AIdent) {
    TypeCorrespondance r{0, AIdent, u"MATHS", u"", AGenre};
    return Correspondances->Creer(r);
  };
  const Cardinal cm = correspondance(G::MatiereTym, Matieres->IdentDepuisNumero(maths));
  const Cardinal cc = correspondance(G::ClasseTym, Classes->IdentDepuisNumero(classe));  // same labels, other kind
  EXPECT_THROW(correspondance(G::MatiereTym, Matieres->IdentDepuisNumero(maths)), EExceptionCreationImpossible);
  EXPECT_THROW(correspondance(G::ClasseTym, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(correspondance(G::ClasseTym, 999), EExceptionReferencementInvalide);
  EXPECT_EQ(Correspondances->ListeParGenreVER(G::ClasseTym, Classes->IdentDepuisNumero(classe)),
            std::vector<Cardinal>{cc});
  EXPECT_NE(cm, 0u);
  // ENT correspondences: unique by kind, login and identifier.
  TypeCorrespondanceENT ent{};
  CrypterLogin(ent.IdentVERDANE, u"dupont");
  ent.IdentENT = u"X1";
  CorrespondancesENT->Creer(ent);
  EXPECT_THROW(CorrespondancesENT->Creer(ent), EExceptionCreationImpossible);
  ent.GenreRessource = TypeGenreRessourceCorrespondanceENT::GRCE_Eleve;
  EXPECT_NE(CorrespondancesENT->Creer(ent), 0u);
  // Activities outside teaching.
  const Cardinal a1 = Creer(*AHE, [](auto& a) {
    a.Code = u"A1";
    a.Libelle = u"Tutorat";
  });
  Creer(*AHE, [](auto& a) {
    a.Code = u"A1";
    a.Libelle = u"Chorale";
  });
  Creer(*AHE, [](auto& a) {
    a.Code = u"A2";
    a.Libelle = u"Tutorat";
  });
  EXPECT_THROW(Creer(*AHE,
                     [](auto& a) {
                       a.Code = u"A2";
                       a.Libelle = u"tutorat";
                     }),
               EExceptionCreationImpossible);
  TypeProfesseur p = Professeurs->NouvelArticle();
  const Cardinal profVide = Professeurs->Creer(p);
  Professeurs->SetNumeroProfesseurVide(profVide);
  p.Nom = u"Durand";
  const Cardinal durand = Professeurs->Creer(p);
  p.Nom = u"Martin";
  const Cardinal martin = Professeurs->Creer(p);
  auto activite = [&](Cardinal AProf, Double AHeures) {
    TypeRelationProfAHE r{0, a1, AProf, TypeDuree::CreerDepuisNombre(AHeures, 24)};
    return ProfsAHE->Creer(r);
  };
  const Cardinal dA1 = activite(durand, 1);
  const Cardinal mA1 = activite(martin, 2);
  EXPECT_THROW(activite(durand, 3), EExceptionCreationImpossible);
  EXPECT_EQ(ProfsAHE->ListeParAHE(a1), (std::vector<Cardinal>{dA1, mA1}));
  EXPECT_EQ(ProfsAHE->ListeParProfesseur(martin), std::vector<Cardinal>{mA1});
  EXPECT_NE(activite(profVide, 1), 0u);  // before the base is loaded
  ProfsAHE->Vider();
  ProfsAHE->ApresChargement();
  EXPECT_THROW(activite(profVide, 1), EExceptionReferencementInvalide);
}

TEST_F(TablesHistoriqueTest, OptionsEtDisciplinesDesInspecteurs) {
  const Cardinal etablissement = Creer(*Etablissements, [](auto&) {});
  TypeRelationOptionEtablissement o{0, 7, etablissement};
  const Cardinal option = Options->Creer(o);  // the options' table is not known here: any number
  EXPECT_THROW(Options->Creer(o), EExceptionCreationImpossible);
  EXPECT_EQ(Options->ListeParEtablissement(etablissement), std::vector<Cardinal>{option});
  EXPECT_EQ(Options->ListeParRelationSpecialiteOption(7), std::vector<Cardinal>{option});
  o = {0, 8, 0};
  EXPECT_THROW(Options->Creer(o), EExceptionReferencementInvalide);
  const Cardinal inspecteur = Creer(*Inspecteurs, [](auto& i) { i.Nom = u"BLANC"; });
  std::vector<Cardinal> disciplines;
  for (const char16_t* nom : {u"L0100", u"L0200", u"L0300"})
    disciplines.push_back(Creer(*Disciplines, [&](auto& d) { d.Nom = nom; }));
  for (Cardinal d : {disciplines[2], disciplines[0], disciplines[1]}) {
    TypeRelationInspecteurDiscipline r{0, inspecteur, d};
    InspecteursDisciplines->Creer(r);
  }
  EXPECT_EQ(InspecteursDisciplines->ArticlesParInspecteur(inspecteur), disciplines);  // ascending disciplines
  EXPECT_EQ(InspecteursDisciplines->ListeParDiscipline(disciplines[2]), std::vector<Cardinal>{1});
  TypeRelationInspecteurDiscipline r{0, inspecteur, disciplines[0]};
  EXPECT_THROW(InspecteursDisciplines->Creer(r), EExceptionCreationImpossible);
  EXPECT_THROW(Inspecteurs->Supprimer(inspecteur), EExceptionReferencementArticleSurSuppression);
}

// --- The base's log and import reports ----------------------------------------------------------

// The application-information service of a test: kind 2, version 21.0.0.13, and a product label
// of the running version when it is the edition's.
class TInformationApplicationEssai : public TObjetInterfacable, public IInformationApplicationVD {
  QL_CLASS(TInformationApplicationEssai, TObjetInterfacable)

 public:
  TInformationApplicationEssai() : TObjetInterfacable(true) {}
  TypeInfoBaseTypeApplication GetTypeApplication() override { return TypeInfoBaseTypeApplication(2); }
  TypeVersion GetVersion() override { return Type_Version::FabriqueVersion({21, 0, 0, 13, 7}, u"X"); }
  String GetNomApplication() override { return u"X"; }
  String GetTitreApplication() override { return u"X"; }
  String GetNomApplicationAvecAnnee() override { return u"X 2019"; }
  void LibelleVersion(const TypeVersion&, Integer, String& ATexte, const String&) override { ATexte = u"?"; }
  String GetNomProduit() override { return u"PRODUIT"; }
  String GetEdition() override { return u"MONOPOSTE"; }
  String GetAnnee() override { return u"2019"; }
  String GetCodeLangue() override { return u"fr"; }
  TypeProduitOrvalis GetProduit() override { return TypeProduitOrvalis::PO_VERDANE; }
  void LibelleProduit(const TypeVersion&, bool, String& ALibelle, bool, Integer) override { ALibelle = u"?"; }
  void LibelleProduitCourant(Integer ANiveau, bool AAvecVS, bool AEspace, String& ALibelle) override {
    ALibelle = u"Produit " + IntToStr(ANiveau) + (AAvecVS ? u" VS" : u"") + (AEspace ? u" _" : u"");
  }
  void AnneeVersion(const TypeVersion&, String& AAnnee) override { AAnnee = u"2019"; }
};

class JournalDeLaBaseTest : public ::testing::Test {
 protected:
  JournalDeLaBaseTest() {
    FPrecedente = BoucleEvenements::Definir(&FBoucle);
    FBoucle.DefinirHeure(T0);
  }
  ~JournalDeLaBaseTest() override { BoucleEvenements::Definir(FPrecedente); }

  const TDateTime T0 = EncodeDateTime(2026, 9, 1, 7, 45, 0, 0);
  TBoucleEvenementsManuelle FBoucle;
  TBoucleEvenements* FPrecedente = nullptr;
  Possede<TXiInformationBase> Journal = CreerPossede<TXiInformationBase>();
};

TEST_F(JournalDeLaBaseTest, LigneSansServiceDInformation) {
  const TypeInformationBase ligne = Journal->NouvelArticle();
  EXPECT_EQ(ligne.ApplicationInfo.TypeAppli, TypeInfoBaseTypeApplication::IBTA_NonDefini);
  EXPECT_EQ(ligne.ApplicationInfo.Version.NoVersion, 0u);
  EXPECT_EQ(ligne.ApplicationInfo.IDNomProduit, u"");
  EXPECT_EQ(ligne.ApplicationInfo.TitreApplication, u"");
  EXPECT_EQ(ligne.ApplicationInfo.PaysDistribution, TypeInfoBasePaysDistribution::IBP_FRANCE);
  EXPECT_EQ(ligne.ResultatOperation, TypeInfoBaseResultatOperation::IBR_Ok);
  EXPECT_EQ(ligne.Date, T0);
  EXPECT_EQ(Journal->DatePremiereOperation(), TDateTime{});
  // The oldest operation, whatever was added after it; equal lines are both kept.
  TypeInformationBase l = Journal->NouvelArticle();
  Journal->Creer(l);
  FBoucle.Avancer(60'000);
  l = Journal->NouvelArticle();
  l.Operation = TypeInfoBaseOperation::IBO_ImportTymAuto;
  Journal->Creer(l);
  Journal->Creer(l);
  EXPECT_EQ(Journal->NombreArticles(), 3);
  EXPECT_EQ(Journal->DatePremiereOperation(), T0);
  EXPECT_TRUE(TXiInformationBase::EstOperationImportAuto(l));
  l.Operation = TypeInfoBaseOperation::IBO_ImportZTAuto;
  EXPECT_TRUE(TXiInformationBase::EstOperationImportAuto(l));
  l.Operation = TypeInfoBaseOperation::IBO_ImportTym;
  EXPECT_FALSE(TXiInformationBase::EstOperationImportAuto(l));
  EXPECT_EQ(Integer(TypeInfoBaseOperation::IBO_PROECOFusionDesEtablissements), 67);
}

TEST_F(JournalDeLaBaseTest, LigneDuServiceDInformation) {
  EXPECT_EXIT(
      {
        const IPtr<IInformationApplicationVD> service(Construire<TInformationApplicationEssai>());
        TSingletonDictionnaireExtensions::AjouterExtension(
            {IInformationApplication::IID, IInformationApplicationVD::IID}, service.get());
        const TypeInformationBase ligne = Journal->NouvelArticle();
        const bool bon = ligne.ApplicationInfo.TypeAppli == TypeInfoBaseTypeApplication::IBTA_Serveur &&
                         ligne.ApplicationInfo.Version.NoVersion == 21 &&
                         ligne.ApplicationInfo.Version.NoSousRelease == 13 &&
                         ligne.ApplicationInfo.IDNomProduit == u"PRODUIT" &&
                         ligne.ApplicationInfo.TitreApplication == u"Produit 4 _" &&
                         I_InformationApplicationVD::GetExtensionInformationApplication() != nullptr;
        std::exit(bon ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(RapportsDImportTest, RapportsEtLeurFichier) {
  Possede<TXiFichierExterne> fichiers = CreerPossede<TXiFichierExterne>();
  Possede<TXiRapportDImport> rapports = CreerPossede<TXiRapportDImport>(fichiers.get());
  rapports->DeclarerReferences();
  EXPECT_EQ(TXiRapportDImport::NomFichierRapport(u"Import du 3 mars"), u"Import du 3 mars.xml");
  TypeFichierExterne f{0, TXiRapportDImport::GenreFichierRapport, u"sous/Import.xml", 10, u""};
  const Cardinal dansSousDossier = fichiers->Creer(f);
  f.CheminRelatif = u"Import.xml";
  const Cardinal fichier = fichiers->Creer(f);
  TypeRapportDImport r{};
  r.Libelle = u"Import";
  r.Date = EncodeDate(2026, 3, 3);
  r.NumeroFichierExterne = dansSousDossier;
  const Cardinal recent = rapports->Creer(r);
  r.Date = EncodeDate(2026, 3, 1);
  r.NumeroFichierExterne = fichier;
  const Cardinal ancien = rapports->Creer(r);
  EXPECT_EQ(rapports->ListeParLibelle(u"Import"), ancien);  // the earlier date
  EXPECT_EQ(rapports->ListeParLibelle(u"Autre"), 0u);
  EXPECT_TRUE(rapports->FichierRapportExiste(recent));  // its name part is a file of the kind
  EXPECT_FALSE(rapports->FichierRapportExiste(99));
  fichiers->RemplacerArticle(fichier, {fichiers->IdentDepuisNumero(fichier), 3, u"Import.xml", 10, u""});
  EXPECT_FALSE(rapports->FichierRapportExiste(ancien));  // no longer of the reports' kind
  r.NumeroFichierExterne = 0;
  const Cardinal sansFichier = rapports->Creer(r);
  EXPECT_FALSE(rapports->FichierRapportExiste(sansFichier));
  r.NumeroFichierExterne = 99;
  EXPECT_THROW(rapports->Creer(r), EExceptionReferencementInvalide);
}

}  // namespace TablesImportEtHistoriqueTest
}  // namespace ql
