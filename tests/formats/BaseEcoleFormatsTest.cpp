// A school base written by the product's base object with the file formats registered for the
// tables built so far (the other tables in the tests' generic form), read back into new objects
// and found equal table by table; the tables built so far are stored by their own layouts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/tables/TableKel_AHE.h"
#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_AnneePrecedente.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_Matiere.h"
// Levels to MEF.
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_AvisOrientation.h"
#include "tables/tables/TableKel_CommentaireOrientation.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_ModeleOrientation.h"
#include "tables/tables/TableKel_Nature.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"
#include "tables/tables/TableKel_FamilleGenerique.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Option.h"
#include "tests/database/BaseEcoleEssai.h"
#include "tests/database/BaseParametresEssai.h"

namespace BaseEcoleFormatsTest {
using namespace ql;
using essai_base_ecole::BaseEcole;
using essai_base_ecole::Messages;

template <typename T, typename X>
Cardinal Creer(X* table, const std::function<void(T&)>& remplir) {
  T contenu = table->NouvelArticle();
  remplir(contenu);
  const Cardinal numero = table->Creer(&contenu);
  EXPECT_NE(numero, 0u) << StringToUtf8(table->ClassName());
  return numero;
}

// Every table's records (number, every field as text), in table order.
std::vector<std::pair<String, std::vector<String>>> ImageDe(BaseEcole& b) {
  std::vector<std::pair<String, std::vector<String>>> image;
  for (Integer i = 0; i < b.Tables->NombreTables(); ++i) {
    TXiClientServeur_* table = b.Tables->GetTableParIndice(i);
    std::vector<String> articles;
    for (Cardinal n : table->ListeNumerosArticles()) {
      String texte = IntToStr(Integer(n));
      for (const String& champ : table->GetInfosChamps()->StrContenu(table->ContenuDe(n), true)) texte += u"; " + champ;
      articles.push_back(texte);
    }
    image.emplace_back(table->ClassName(), std::move(articles));
  }
  return image;
}

void Remplir(TBaseXiVer& t) {
  for (const char16_t* nom : {u"Madame", u"M. et Mme", u"Sœur"})
    Creer<TypeCivilite>(t.XiCivilite, [&](TypeCivilite& c) { c.Nom = nom; });
  Creer<TypeCalendrier>(t.XiCalendrier, [](TypeCalendrier& c) {
    c.Libelle = u"Trimestres";
    c.ModeleCalendrier = TypeModeleCalendrier::Semestriel;
    c.Rang = 2;
  });
  Creer<TypeCompagnieAssurance>(t.XiCompagnieAssurance, [](TypeCompagnieAssurance& c) { c.Nom = u"Mutuelle de l'Étang"; });
  Creer<TypeAnneePrecedente>(t.XiAnneePrecedente, [](TypeAnneePrecedente& a) {
    a.Libelle = u"2024-2025";
    a.PremiereDate = TDateTime(45537.0);
    a.DerniereDate = TDateTime(45838.5);
  });
  Creer<TypeAHE>(t.XiAHE, [](TypeAHE& a) {
    a.Code = u"0691234X";
    a.Libelle = u"Collège";
    a.LibelleLong = u"Collège Jean Moulin";
    a.Genre = TypeGenreAHE::Academie;
    a.DepuisGEP = true;
  });
  Creer<TypeAuthentifiant>(t.XiAuthentifiant, [](TypeAuthentifiant& a) {
    for (std::size_t i = 0; i < a.Login.FValeurCryptee.size(); ++i) a.Login.FValeurCryptee[i] = Byte(i * 7 + 1);
    for (std::size_t i = 0; i < a.MotDePasse.FValeurCryptee.size(); ++i) a.MotDePasse.FValeurCryptee[i] = Byte(0xFF - i);
    a.GenreConnexion = TypeGenreConnexion(2);
    a.MasquerMDP = true;
    a.DateModifMDP = TDateTime(45000.25);
  });
  const Cardinal maths = Creer<TypeMatiere>(t.XiMatiere, [](TypeMatiere& m) {
    m.Code = u"MATHS";
    m.Libelle = u"Mathématiques";
  });
  const Cardinal alignement = Creer<TypeAlignementPrevisionnel>(t.XiAlignementPrevisionnel, [&](TypeAlignementPrevisionnel& a) {
    a.NumeroMatiere = maths;
    a.Couleur = 0x00336699;
  });
  Creer<TypeAlignementMatierePrevisionnel>(t.XiAlignementMatierePrevisionnel, [&](TypeAlignementMatierePrevisionnel& a) {
    a.NumeroMatiere = maths;
    a.NumeroAlignementPrev = alignement;
  });
  // The subjects' sort value is not stored: a subject read has the engine's 0.
  TypeMatiere matiere;
  t.XiMatiere->Lire(maths, matiere);
  matiere.ValeurTriMatiere = 0;
  t.XiMatiere->Modifier(maths, matiere);
  // A pupil and what it names.
  const Cardinal sortie = Creer<TypeRegimeSortie>(t.XiRegimeSortie, [](TypeRegimeSortie& r) { r.Code = u"S"; });
  const Cardinal ent = Creer<TypeAuthentifiant>(t.XiAuthentifiant, [](TypeAuthentifiant& a) {
    a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
  });
  Creer<TypeEleve>(t.XiEleve, [&](TypeEleve& e) {
    e.Nom = u"Roy";
    e.Prenom = u"Léa";
    e.InfoNaissance.Date = TDateTime(40000.0);
    e.ScolariteActive.NumeroRegimeSortie = sortie;
    e.ScolaritePrecedente.NomClasse = u"4A";
    e.RegimeHebdomadaire[2] = TypeRepasEleve{TypeGenreRepasEleve::RepasSoir};
    e.NumeroAuthentifiant = t.XiAuthentifiant->NumeroDepuisIdent(1);
    e.NumeroAuthentifiantENT = ent;
    e.PSC1 = TypeEtatAttestation::ATT_Delivree;
    e.IdPrv = 12;
  });
}

// Levels, options, groups, report-card templates, appreciations, mentions, orientations, subject
// groupings, MEF: their tags, and records in each.
const char16_t* const TagsScolarite[] = {u"NIVEAU", u"OPTION", u"GROUPE", u"GROUPEGEP", u"BULLETIN",
                                         u"APPRECIATION", u"APPRECIATIONANNUELLE", u"APPRECIATIONGENERIQUE",
                                         u"MENTION", u"NATURE", u"MODELEORIENTATION",
                                         u"AVISORIENTATION", u"AVISCHEFDETABLISSEMENT", u"COMMENTAIREORIENTATION",
                                         u"METAMATIERE", u"MEFSTAT4GEP", u"MEFGEP", u"MEF"};
void RemplirScolarite(TBaseXiVer& t) {
  const Cardinal niveau = Creer<TypeNiveau>(t.XiNiveau, [](TypeNiveau& n) {
    n.Libelle = u"5EME";
    n.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_5EME;
    n.TexteInformatif = u"Cycle 4";
    n.PublierTexteInformatif = true;
    n.OptionsDemandeFamille.Include(TypeOptionDemandeFamille::ODF_AvecCommentaireFamille);
    n.NombreMaxDemandeFamille = 2;
  });
  Creer<TypeOption>(t.XiOption, [](TypeOption& o) {
    o.Option1 = u"LATIN";
    o.Option3 = u"Grec ancien";
  });
  Creer<TypeGroupe>(t.XiGroupe, [&](TypeGroupe& g) {
    g.NomTym = u"4A1";
    g.NomVERDANE = u"4A latin";
    g.CreeDansTym = true;
    g.Effectif = 17;
    g.NumeroNiveau = niveau;
    g.GenreNotation = TypeGenreNotation::Trimestrielle;
    g.NomGroupeGEP = u"4A-LAT";
    g.MAJAutoDepuisTym = true;
    g.Visible = false;  // the layout keeps neither visibility nor extraction
    g.EstExtrait = false;
  });
  const Cardinal entete = Creer<TypeEnteteCP>(t.XiEntete, [](TypeEnteteCP& e) { e.Libelle = u"Collège"; });
  Creer<TypeBulletin>(t.XiBulletin, [&](TypeBulletin& b) {
    b.Nom = u"Trimestre";
    b.Titre = u"Bulletin du trimestre";
    b.AfficherNaissance = true;
    b.EvolutionEleve = {true, TypeModeCalculEvolution::ComparaisonClasse, 5};
    b.Appreciations[1] = {u"Progrès", true};
    b.AppreciationsGenerales[TypeAppreciationGenerale::AG_CPE] = {u"Vie scolaire", true};
    b.EsthetiqueBulletin[TypeBlocsPiedDeBulletin::BPB_Signataire] = {true, 0x336699};
    b.NomCoSignataire = u"Adjoint";
    b.NumeroEntete = entete;
  });
  const Cardinal famille = Creer<TypeFamilleGenerique>(t.XiFamilleGenerique, [](TypeFamilleGenerique& f) { f.Libelle = u"Travail"; });
  Creer<TypeAppreciationGenerique>(t.XiAppreciationGenerique, [&](TypeAppreciationGenerique& a) {
    a.NumeroFamilleGenerique = famille;
    a.Libelle = u"Travail sérieux";
  });
  Creer<TypeMention>(t.XiMention, [](TypeMention& m) { m.Libelle = u"Tableau d'honneur"; });
  const Cardinal nature = Creer<TypeNature>(t.XiNature, [](TypeNature& n) { n.Libelle = u"Seconde générale"; });
  // The layout does not store the order a nature got when created (a reread base orders by label).
  TypeNature n;
  t.XiNature->Lire(nature, n);
  n.Ordre = 0;
  t.XiNature->Modifier(nature, n);
  Creer<TypeModeleOrientation>(t.XiModeleOrientation, [](TypeModeleOrientation& m) {
    m.Libelle = u"Par classe";
    m.TabRangCol[3] = 40;
    m.TabVisibleCol[2] = false;
    m.TabLargeurCol[14][9] = 77;
  });
  Creer<TypeAvisOrientation>(t.XiAvisOrientation, [](TypeAvisOrientation& a) { a.Libelle = u"Encourageant"; });
  Creer<TypeAvisChefDEtablissement>(t.XiAvisChefDEtablissement, [](TypeAvisChefDEtablissement& a) {
    a.Libelle = u"À revoir";
    a.Ordre = -1;
    a.Actif = true;
  });
  Creer<TypeCommentaireOrientation>(t.XiCommentaireOrientation, [](TypeCommentaireOrientation& c) { c.Libelle = u"Projet solide"; });
  const Cardinal regroupement = Creer<TypeMetaMatiere>(t.XiMetaMatiere, [](TypeMetaMatiere& m) {
    m.Libelle = u"SCIENCES";
    m.LibelleLong = u"Sciences et technologie";
    m.CouleurMeta = 0x00AA5500;
  });
  // The layout does not store the order and display flag (kept by teacher grade files only).
  TypeMetaMatiere m;
  t.XiMetaMatiere->Lire(regroupement, m);
  m.Ordre = 0;
  m.EstAffichee = false;
  t.XiMetaMatiere->Modifier(regroupement, m);
  const Cardinal stat4 = Creer<TypeMEFStat4GEP>(t.XiMEFStat4GEP, [](TypeMEFStat4GEP& s) {
    s.Code = u"2111";
    s.IndemnitePP = true;
  });
  const Cardinal mefGep = Creer<TypeMEFGEP>(t.XiMEFGEP, [&](TypeMEFGEP& g) {
    g.Matricule = u"10010012110";
    g.Code = u"100";
    g.Libelle = u"6EME";
    g.LibelleLong = u"SIXIEME";
    g.Effectif = 120;
    g.NumeroMEFStat4 = stat4;
  });
  Creer<TypeMEF>(t.XiMEF, [&](TypeMEF& p) {
    p.Matricule = u"10010012110";
    p.Code = u"100";
    p.Code2 = u"A";
    p.Libelle = u"6EME";
    p.LibelleLong = u"SIXIEME";
    p.NumeroNiveau = niveau;
    p.NumeroMEFGEP = mefGep;
    p.EffectifParClasse = 30;
    p.EffectifMEF = 90;
    p.CreationManuelle = true;
  });
}

const char16_t* const TagsClasses[] = {u"CLASSE", u"CLASSEHISTORIQUE", u"CLASSEPREV"};
void RemplirClasses(TBaseXiVer& t) {
  const Cardinal niveau = t.XiNiveau->ChercherParLibelle(u"5EME");
  auto enTete = t.XiEntete->NouvelArticle();
  const Cardinal entete = t.XiEntete->Creer(enTete);
  const Cardinal etab = Creer<TypeEtablissement>(t.XiEtablissement, [](TypeEtablissement&) {});
  const Cardinal etablissement = Creer<TypeEtablissementBase>(t.XiEtablissementBase, [&](TypeEtablissementBase& e) {
    e.NumeroEnteteParDefaut = entete;
    e.NumeroEtablissement = etab;
  });
  const Cardinal contraintes = Creer<TypeContraintesClasse>(t.XiContraintesClasse, [](TypeContraintesClasse&) {});
  const Cardinal maquette =
      Creer<TypeMaquetteReleve>(t.XiMaquetteReleve, [&](TypeMaquetteReleve& m) { m.NumeroEntete = entete; });
  Creer<TypeClasse>(t.XiClasse, [&](TypeClasse& c) {
    c.Nom = u"5A";
    c.GenreNotation = TypeGenreNotation::Semestrielle;
    c.NumeroNiveau = niveau;
    c.Infos = u"Section européenne";
    c.Effectif = 27;
    c.NumeroEtablissementBase = etablissement;
    c.NumeroContraintes = contraintes;
    c.Couleur = 0x00112233;
    c.DatesSaisieOrientations[TypeDateSaisieOrientation::DSO_Avis] = TDateTime(45700.5);
    c.PublierSaisieOrientations[TypePublierSaisieOrientation::PSO_Decision] = true;
    c.PublierBrevet = true;
    c.DatePublierBrevet = TDateTime(45800.0);
    c.NumeroMaquetteReleve = maquette;
    c.SuffixePourGroupe = u"_g";
    c.Visible = true;
  });
  Creer<TypeClasseHistorique>(t.XiClasseHistorique, [&](TypeClasseHistorique& c) {
    c.Nom = u"5A 2024";
    c.NumeroNiveau = niveau;
  });
  Creer<TypeClassePrev>(t.XiClassePrev, [&](TypeClassePrev& c) {
    c.Nom = u"4A";
    c.NumeroNiveau = niveau;
  });
}

TEST(BaseEcoleFormats, ABaseWrittenThroughTheLayoutsReadsBackTheSame) {
  essai_base_ecole::TablesStockees stockees;
  essai_base_parametres::DossierBase d{"base-ecole-formats"};
  std::vector<std::pair<String, std::vector<String>>> avant;
  {
    BaseEcole ecrite;
    IPtr<IErreur> erreur;
    ecrite.Base->CreerNouvelleBase(d.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    for (const char16_t* tag : {u"CIVILITE", u"CALENDRIER", u"COMPAGNIEASSURANCE", u"ANNEEPRECEDENTE", u"AHE",
                                u"AUTHENTIFIANT", u"ALIGNEMENTPREVISIONNEL", u"ALIGNEMENTMATIEREPREVISIONNEL",
                                u"COEFFICIENTGENERAL", u"RAPPORTDIMPORT"}) {
      TNetXi* f = ecrite.Base->GetTableDeclaree(tag);
      ASSERT_TRUE(f) << StringToUtf8(tag);
      EXPECT_TRUE(f->ClassName().starts_with(u"TNet")) << StringToUtf8(tag);
      EXPECT_NE(f->ClassName(), u"TNetXiEcoleEssai") << StringToUtf8(tag);
    }
    EXPECT_EQ(ecrite.Base->GetTableDeclaree(u"ELEVE")->ClassName(), u"TNetEleve");
    for (const char16_t* tag : TagsScolarite) {
      TNetXi* f = ecrite.Base->GetTableDeclaree(tag);
      ASSERT_TRUE(f) << StringToUtf8(tag);
      EXPECT_TRUE(f->ClassName().starts_with(u"TNet")) << StringToUtf8(tag);
      EXPECT_NE(f->ClassName(), u"TNetXiEcoleEssai") << StringToUtf8(tag);
    }
    for (const char16_t* tag : TagsClasses) {
      TNetXi* f = ecrite.Base->GetTableDeclaree(tag);
      ASSERT_TRUE(f) << StringToUtf8(tag);
      EXPECT_TRUE(f->ClassName().starts_with(u"TNetClasse")) << StringToUtf8(tag);
    }
    Remplir(*ecrite.Tables);
    RemplirScolarite(*ecrite.Tables);
    RemplirClasses(*ecrite.Tables);
    IPtr<IResultat> resultat;
    ecrite.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
    avant = ImageDe(ecrite);
  }
  BaseEcole relue;
  IPtr<IResultat> resultat;
  relue.Base->LireBase(d.Nom, {}, resultat, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(resultat) << Messages(resultat.get());
  const auto apres = ImageDe(relue);
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) {
    SCOPED_TRACE(StringToUtf8(avant[i].first));
    EXPECT_EQ(apres[i], avant[i]);
  }
  EXPECT_EQ(relue.Tables->XiCivilite->NombreArticles(), 3);
  // The identifiers and the counter survive: a new record follows the last one read.
  TypeCivilite c = relue.Tables->XiCivilite->NouvelArticle();
  c.Nom = u"Dr";
  const Cardinal n = relue.Tables->XiCivilite->Creer(c);
  EXPECT_EQ(relue.Tables->XiCivilite->IdentDepuisNumero(n), 4u);
}

}  // namespace BaseEcoleFormatsTest
