// The connected user and the rights: one table of (predicate, situation) -> answer over seven
// situations, then the decoding of the rights and the week counts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "business/rules/I_UtilisateurConnecte.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "database/base/Type_GenreAutorisation.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationStageProfesseur.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_LoginCrypte.h"
#include "business/rules/VerMultiBases.h"
#include "tests/business/BaseCouranteEssai.h"

namespace DroitsTest {
using namespace ql;
using namespace ql::essai_metier;
namespace U = ql::VerUtilisateurConnecte;

// The connected-user manager and the users base, as the rules read them.
class TSourceEssai : public ISourceUtilisateurConnecte {
 public:
  void GetLogin(TypeLoginCrypte& ALogin) override { ALogin = Login; }
  Cardinal GetNumeroUtilisateur() override { return Utilisateur; }
  Byte GetModeAcces() override { return ModeAcces; }
  bool UtilisateurExiste(Cardinal N) override { return Disponible && N == 1; }
  Cardinal GroupeDeLUtilisateur(Cardinal, TypeGroupeUtilisateurs& AGroupe) override {
    AGroupe = Groupe;
    return AvecGroupe ? NumeroGroupe : 0;
  }
  bool AvecTableGroupes() override { return TableGroupes; }
  Cardinal GroupeDeNom(const String& ANom) override { return ANom == Groupe.Nom ? NumeroGroupe : 99; }
  Cardinal CompteurModifications() override { return Compteur; }

  void Connecter(StringView ALogin, TypeGenreAutorisation AAutorisations, std::vector<Byte> ADroits, String ANom) {
    CrypterLogin(Login, ALogin);
    Utilisateur = 1;
    Groupe.Nom = std::move(ANom);
    Groupe.Autorisations = AAutorisations;
    Groupe.Droits = std::move(ADroits);
    ++Compteur;
  }

  TypeLoginCrypte Login;
  Cardinal Utilisateur = 0;
  Byte ModeAcces = 0;
  bool Disponible = true;
  bool AvecGroupe = true;
  bool TableGroupes = true;
  Cardinal NumeroGroupe = 5;
  TypeGroupeUtilisateurs Groupe;
  Cardinal Compteur = 0;
};

enum Situation { SansBase, Proprietaire, AutreProfesseur, ProfesseurPrincipal, Administrateur, GroupeRestreint, Consultation };
constexpr std::size_t NombreSituations = 7;
const char* const NomsSituations[] = {"sans base", "propriétaire", "autre professeur", "professeur principal",
                                      "administrateur", "groupe restreint", "consultation"};

class Droits : public ::testing::Test {
 protected:
  void SetUp() override {
    U::Reinitialiser();
    U::DefinirSource(&Source);
    TBaseXiVer& b = *B.Base;
    ProfilVide = BaseCouranteEssai::Creer<TypeAutorisationProfesseur>(b.XiAutorisationProfesseur, [](TypeAutorisationProfesseur& p) {
      p = TypeAutorisationProfesseur{};
      p.Libelle = u"Vide";
    });
    ProfilComplet = BaseCouranteEssai::Creer<TypeAutorisationProfesseur>(b.XiAutorisationProfesseur, [](TypeAutorisationProfesseur& p) {
      p = TypeAutorisationProfesseur{};
      p.Libelle = u"Profil";
      p.AutQuillary.SaisieNotes = true;
      p.AutQuillary.CreationSousService = true;
      p.AutQuillary.AccesAssistantSaisie = true;
      p.AutQuillary.AutProfPrincipal.ImpressionBulletin = true;
      p.AutQuillary.AutProfPrincipal.SaisieAppGenerale = true;
    });
    BaseCouranteEssai::Creer<TypeProfesseur>(b.XiProfesseur);  // the owner is not record 1
    Owner = BaseCouranteEssai::Creer<TypeProfesseur>(b.XiProfesseur, [&](TypeProfesseur& p) { p.NumeroAutorisation = ProfilVide; });
    Autre = BaseCouranteEssai::Creer<TypeProfesseur>(b.XiProfesseur, [&](TypeProfesseur& p) { p.NumeroAutorisation = ProfilComplet; });
    TypeProfesseur p;
    b.XiProfesseur->Lire(Owner, p);
    b.ParametresPropriete->SetIdentProfesseurProprietaire(p.Ident);
    ClassePP = BaseCouranteEssai::Creer<TypeClasse>(b.XiClasse, [&](TypeClasse& c) {
      c.Nom = u"3A";
      c.NumeroProfPrincipal = Autre;
    });
  }
  void TearDown() override {
    U::DefinirSource(nullptr);
    U::Reinitialiser();
  }

  void Placer(Situation S) {
    U::Reinitialiser();
    Source = TSourceEssai{};
    B.Maj->MettreAJour(0, S == SansBase ? nullptr : B.Base.get());
    switch (S) {
      case SansBase: U::SetNumeroUtilisateurConnecte(1); break;  // the program's start
      case Proprietaire: U::SetNumeroUtilisateurConnecte(Owner); break;
      case AutreProfesseur: U::SetNumeroUtilisateurConnecte(Autre); break;
      case ProfesseurPrincipal:
        U::SetNumeroUtilisateurConnecte(Autre);
        U::ActualiserProfesseurPrincipalConnecte(true, 0);
        break;
      case Administrateur: Source.Connecter(u"ADMIN", TypeGenreAutorisation::GA_Admin, std::vector<Byte>(32, 0xFF), u"Admin"); break;
      case GroupeRestreint:
        Source.Connecter(u"VIE", TypeGenreAutorisation::GA_ModifRestreinte, std::vector<Byte>(32, 0xFF), u"CPE");
        break;
      case Consultation: Source.ModeAcces = 2; break;
    }
  }

  BaseCouranteEssai B;
  TSourceEssai Source;
  Cardinal ProfilVide = 0, ProfilComplet = 0, Owner = 0, Autre = 0, ClassePP = 0;
};

struct Regle {
  const char* Nom;
  bool (*Predicat)();
  const char* Attendu;  // one character per situation, in the order of Situation: 1 true, 0 false
};

#define QL_REGLE(P, A) Regle{#P, &U::P, A}
const Regle Regles[] = {
    QL_REGLE(UnProfesseurEstConnecte, "1111000"),
    QL_REGLE(LUtilisateurEstLeProprietaire, "1100000"),
    QL_REGLE(LUtilisateurEstLeProprietaireSansPersonnel, "1100111"),
    QL_REGLE(UnAutreProfesseurEstConnecte, "0011000"),
    QL_REGLE(LUtilisateurPeutSaisirLesNotes, "1111100"),
    QL_REGLE(LUtilisateurAccedeAuxNotes, "1111111"),
    QL_REGLE(LUtilisateurPeutModifierLesServices, "1100100"),
    QL_REGLE(LUtilisateurPeutSupprimerDesServices, "1111100"),
    QL_REGLE(LUtilisateurAccedeAuxReleves, "0001111"),
    QL_REGLE(LUtilisateurPeutUtiliserLAssistantDeSaisie, "0011110"),
    QL_REGLE(LUtilisateurPeutSaisirLAppreciationGenerale, "1111100"),
    QL_REGLE(LUtilisateurAccedeALaSaisieParProfesseur, "0000111"),
    QL_REGLE(LUtilisateurAccedeAuxMaquettesDeBulletin, "0000100"),
    QL_REGLE(LUtilisateurPeutDefinirLesSimulations, "0001101"),
    QL_REGLE(ConsultationLimiteeDansLeTemps, "0000010"),
    QL_REGLE(LUtilisateurVoitLesSimulations, "0000010"),
    QL_REGLE(EmploiDuTempsVisible, "1111100"),
    QL_REGLE(LUtilisateurPeutImprimerLesReleves, "0001111"),
    QL_REGLE(LUtilisateurPeutImprimerLesBulletins, "0101111"),
    QL_REGLE(ResultatsParGroupeVisible, "1111011"),
    QL_REGLE(LeGroupeConnecteEstCPE, "0000010"),
    QL_REGLE(OngletPreferencesPaysVisible, "1000100"),
    QL_REGLE(LUtilisateurAccedeALaVieScolaire, "0100110"),
    QL_REGLE(LeProfesseurConnectePeutSaisirLesNotes, "1011111"),
    QL_REGLE(LUtilisateurPeutModifierLesAutorisationsProfesseurs, "0000100"),
    QL_REGLE(ConseilDeClasseCompteRenduVisible, "0001101"),
};
#undef QL_REGLE

TEST_F(Droits, ChaquePredicatDansChaqueSituation) {
  for (std::size_t s = 0; s < NombreSituations; ++s) {
    Placer(Situation(s));
    for (const Regle& r : Regles)
      EXPECT_EQ(r.Predicat(), r.Attendu[s] == '1') << r.Nom << " / " << NomsSituations[s];
  }
}

TEST_F(Droits, AssistantDeSaisieActifSelonLaBaseEtLUtilisateur) {
  for (const bool active : {false, true}) {
    VerMultiBases::Reinitialiser();
    VerMultiBases::ModifierAssistantUtilise(*VerMultiBases::Entree(0), active);
    for (std::size_t s = 0; s < NombreSituations; ++s) {
      Placer(Situation(s));
      EXPECT_EQ(U::AssistantSaisieActifPourLaBase(), active && U::LUtilisateurPeutUtiliserLAssistantDeSaisie())
          << NomsSituations[s];
    }
  }
  // Switched on for another open base only.
  VerMultiBases::Reinitialiser();
  VerMultiBases::ModifierAssistantUtilise(*VerMultiBases::Entree(1), true);
  Placer(AutreProfesseur);
  EXPECT_FALSE(U::AssistantSaisieActifPourLaBase());
  VerMultiBases::Reinitialiser();
}

TEST_F(Droits, EnConsultationToutPredicatDeModificationEstFaux) {
  Placer(Consultation);
  for (auto p : {&U::LUtilisateurPeutSaisirLesNotes, &U::LUtilisateurPeutSaisirLeBrevet, &U::LUtilisateurPeutSaisirLesAbsences,
                 &U::EmploiDuTempsVisible, &U::LUtilisateurPeutModifierLeLogo, &U::ConseilPeutSaisirLAppreciationGenerale,
                 &U::LUtilisateurPeutParametrerLesOrientations})
    EXPECT_FALSE(p());
  EXPECT_TRUE(U::LUtilisateurAccedeAuxNotes());  // not a Modification rule
}

TEST_F(Droits, LeProprietaireAvantEtApresOuvertureDUneBase) {
  Placer(SansBase);
  U::SetNumeroUtilisateurConnecte(0);
  EXPECT_TRUE(U::LUtilisateurEstLeProprietaireSansPersonnel());
  B.Maj->MettreAJour(0, B.Base.get());
  EXPECT_TRUE(U::LUtilisateurEstLeProprietaireSansPersonnel());  // nobody connected
  EXPECT_FALSE(U::LUtilisateurEstLeProprietaire());
  U::SetNumeroUtilisateurConnecte(999);  // no teacher record
  EXPECT_FALSE(U::UnAutreProfesseurEstConnecte());
  EXPECT_FALSE(U::LUtilisateurEstLeProprietaireSansPersonnel());
}

TEST_F(Droits, EnsemblesDeDroitsSelonLeGroupe) {
  Placer(Administrateur);
  struct Cas {
    const char* Nom;
    TypeGenreAutorisation Autorisations;
    std::vector<Byte> Droits;
    bool AvecGroupe, TableGroupes, Disponible;
    std::vector<Integer> Presents, Absents;
  };
  std::vector<Byte> bit17(32, 0);
  bit17[2] = 0x02;
  const Cas cas[] = {
      {"consultation sans le bit 17", TypeGenreAutorisation::GA_Consult, std::vector<Byte>(32, 0xFF), true, true, true,
       {149, 222}, {17, 1}},
      {"modification: 222 hors de l'ensemble complet", TypeGenreAutorisation::GA_Modif, std::vector<Byte>(32, 0xFF), true,
       true, true, {17, 108, 140, 176}, {222, 109, 177, 0}},
      {"droits courts: les octets absents valent 0", TypeGenreAutorisation::GA_Modif, {0x00, 0x00, 0x02}, true, true, true,
       {17}, {149, 18}},
      {"un seul bit", TypeGenreAutorisation::GA_Admin, bit17, true, true, true, {17}, {149}},
      {"sans groupe: l'ensemble restreint", TypeGenreAutorisation::GA_Admin, {}, false, true, true, {149, 222}, {17}},
      {"sans table des groupes: tous les droits dans l'ensemble complet", TypeGenreAutorisation::GA_Consult, {}, true,
       false, true, {17, 149}, {222}},
      {"base des utilisateurs absente: l'ensemble restreint", TypeGenreAutorisation::GA_Admin,
       std::vector<Byte>(32, 0xFF), true, true, false, {149}, {17}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Source.Connecter(u"ADMIN", c.Autorisations, c.Droits, u"G");
    Source.AvecGroupe = c.AvecGroupe;
    Source.TableGroupes = c.TableGroupes;
    Source.Disponible = c.Disponible;
    TypeDroitsUtilisateur d;
    U::LireDroitsUtilisateurConnecte(d);
    for (Integer b : c.Presents) EXPECT_TRUE(d.Droit(b)) << b;
    for (Integer b : c.Absents) EXPECT_FALSE(d.Droit(b)) << b;
  }
}

TEST_F(Droits, SansLoginToutLEnsembleCompletEtAucuneSemaine) {
  Placer(Proprietaire);
  TypeDroitsUtilisateur d;
  U::LireDroitsUtilisateurConnecte(d);
  EXPECT_EQ(d.Droits, U::EnsembleComplet());
  EXPECT_EQ(d.NbSemainesAvant, 0u);
  EXPECT_EQ(d.NbSemainesApres, 0u);
}

TEST_F(Droits, SemainesAvantEtApresPlafonneesParLAnnee) {
  Placer(GroupeRestreint);
  TParametresAnnee& annee = *B.Base->ParametresAnnee;
  annee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
  const double premier = annee.DateDebutSemaine(1).Valeur;
  const Cardinal semaines = Cardinal(annee.DerniereDate().Valeur - premier) / 7 + 1;
  ASSERT_EQ(semaines, 43u);
  struct Cas {
    Byte Octet27, Octet28, Octet29;  // bits 216-223, 224-231, 232-239
    Cardinal Avant, Apres;
  };
  const Cas cas[] = {
      {0x80, 0xFF, 0x07, 0, 1},  // 63 and 63 weeks in a year of 43: the fallbacks
      {0x80, 0x01, 0x00, 3, 0},  // bits 223 and 224 weigh 1 and 2
      {0x00, 0x20, 0x01, 0, 9},  // bits 229 and 232 weigh 1 and 8
      {0x00, 0x00, 0x00, 0, 0},
  };
  for (const Cas& c : cas) {
    std::vector<Byte> droits(32, 0xFF);
    droits[27] = c.Octet27;
    droits[28] = c.Octet28;
    droits[29] = c.Octet29;
    Source.Connecter(u"VIE", TypeGenreAutorisation::GA_Consult, droits, u"CPE");
    EXPECT_EQ(U::NombreDeSemainesAvant(), c.Avant);
    EXPECT_EQ(U::NombreDeSemainesApres(), c.Apres);
  }
  // Without a loaded base the counts are 0.
  B.Maj->MettreAJour(0, nullptr);
  EXPECT_EQ(U::NombreDeSemainesApres(), 0u);
}

TEST_F(Droits, LesDroitsSuiventLesChangementsDuGroupe) {
  Placer(Administrateur);
  EXPECT_TRUE(U::LUtilisateurPeutSaisirLesNotes());
  Source.Groupe.Autorisations = TypeGenreAutorisation::GA_Consult;  // changed behind a cached decoding...
  ++Source.Compteur;                                                 // ...which the users tables announce
  EXPECT_FALSE(U::LUtilisateurPeutSaisirLesNotes());
  EXPECT_EQ(U::AutorisationsDuGroupeConnecte(), TypeGenreAutorisation::GA_Consult);
}

TEST_F(Droits, LecteursDesProfils) {
  Placer(AutreProfesseur);
  EXPECT_TRUE(U::ProfesseurPeutCreerSousService(Autre));
  EXPECT_FALSE(U::ProfesseurPeutCreerSousService(Owner));
  EXPECT_FALSE(U::ProfesseurPeutCreerSousService(0));
  EXPECT_FALSE(U::ProfesseurPeutCreerSousService(999));
  EXPECT_TRUE(U::ProfesseurPeutCreerMotifPunition(0));  // 0 gives true
  EXPECT_FALSE(U::ProfesseurPeutCreerMotifPunition(Autre));
  // The principal-teacher readers test the connection's flag, not the teacher's classes.
  EXPECT_FALSE(U::ProfesseurPrincipalPeutImprimerLesBulletins(Autre));
  U::SetEstProfesseurPrincipalConnecte(true);
  EXPECT_TRUE(U::ProfesseurPrincipalPeutImprimerLesBulletins(Autre));
  String libelle;
  U::StrLibelleAutorisation(ProfilComplet, libelle);
  EXPECT_EQ(libelle, u"Profil");
  U::StrLibelleAutorisation(999, libelle);
  EXPECT_EQ(libelle, u"");
  EXPECT_TRUE(U::EstProfesseurPrincipal(Autre));
  EXPECT_FALSE(U::EstProfesseurPrincipal(Owner));
}

TEST_F(Droits, AppreciationDeStage) {
  const Cardinal relation = BaseCouranteEssai::Creer<TypeRelationStageProfesseur>(
      B.Base->XiRelationStageProfesseur, [&](TypeRelationStageProfesseur& r) {
        r.NumeroStage = 0;
        r.NumeroProfesseur = Autre;
      });
  Placer(Administrateur);
  EXPECT_TRUE(U::LUtilisateurPeutSaisirLAppreciationDeStage(999));  // Modification, no teacher
  Placer(AutreProfesseur);
  EXPECT_TRUE(U::LUtilisateurPeutSaisirLAppreciationDeStage(relation));
  EXPECT_FALSE(U::LUtilisateurPeutSaisirLAppreciationDeStage(999));
  Placer(Proprietaire);
  EXPECT_FALSE(U::LUtilisateurPeutSaisirLAppreciationDeStage(relation));
  EXPECT_FALSE(U::ImpressionMotsDePasseInspecteursDisponible());
}

}  // namespace DroitsTest
