// Dossiers and their reference lists: defaults, the fixed internship-letter object, the
// tolerant search of an object, extraction marks and the behaviour dossiers older than a year.
#include <gtest/gtest.h>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/DateTime.h"
#include "tables/tables/TableKel_ActeurDossier.h"
#include "tables/tables/TableKel_Dossier.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace DossiersTest {

using CD = TypeGenreCategorieDossier;
using OCOD = TypeOrigineCreationObjetDossier;
using V = std::vector<Cardinal>;

// Refuses the modification of one record.
class THookRefusDossier : public THookXi {
  QL_CLASS(THookRefusDossier, THookXi)

 public:
  using THookXi::THookXi;
  bool AvantModification(Cardinal ANumero, const void*, const void*) override { return ANumero != Refuse; }
  TObject* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(TObject*) override {}
  void ValidationTransaction(TObject*) override {}
  Cardinal Refuse = 0;
};

class DossiersTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  DossiersTest() {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Boucle.DefinirHeure(TDateTime(EncodeDate(2026, 3, 15).Valeur + 0.4));
    Dossiers->DeclarerReferences();
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    Insulte = Objet(CD::CD_Comportement, u"Insulte");
    Chute = Objet(CD::CD_Sante, u"Chute");
  }
  ~DossiersTest() override {
    Dossiers->RetirerHook(Hook.get());
    BoucleEvenements::Definir(Precedente);
  }
  Cardinal Objet(CD ACategorie, const String& ALibelle, OCOD AOrigine = OCOD::OCOD_Utilisateur) {
    TypeObjetDossier o = Objets->NouvelArticle();
    o.GenreCategorieDossier = ACategorie;
    o.Libelle = ALibelle;
    o.OrigineCreation = AOrigine;
    return Objets->Creer(o);
  }
  Cardinal Dossier(Cardinal AEleve, Cardinal AObjet, TDateTime ADate, CD ACategorie = CD::CD_Comportement) {
    TypeDossier d = Dossiers->NouvelArticle();
    d.NumeroEleve = AEleve;
    d.NumeroObjetDossier = AObjet;
    d.DateDossier = ADate;
    d.GenreCategorieDossier = ACategorie;
    return Dossiers->Creer(d);
  }
  bool Extrait(Cardinal ANumero) { return bool(OutilsTables::Champ(*Dossiers, ANumero, &TypeDossier::EstExtrait)); }

  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TXiActeurDossier> Acteurs = CreerPossede<TXiActeurDossier>();
  Possede<TXiLieuDossier> Lieux = CreerPossede<TXiLieuDossier>();
  Possede<TXiObjetDossier> Objets = CreerPossede<TXiObjetDossier>();
  Possede<TXiDossier> Dossiers = CreerPossede<TXiDossier>(Acteurs.get(), Eleves.get(), Lieux.get(), Objets.get(),
                                                          Personnels.get(), Professeurs.get());
  Possede<THookRefusDossier> Hook = CreerPossede<THookRefusDossier>(Dossiers.get());
  Cardinal Alice = 0, Bruno = 0, Insulte = 0, Chute = 0;
};

TEST_F(DossiersTest, ValeursParDefautEtUnicite) {
  const TypeDossier d = Dossiers->NouvelArticle();
  EXPECT_TRUE(d.EstExtrait && d.Deploye);
  EXPECT_FALSE(d.PublicationWeb);
  EXPECT_EQ(d.NumeroPersonnel + d.NumeroProfesseur + d.NumeroLieuDossier + d.NumeroVictime + d.NumeroTemoin, 0u);
  const TypeObjetDossier o = Objets->NouvelArticle();
  EXPECT_EQ(o.Couleur, 16777215);
  EXPECT_EQ(o.OrigineCreation, OCOD::OCOD_Utilisateur);
  EXPECT_EQ(Acteurs->NouvelArticle().OrigineCreation, TypeOrigineCreationActeurDossier::OCAD_Utilisateur);
  EXPECT_EQ(Lieux->NouvelArticle().OrigineCreation, TypeOrigineCreationLieuDossier::OCLD_Utilisateur);
  // An object label is unique within its category only.
  Objet(CD::CD_Sante, u"Insulte");
  EXPECT_THROW(Objet(CD::CD_Comportement, u"Insulte"), EExceptionCreationImpossible);
  Objet(CD::CD_Social, u"Divorce", OCOD::OCOD_Expl_Social_Divorce);
  EXPECT_THROW(Objet(CD::CD_Divers, u"Autre divorce", OCOD::OCOD_Expl_Social_Divorce), EExceptionCreationImpossible);
  // A place name within its kind, an actor's designation in the table.
  TypeLieuDossier l = Lieux->NouvelArticle();
  l.Nom = u"Cour";
  Lieux->Creer(l);
  l.GenreLieu = TypeGenreLieuDossier::LD_VieScolaire;
  Lieux->Creer(l);
  EXPECT_THROW(Lieux->Creer(l), EExceptionCreationImpossible);
  TypeActeurDossier a = Acteurs->NouvelArticle();
  a.Nom = u"L'élève";
  const Cardinal eleve = Acteurs->Creer(a);
  EXPECT_THROW(Acteurs->Creer(a), EExceptionCreationImpossible);
  EXPECT_EQ(Acteurs->ChercherParNom(u"L'élève"), eleve);
  EXPECT_EQ(Acteurs->ChercherParNom(u"L'eleve "), 0u);
}

TEST_F(DossiersTest, ReferencesEtListes) {
  EXPECT_THROW(Dossier(Alice, 0, TDateTime(1)), EExceptionReferencementInvalide);
  EXPECT_THROW(Dossier(0, Insulte, TDateTime(1)), EExceptionReferencementInvalide);
  TypeActeurDossier a = Acteurs->NouvelArticle();
  a.Nom = u"Un professeur";
  const Cardinal temoin = Acteurs->Creer(a);
  TypeLieuDossier l = Lieux->NouvelArticle();
  l.Nom = u"Gymnase";
  const Cardinal gymnase = Lieux->Creer(l);
  const Cardinal dupont = AjouterPersonnel(u"Dupont");
  const Cardinal prof = AjouterProfesseur(u"Martin");
  const Cardinal recent = Dossier(Alice, Insulte, TDateTime(200));
  const Cardinal ancien = Dossier(Alice, Chute, TDateTime(100), CD::CD_Sante);
  TypeDossier d;
  Dossiers->Lire(recent, d);
  d.NumeroTemoin = temoin;
  d.NumeroVictime = temoin;
  d.NumeroLieuDossier = gymnase;
  d.NumeroPersonnel = dupont;
  d.NumeroProfesseur = prof;
  Dossiers->Modifier(recent, d);
  EXPECT_EQ(Dossiers->ListeParEleve(Alice), (V{ancien, recent}));
  EXPECT_EQ(Dossiers->ListeParTemoin(temoin), V{recent});
  EXPECT_EQ(Dossiers->ListeParVictime(temoin), V{recent});
  EXPECT_EQ(Dossiers->ListeParLieuDossier(gymnase), V{recent});
  EXPECT_EQ(Dossiers->ListeParObjetDossier(Chute), V{ancien});
  EXPECT_EQ(Dossiers->ListeParPersonnel(dupont), V{recent});
  EXPECT_EQ(Dossiers->ListeParProfesseur(prof), V{recent});
  EXPECT_EQ(Dossiers->ListeParProfesseur(0), V{ancien});
  for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Acteurs.get(), Lieux.get(), Objets.get()})
    EXPECT_TRUE(t->EstReference(t == Objets.get() ? Insulte : (t == Lieux.get() ? gymnase : temoin)));
  EXPECT_THROW(Objets->Supprimer(Insulte), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Acteurs->Supprimer(temoin), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Lieux->Supprimer(gymnase), EExceptionReferencementArticleSurSuppression);
}

TEST_F(DossiersTest, ObjetPredefiniFige) {
  const Cardinal courrier =
      Objet(CD::CD_Stage, String(TableKel_ObjetDossier_RS_EnvoiCourrier), OCOD::OCOD_Pre_Stage_EnvoieCourrier);
  Objets->SetNumeroArticleParDefaut(courrier);
  EXPECT_FALSE(Objets->EstModifiable(courrier) || Objets->EstSupprimable(courrier));
  EXPECT_TRUE(Objets->EstModifiable(Insulte) && Objets->EstSupprimable(Insulte));
  Objets->Vider();
  EXPECT_EQ(Objets->NumeroArticleParDefaut(), 0u);
  EXPECT_TRUE(Objets->EstModifiable(courrier) && Objets->EstSupprimable(courrier));
}

TEST_F(DossiersTest, RechercheTolerante) {
  const Cardinal degradation = Objet(CD::CD_Comportement, u"Dégradation");
  Objet(CD::CD_Sante, u"Degradation");
  const struct {
    CD Categorie;
    const char16_t* Libelle;
    bool Tolerant;
    Cardinal Attendu;
  } cas[] = {{CD::CD_Comportement, u"Dégradation", false, degradation},
             {CD::CD_Comportement, u"degradation", false, 0},
             {CD::CD_Comportement, u"DEGRADATION", true, degradation},
             {CD::CD_Comportement, u"  dégradation ", true, degradation},
             {CD::CD_Social, u"Degradation", true, 0},  // never another category
             {CD::CD_Comportement, u"Degrada", true, 0},
             {CD::CD_Stage, u"Zzz", true, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(Objets->ChercherParCategorieLibelle(c.Categorie, c.Libelle, c.Tolerant), c.Attendu)
        << StringToUtf8(c.Libelle);
  TypeObjetDossier o;
  Objets->Lire(Insulte, o);
  o.DossierObligatoire = true;
  Objets->Modifier(Insulte, o);
  EXPECT_TRUE(Objets->DossierObligatoire(Insulte));
  EXPECT_FALSE(Objets->DossierObligatoire(Chute) || Objets->DossierObligatoire(99));
}

TEST_F(DossiersTest, ComportementDePlusDUnAn) {
  const TDateTime aujourdhui = EncodeDate(2026, 3, 15);
  const Cardinal unAnPile = Dossier(Alice, Insulte, IncMonth(aujourdhui, -12));
  const Cardinal unAnEtUnJour = Dossier(Alice, Insulte, TDateTime(IncMonth(aujourdhui, -12).Valeur - 1));
  const Cardinal vieuxSante = Dossier(Bruno, Chute, TDateTime(1000), CD::CD_Sante);
  const Cardinal tresVieux = Dossier(Bruno, Insulte, TDateTime(1000));
  V liste{7};
  Dossiers->ListeDossiersComportementDePlusDUnAn(liste);
  EXPECT_EQ(liste, (V{unAnEtUnJour, tresVieux}));
  EXPECT_NE(unAnPile, 0u);
  EXPECT_NE(vieuxSante, 0u);
}

TEST_F(DossiersTest, MarquesDExtraction) {
  const Cardinal d1 = Dossier(Alice, Insulte, TDateTime(1));
  const Cardinal d2 = Dossier(Alice, Chute, TDateTime(2));
  const Cardinal d3 = Dossier(Bruno, Insulte, TDateTime(3));
  EXPECT_TRUE(Dossiers->ModifierExtraitDossier(d1, false));
  EXPECT_FALSE(Extrait(d1));
  EXPECT_TRUE(Dossiers->ModifierExtraitDossier(99, false));  // missing: nothing to do
  EXPECT_TRUE(Dossiers->ModifierExtraitTous(false));
  EXPECT_FALSE(Extrait(d1) || Extrait(d2) || Extrait(d3));
  EXPECT_TRUE(Dossiers->ModifierExtraitDesEleves({Bruno}, true));
  EXPECT_TRUE(Extrait(d3));
  EXPECT_FALSE(Extrait(d1) || Extrait(d2));
  // The second refuses: the first changes, the third stays as it was.
  EXPECT_TRUE(Dossiers->ModifierExtraitDossier(d3, false));
  Hook->Refuse = d2;
  Dossiers->AjouterHook(Hook.get());
  EXPECT_FALSE(Dossiers->ModifierExtrait({d1, d2, d3}, true));
  EXPECT_TRUE(Extrait(d1));
  EXPECT_FALSE(Extrait(d2) || Extrait(d3));
  EXPECT_FALSE(Dossiers->ModifierExtraitDesEleves({Bruno, Alice}, true));
  EXPECT_FALSE(Extrait(d3));  // after d2 in ascending order: left as it was
}

}  // namespace DossiersTest
}  // namespace ql
