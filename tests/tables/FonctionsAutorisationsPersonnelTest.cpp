// Staff functions, authorisation profiles with their older stored rights, and user copies.
#include <gtest/gtest.h>

#include <cstring>

#include "tables/tables/TableKel_AutorisationPersonnel.h"
#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"
#include "tables/tables/TableKel_CopieUtilisateur.h"
#include "tables/tables/TableKel_FonctionPersonnel.h"

namespace ql {
namespace FonctionsAutorisationsPersonnelTest {

using GF = TypeGenreFonctionPersonnel;
using OFP = TypeOrigineCreationFonctionPersonnel;
using MCP = TypeModeConnectionPersonnel;
using V = std::vector<Cardinal>;

// The rights of a rubric that are true, by their path.
std::vector<String> DroitsAccordes(const TypeRubriqueAutorisation& ARubrique) {
  std::vector<String> droits;
  const PTypeInfo type = TypeInfoOf<TypeRubriqueAutorisation>();
  const auto parcourir = [&](auto&& soi, PTypeInfo AType, const Byte* AContenu, const String& APrefixe) -> void {
    for (const TFieldInfo& c : AType->Fields) {
      const String nom = APrefixe + Utf8ToString(std::string(c.Name));
      if (c.Type->Kind == TTypeKind::tkRecord)
        soi(soi, c.Type, AContenu + c.Offset, nom + u".");
      else if (AContenu[c.Offset] != 0)
        droits.push_back(nom);
    }
  };
  parcourir(parcourir, type, reinterpret_cast<const Byte*>(&ARubrique), String());
  return droits;
}

TEST(AutorisationPersonnelTest, ProfilsEtDroitsParDefaut) {
  Possede<TXiAutorisationPersonnel> profils = CreerPossede<TXiAutorisationPersonnel>();
  TypeAutorisationPersonnel p = profils->NouvelArticle();
  EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationAutorisationPersonnel::OCAPe_Utilisateur);
  EXPECT_EQ(DroitsAccordes(p.Autorisations[MCP::MCP_Verdane]),
            (std::vector<String>{u"SaisieAutorisee", u"AutAbsence.AutoriserSaisie_Absence",
                                 u"AutAbsence.AutoriserSaisie_AbsenceRepas", u"AutAbsence.AutoriserSaisie_FeuilleAppel",
                                 u"AutVieEtablissement.ConsulterActualites"}));
  EXPECT_EQ(DroitsAccordes(p.Autorisations[MCP::MCP_Net]),
            (std::vector<String>{u"SaisieAutorisee", u"AutAbsence.AutoriserSaisie_FeuilleAppel",
                                 u"AutVieEtablissement.ConsulterActualites"}));
  EXPECT_EQ(ModeConnectionPersonnelCourant(), MCP::MCP_Verdane);

  p.Libelle = u"Vie scolaire";
  const Cardinal vie = profils->Creer(p);
  p.Libelle = u"Accueil";
  const Cardinal accueil = profils->Creer(p);
  EXPECT_THROW(profils->Creer(p), EExceptionCreationImpossible);
  EXPECT_EQ(profils->ListeParLibelle(), (V{accueil, vie}));
  EXPECT_EQ(profils->ChercherParLibelle(u"Vie scolaire"), vie);
  EXPECT_EQ(profils->ChercherParLibelle(u"Autre"), 0u);
  EXPECT_EQ(profils->Libelle(vie), u"Vie scolaire");
  EXPECT_EQ(profils->Libelle(99), u"");
  EXPECT_EQ(profils->ChercherProfilPredefini(), 0u);

  // One predefined profile at most; protected ones stay as they are.
  p = profils->NouvelArticle();
  p.Libelle = u"Profil 1";
  p.OrigineCreation = TypeOrigineCreationAutorisationPersonnel::OCAPe_Pre_Profil1;
  const Cardinal defaut = profils->Creer(p);
  p.Libelle = u"Profil 2";
  EXPECT_THROW(profils->Creer(p), EExceptionCreationImpossible);
  EXPECT_EQ(profils->ChercherProfilPredefini(), defaut);
  profils->ProtegerProfil(defaut);
  profils->SetNumeroAutorisationParDefaut(defaut);
  EXPECT_FALSE(profils->EstModifiable(defaut) || profils->EstSupprimable(defaut));
  EXPECT_TRUE(profils->EstModifiable(vie) && profils->EstSupprimable(99));
  profils->DebuterTransaction();
  profils->ProtegerProfil(vie);
  profils->AnnulerTransaction();
  EXPECT_TRUE(profils->EstModifiable(vie));
  profils->Vider();
  EXPECT_TRUE(profils->EstModifiable(defaut));
  EXPECT_EQ(profils->NumeroAutorisationParDefaut(), 0u);
}

TEST(AutorisationPersonnelTest, DroitsDesAnciennesBases) {
  TypeNETRubriqueAutorisationAvant21 ancienne;
  std::memset(static_cast<void*>(&ancienne), 1, sizeof ancienne);
  TypeRubriqueAutorisation r;
  std::memset(static_cast<void*>(&r), 1, sizeof r);
  ConvertirRubriqueAutorisationAvant21(ancienne, r);
  std::vector<String> attendus{u"SaisieAutorisee",
                               u"AutAbsence.AutoriserSaisie_Absence",
                               u"AutAbsence.ModifierMotifs_Absence",
                               u"AutAbsence.AutoriserSaisie_AbsenceRepas",
                               u"AutAbsence.AutoriserSaisie_AbsenceInternat",
                               u"AutAbsence.AutoriserSaisie_FeuilleAppel",
                               u"AutAbsence.SaisieSimplifiee_FeuilleAppel",
                               u"AutAbsence.AutoriserEnvoi_Courrier",
                               u"AutAbsence.AutoriserEnvoi_SMS",
                               u"AutVieEtablissement.ConsulterActualites",
                               u"AutVieEtablissement.ConsulterAgenda",
                               u"AutVieEtablissement.ConsulterMenus"};
  std::vector<String> competences;
  for (const String c : {u"AccesCompetences", u"AccesPilier1", u"AccesPilier2", u"AccesPilier3", u"AccesPilier4",
                         u"AccesPilier5", u"AccesPilier6", u"AccesPilier7", u"AccesPilierPerso", u"SaisirEvaluations",
                         u"ValiderItems", u"ValiderCompetences"})
    competences.push_back(u"AutCompetence." + c);
  std::vector<String> avecCompetences = attendus;
  avecCompetences.insert(avecCompetences.end(), competences.begin(), competences.end());
  EXPECT_EQ(DroitsAccordes(r), avecCompetences);

  TypeNetRubriqueAutorisationAvantKelvra kelvra;
  std::memset(static_cast<void*>(&kelvra), 1, sizeof kelvra);
  std::memset(static_cast<void*>(&r), 1, sizeof r);
  ConvertirRubriqueAutorisationAvantKelvra(kelvra, r);
  EXPECT_EQ(DroitsAccordes(r), attendus);

  // Each old right lands on its own new one.
  TypeNetAutorisationAbsenceAvant21 absence{};
  absence.AutoriserSaisie_FeuilleAppel = true;
  Type_AutorisationModePersonnel::TypeAutorisationAbsence nouvelle;
  ConvertirAutorisationAbsenceAvant21(absence, nouvelle);
  Type_AutorisationModePersonnel::TypeAutorisationAbsence seule{};
  seule.AutoriserSaisie_FeuilleAppel = true;
  EXPECT_EQ(std::memcmp(&nouvelle, &seule, sizeof seule), 0);
  TypeNetAutorisationVieEtablissementAvant21 vie{};
  vie.ConsulterMenus = true;
  TypeAutorisationVieEtablissement vieNouvelle;
  ConvertirAutorisationVieEtablissementAvant21(vie, vieNouvelle);
  EXPECT_TRUE(bool(vieNouvelle.ConsulterMenus));
  EXPECT_FALSE(bool(vieNouvelle.ConsulterActualites) || bool(vieNouvelle.ConsulterAgenda));
}

class FonctionPersonnelTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ANom, GF AGenre, OFP AOrigine = OFP::OCFP_Utilisateur) {
    TypeFonctionPersonnel f = Fonctions->NouvelArticle();
    f.Nom = ANom;
    f.GenreFonction = AGenre;
    f.OrigineCreation = AOrigine;
    return Fonctions->Creer(f);
  }
  Possede<TXiFonctionPersonnel> Fonctions = CreerPossede<TXiFonctionPersonnel>();
};

TEST_F(FonctionPersonnelTest, FonctionsEtGenres) {
  const TypeFonctionPersonnel d = Fonctions->NouvelArticle();
  EXPECT_EQ(d.OrigineCreation, OFP::OCFP_Utilisateur);
  EXPECT_EQ(d.GenreFonction, GF::FP_Autre);
  EXPECT_EQ(d.Nom, u"");
  const Cardinal cpe = Ajouter(u"CPE", GF::FP_VieScolaire, OFP::OCFP_CPE);
  const Cardinal surveillant = Ajouter(u"Assistant d'éducation", GF::FP_Encadrement);
  const Cardinal principal = Ajouter(u"Principal", GF::FP_Direction);
  const Cardinal autre = Ajouter(u"Documentaliste", GF::FP_Autre);
  const Cardinal aucune = Ajouter(u"Stagiaire", GF::FP_Aucune);
  EXPECT_THROW(Ajouter(u"cpe", GF::FP_Autre), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(u"CPE bis", GF::FP_Autre, OFP::OCFP_CPE), EExceptionCreationImpossible);
  EXPECT_EQ(Fonctions->ChercherParOrigineCreation(OFP::OCFP_CPE), cpe);
  EXPECT_EQ(Fonctions->ChercherParOrigineCreation(OFP::OCFP_Utilisateur), 0u);
  EXPECT_EQ(Fonctions->ChercherParOrigineCreation(OFP::OCFP_Proviseur), 0u);
  EXPECT_EQ(Fonctions->ChercherParNom(u"Principal"), principal);
  EXPECT_EQ(Fonctions->NomFonction(autre), u"Documentaliste");
  EXPECT_EQ(Fonctions->NomFonction(99), u"");
  EXPECT_EQ(Fonctions->GenreFonction(99), GF::FP_Aucune);
  EXPECT_TRUE(Fonctions->EstFonctionDirection(principal));
  EXPECT_FALSE(Fonctions->EstFonctionDirection(cpe) || Fonctions->EstFonctionDirection(99));
  const struct {
    Cardinal Fonction;
    bool Parents;
  } cas[] = {{cpe, true}, {surveillant, false}, {principal, true}, {autre, true}, {aucune, false}, {99, false}};
  for (const auto& c : cas) EXPECT_EQ(Fonctions->PeutRecevoirEmailsParents(c.Fonction), c.Parents) << c.Fonction;
  EXPECT_EQ(Fonctions->ListeParGenreFonction(GF::FP_Autre), V{autre});
  EXPECT_EQ(Fonctions->ListeParGenreFonction(GF::FP_Administratif), V{});
  EXPECT_EQ(String(LibellesGenreFonctionPersonnel[Integer(GF::FP_Encadrement)]), u"Surveillance");
  EXPECT_EQ(String(NomsFonctionsPredefinies[Integer(OFP::OCFP_AssistanteSociale)]), u"Assistante sociale");
  EXPECT_EQ(GenresFonctionsPredefinies[Integer(OFP::OCFP_Proviseur)], GF::FP_Direction);
}

TEST_F(FonctionPersonnelTest, FonctionProfesseurEtProtections) {
  // A user's function named like the teacher role is protected but is not the teacher function.
  const Cardinal homonyme = Ajouter(u"Professeur", GF::FP_Autre);
  Fonctions->ProtegerFonction(homonyme);
  Fonctions->ProtegerFonction(99);
  EXPECT_FALSE(Fonctions->EstModifiable(homonyme) || Fonctions->EstSupprimable(homonyme));
  EXPECT_EQ(Fonctions->NumeroFonctionProfesseur(), 0u);

  const Cardinal prof = Ajouter(u"Enseignant", GF::FP_Autre, OFP::OCFP_Professeur);
  EXPECT_EQ(Fonctions->NumeroFonctionProfesseur(), prof);
  Fonctions->Vider();
  EXPECT_EQ(Fonctions->EtatPropre().NumeroFonctionProfesseur, 0u);
  const Cardinal protege = Ajouter(u"Professeur", GF::FP_Autre, OFP::OCFP_Professeur);
  Fonctions->ProtegerFonction(protege);
  EXPECT_EQ(Fonctions->EtatPropre().NumeroFonctionProfesseur, protege);
  EXPECT_FALSE(Fonctions->EstSupprimable(protege));
}

TEST(CopiesUtilisateurTest, RecherchesEtReferences) {
  Possede<TXiCopieGroupeUtilisateur> groupes = CreerPossede<TXiCopieGroupeUtilisateur>();
  Possede<TXiCopieUtilisateur> utilisateurs = CreerPossede<TXiCopieUtilisateur>(groupes.get());
  utilisateurs->DeclarerReferences();
  TypeCopieGroupeUtilisateur g{};
  g.Nom = u"Vie scolaire";
  g.NumeroOriginal = 4;
  const Cardinal groupe = groupes->Creer(g);
  EXPECT_EQ(groupes->ChercherParOriginal(4), groupe);
  EXPECT_EQ(groupes->ChercherParOriginal(0), 0u);
  EXPECT_EQ(groupes->ChercherParNom(u"Vie scolaire"), groupe);
  EXPECT_THROW(groupes->Creer(g), EExceptionCreationImpossible);

  const auto ajouter = [&](const String& ANom, Cardinal AOriginal, Cardinal AGroupe) {
    TypeCopieUtilisateur u{};
    u.Nom = ANom;
    u.NumeroOriginal = AOriginal;
    u.NumeroCopieGroupe = AGroupe;
    return utilisateurs->Creer(u);
  };
  const Cardinal premier = ajouter(u"Martin", 7, groupe);
  const Cardinal second = ajouter(u"Martin", 0, 0);
  const Cardinal libre = ajouter(u"Durand", 0, groupe);
  const Cardinal libre2 = ajouter(u"Durand", 0, 0);
  const Cardinal pris = ajouter(u"Petit", 8, 0);
  const Cardinal pris2 = ajouter(u"Petit", 9, 0);
  EXPECT_THROW(ajouter(u"Autre", 7, 0), EExceptionCreationImpossible);
  EXPECT_THROW(ajouter(u"Autre", 0, 99), EExceptionReferencementInvalide);
  const struct {
    String Nom;
    Cardinal Attendu;
  } cas[] = {{u"Martin", second}, {u"Durand", libre}, {u"Petit", pris}, {u"Inconnu", 0}};
  for (const auto& c : cas) EXPECT_EQ(utilisateurs->ChercherParNom(c.Nom), c.Attendu) << StringToUtf8(c.Nom);
  (void)libre2;
  (void)pris2;
  EXPECT_EQ(utilisateurs->ChercherParOriginal(7), premier);
  EXPECT_EQ(utilisateurs->ListeParCopieGroupe(groupe), (V{premier, libre}));
  EXPECT_THROW(groupes->Supprimer(groupe), EExceptionReferencementArticleSurSuppression);
}

}  // namespace FonctionsAutorisationsPersonnelTest
}  // namespace ql
