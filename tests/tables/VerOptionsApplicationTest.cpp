// The application options: defaults, descriptions and the start-up reset.
#include "tables/parameters/VerOptionsApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "foundation/stores/OptionsWrapper.h"

namespace ql {
namespace VerOptionsApplicationTest {

struct Cas {
  const char* Chemin;
  const char16_t* Description;
  bool ParDefaut;  // for the switches
};

// Every option in declaration order; the packet size is the only integer.
const Cas Options[] = {
    {"debug", u"active le mode de debug (accès aux menus + infos détaillées)", false},
    {"VerificationSynchroRequete.actif", u"active la vérification de synchonisation fichier/mémoire", false},
    {"AdmissionPostBac", u"Active le menu pour l'export vers Admission Post-Bac", true},
    {"ExportLPC", u"Active le menu pour l'export vers LPC", true},
    {"ImportGIBIIViaLPC", u"Active le menu pour l'import depuis fichier LPC", true},
    {"IdentDevoirDansCommentaire",
     u"Active l'affichage des Ident et DateCreation dans les commentaires de la liste des devoirs", false},
    {"AfficherCoutSMS", u"La colonne affichant le coût des SMS est affichée", false},
    {"TestHebergement", u"Active l'affichage du menu Fichier > Générer un fichier à envoyer au serveur hébergé", true},
    {"TaillePaquetPourHebergement", u"Taille en Mo des paquets envoyés pour l'hébergement", false},
    {"ToujoursCahierTexte", u"Force l'autorisation accès cahier de texte en monoposte", false},
    {"ImportGIBII", u"Active le menu pour l'import GIBII", true},
    {"EditerAvecTinyMCE", u"Active le nouvel éditeur de texte", true},
    {"ProgressionSansSousDossier", u"Progression importee sans sous dossiers", false},
    {"AutoriseAccesAuxProgressions", u"Acces aux Progressions en mode administratif", false},
    {"ActiverLaGestionDesTAFsDansLesProgressions", u"Activer l'utilisation travaux à faire dans les progressions",
     false},
    {"AutoriseAffectationElementsProgressionAuxCours",
     u"Autorise l'affectation des éléments de progressions aux cours", false},
    {"ActiverRemplissageProgressionsDepuisCahierDeTextes",
     u"Active l'option qui permet de récupérer des cahiers de textes dans une progression", false},
    {"ParametreCommentaireOrientation",
     u"Permettre au Chef d'établissement de saisir un commentaire dans l'orientation", false},
    {"AutorisationsPersonnelsAgenda", u"Acces des personnels à la modification de l'agenda", false},
    {"ExportNotaNet", u"Export NOTANET", false},
    {"SaisiePersonnelsActualites", u"Acces des personnels à la saisie des actualités", false},
    {"TracePublipostage", u"Trace les publipostages", false},
    {"ExportInfoEleveEnClaire", u"Export infos eleves en claire", false},
    {"ModifierModaliteDElection", u"Active le paramétrage des modalités d'élection pour Admission Post-Bac", false},
    {"AdmissionPostBac_3emeEtape", u"Active l'export des résultats de 1ère vers APB (Activation en Juin 2012)", true},
};

TEST(OptionsApplication, ChaqueOptionDecriteAvecSonDefautALaBonnePlace) {
  const TypeDescriptionOptions& d = VerOptionsApplication::Description();
  ASSERT_NE(d.Nom, nullptr);
  EXPECT_EQ(d.Nom->Descr(), u"Options VERDANE");
  ASSERT_EQ(d.Champs.size(), std::size(Options));
  const auto* defauts = reinterpret_cast<const Byte*>(&OptionsApplicationParDefaut);
  for (std::size_t i = 0; i < d.Champs.size(); ++i) {
    const Cas& cas = Options[i];
    const TypeChampOption& c = d.Champs[i];
    EXPECT_EQ(c.Chemin, Utf8ToString(cas.Chemin)) << i;
    ASSERT_NE(c.Attribut, nullptr) << cas.Chemin;
    EXPECT_EQ(c.Attribut->Descr(), String(cas.Description)) << cas.Chemin;
    ASSERT_GE(c.Offset, 0);
    ASSERT_LE(static_cast<std::size_t>(c.Offset + c.Taille), sizeof(TypeOptionsApplication));
    if (std::strcmp(cas.Chemin, "TaillePaquetPourHebergement") == 0) {
      EXPECT_EQ(c.Genre, TypeGenreOption::goInteger);
      EXPECT_EQ(c.Taille, static_cast<Integer>(sizeof(Integer)));
      Integer taille = -1;
      std::memcpy(&taille, defauts + c.Offset, sizeof taille);
      EXPECT_EQ(taille, 0);
    } else {
      EXPECT_EQ(c.Genre, TypeGenreOption::goBoolean) << cas.Chemin;
      EXPECT_EQ(c.Taille, static_cast<Integer>(sizeof(Boolean))) << cas.Chemin;
      EXPECT_EQ(defauts[c.Offset] != 0, cas.ParDefaut) << cas.Chemin;
    }
  }
  EXPECT_EQ(String(VerOptionsApplication::NomOptions), u"Options VERDANE");
}

// The options layer binds the global through the description: names, texts, types and
// defaults show in its trees, and a validated change reaches the global.
TEST(OptionsApplication, LieesParLaCoucheDesOptions) {
  VerOptionsApplication::Initialiser();
  TOptionsWrapperRTTI<TypeOptionsApplication> w(&OptionsApplication, OptionsApplicationParDefaut,
                                                VerOptionsApplication::Description().Nom->Descr(),
                                                OptionsWrapper::DecrireOptions(VerOptionsApplication::Description()));
  w.Initialiser();
  ASSERT_EQ(w.GetNbOptions(), Integer(std::size(Options)));
  for (Integer n = 0; n < w.GetNbOptions(); ++n) {  // the trees keep their own order
    const auto cas = std::find_if(std::begin(Options), std::end(Options),
                                  [&](const Cas& c) { return Utf8ToString(c.Chemin) == w.GetNomOption(n); });
    ASSERT_NE(cas, std::end(Options)) << StringToUtf8(w.GetNomOption(n));
    EXPECT_EQ(w.GetDescriptionOption(n), String(cas->Description));
    EXPECT_TRUE(w.EstValeurParDefaut(n)) << cas->Chemin;
    const bool taille = std::strcmp(cas->Chemin, "TaillePaquetPourHebergement") == 0;
    EXPECT_EQ(w.GetTypeOption(n), taille ? u"Integer" : u"Boolean") << cas->Chemin;
    EXPECT_EQ(w.GetValeurOption(n), taille ? u"0" : cas->ParDefaut ? u"TRUE" : u"FALSE") << cas->Chemin;
  }
  w.ValeurOptions().Affecter(u"ExportNotaNet", TProprietes::TypeValeurProp::DepuisBoolean(true));
  w.ValeurOptions().Affecter(u"VerificationSynchroRequete.actif", TProprietes::TypeValeurProp::DepuisBoolean(true));
  w.ValeurOptions().Affecter(u"TaillePaquetPourHebergement", TProprietes::TypeValeurProp::DepuisInteger(8));
  w.Valider();
  EXPECT_TRUE(OptionsApplication.ExportNotaNet);
  EXPECT_TRUE(OptionsApplication.VerificationSynchroRequete.actif);
  EXPECT_EQ(OptionsApplication.TaillePaquetPourHebergement, 8);
  EXPECT_TRUE(OptionsApplication.AdmissionPostBac);
  VerOptionsApplication::Initialiser();
}

TEST(OptionsApplication, LeDemarrageRemetLesDefauts) {
  OptionsApplication.AdmissionPostBac_3emeEtape = false;
  OptionsApplication.ExportNotaNet = true;
  OptionsApplication.TaillePaquetPourHebergement = 12;
  OptionsApplication.VerificationSynchroRequete.actif = true;
  VerOptionsApplication::Initialiser();
  EXPECT_TRUE(OptionsApplication.AdmissionPostBac_3emeEtape);
  EXPECT_FALSE(OptionsApplication.ExportNotaNet);
  EXPECT_EQ(OptionsApplication.TaillePaquetPourHebergement, 0);
  EXPECT_FALSE(OptionsApplication.VerificationSynchroRequete.actif);
  EXPECT_FALSE(OptionsApplication.debug);
}

}  // namespace VerOptionsApplicationTest
}  // namespace ql
