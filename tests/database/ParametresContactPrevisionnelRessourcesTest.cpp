// The blocks of the contact, grading, forecast and resources parameter sets.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Contact.h"
#include "database/blocks/NetParametresKel_Notation.h"
#include "database/blocks/NetParametresKel_Previsionnel.h"
#include "database/blocks/NetParametresKel_Ressources.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresContactPrevisionnelRessourcesTests {
using namespace ql::essai_jeux;

TEST(ParametresContact, SetterOrderReplayBlockAndRollback) {
  using J = TParametresContact;
  VerifierJeu<J, TNetParametresContact>({{"prefix", [](J& j) { j.SetIndicatifTelephonique(u"+262"); }, 0, {u""}}});
  BancJeu<J, TNetParametresContact> b;
  EXPECT_EQ(b.Bloc(), Chaine("CTCT") + Chaine("+33"));
}

TEST(ParametresPrevisionnel, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresPrevisionnel;
  VerifierJeu<J, TNetParametresPrevisionnel>({
      {"preferences",
       [](J& j) {
         TypePreferencesPrev p = j.Preferences();
         p.ColsMasquees = TypeOptionsColService{TypeOptionColService::ColServiceME};
         p.DateRecup = TDateTime(45100);
         j.SetPreferences(p);
       },
       0, {u"COLSMASQ", u"DATERECUP"}},
      {"without discipline", [](J& j) { j.SetAffecterServicesSansDiscipline(true); }, 1, {u""}},
      {"unavailabilities", [](J& j) { j.SetTenirCompteIndisposRepartition(false); }, 2, {u""}},
      {"hours", [](J& j) { j.SetTotalDGH(123.5); }, 3, {u""}},
      {"extra hours", [](J& j) { j.SetTotalHS(7.25); }, 4, {u""}},
      {"per class", [](J& j) { j.SetNombreElevesParClasseParDefaut(31); }, 5, {u""}},
      {"per group", [](J& j) { j.SetNombreElevesParGroupeParDefaut(17); }, 6, {u""}},
  });
  // Hidden columns the set cannot hold are dropped on reading.
  BancJeu<J, TNetParametresPrevisionnel> b;
  Octets octets = b.Bloc();
  const std::size_t colonnes = 4 + 3 + 1;  // after the name and the first flag
  octets.replace(colonnes, 4, U32(0xFFFFFFFF));
  BancJeu<J, TNetParametresPrevisionnel> relu;
  LireBloc(*relu.Net, octets);
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(relu.Jeu->Preferences().ColsMasquees), 0x07u);
}

TEST(ParametresRessources, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresRessources;
  VerifierJeu<J, TNetParametresRessources>({
      {"parts",
       [](J& j) {
         TypeNommagePartie p = j.NommageParties();
         p.FNomPartieFille = u"Demoiselles";
         p.FPrefixerPartiesDblAvecClasse = ByteBool(false);
         j.SetNommageParties(p);
       },
       1, {u"NomPartFille", u"PrefPartiesDblAvecClasse"}},
      {"groups",
       [](J& j) {
         TypeNommageGroupe g = j.NommageGroupes();
         g.PatternNom[3] = TEnumOptionsNomGroupe::eongNumABC;
         j.SetNommageGroupes(g);
       },
       2, {u"PatternNom"}},
      {"share", [](J& j) { j.SetQuotiteProfesseurParDefaut(0.5); }, 3, {u""}},
  });
}

TEST(ParametresRessources, BlockBytesCarryAnEmptyFourthText) {
  using J = TParametresRessources;
  BancJeu<J, TNetParametresRessources> b;
  const TypeNommagePartie& p = b.Jeu->NommageParties();
  const auto texte = [](const String& s) { return Chaine(StringToUtf8(s)); };
  Octets attendu = Chaine("RESS") + Bool(bool(p.FPrefixerAvecClasse)) + Bool(bool(p.FPrefixerAvecMatiere)) +
                   texte(p.FPrefixeStd) + Chaine("") + texte(p.FNomPartieFille) + texte(p.FNomPartieGarcon) +
                   texte(p.FNomPartie1Tiers) + texte(p.FNomPartie2Tiers) + texte(p.FPartitionDedoublement) +
                   texte(p.FPartitionUnTiersDeuxTiers) + texte(p.FPartitionGarconsFilles) +
                   texte(p.FPartitionArbitraire) + Bool(bool(p.FPrefixerPartiesDblAvecClasse)) +
                   texte(p.FSuffixePartiesDbl) + Canary;
  for (TEnumOptionsNomGroupe o : b.Jeu->NommageGroupes().PatternNom) attendu += Octets(1, char(o));
  attendu += texte(b.Jeu->NommageGroupes().SuffixeNom) + Canary + Reel(b.Jeu->QuotiteProfesseurParDefaut().Valeur());
  EXPECT_EQ(b.Bloc(), attendu);
  // A group pattern part past the enumeration is refused.
  Octets mauvais = attendu;
  const std::size_t pattern = mauvais.size() - 8 - 4 - texte(b.Jeu->NommageGroupes().SuffixeNom).size() - 4;
  mauvais[pattern] = '\x09';
  BancJeu<J, TNetParametresRessources> relu;
  EXPECT_THROW(LireBloc(*relu.Net, mauvais), ERangeError);
}

}  // namespace ParametresContactPrevisionnelRessourcesTests

namespace ParametresContactPrevisionnelRessourcesTests {

TEST(ParametresNotation, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresNotation;
  VerifierJeu<J, TNetParametresNotation>({
      {"surmark", [](J& j) { j.SetGenreSurmarkParDefaut(TypeGenreSurmark::SurUnNiveau); }, 0, {u""}},
      {"high", [](J& j) { j.SetEcartSurmarkHaut(5); }, 1, {u""}},
      {"low", [](J& j) { j.SetEcartSurmarkBas(4); }, 2, {u""}},
      {"average", [](J& j) { j.SetAfficherMoyenneGenerale(false); }, 3, {u""}},
      {"grouping", [](J& j) { j.SetResultatAfficherRegroupement(true); }, 4, {u""}},
      {"grading", [](J& j) { j.SetNotationParDefaut(TypeGenreNotation::Semestrielle); }, 5, {u""}},
      {"scale", [](J& j) { j.SetBaremeServiceNotation(10 * 256); }, 6, {u""}},
      {"sizes",
       [](J& j) {
         TypeTaillesMaxAppreciation t = j.TaillesMaxAppreciation();
         t[TypeGenreAppreciation::GA_Releve_Generale] = 400;
         j.SetTaillesMaxAppreciation(t);
       },
       7, {u"App4"}},
      {"yearly", [](J& j) { j.SetAfficherMoyenneAnnuelleDesServices(true); }, 8, {u""}},
      {"several years", [](J& j) { j.SetAfficherMoyenneGeneraleSuiviPluriannuel(false); }, 9, {u""}},
      {"abbreviation", [](J& j) { j.SetAfficherAbbreviationNiveauDAcquisition(true); }, 10, {u""}},
  });
}

TEST(ParametresNotation, OlderBasesHoldFewerValues) {
  using J = TParametresNotation;
  const Octets six = Chaine("NOT") + U32(1) + U32(7) + U32(6) + U32(3) + Bool(false) + Bool(true);
  Octets tailles;
  for (int i = 0; i < 7; ++i) tailles += Canary + U32(100 + i) + Canary;
  struct Cas {
    const char* Nom;
    std::vector<Byte> Version;
    Octets Octets_;
    bool Tailles, Drapeaux;
  };
  for (const Cas& c : {Cas{"11", {11, 3}, six, false, false},
                       Cas{"20.5", {20, 5}, six + U32(5120) + tailles, true, false},
                       Cas{"21", {21, 0, 0, 0}, six + U32(5120) + tailles + Bool(true) + Bool(false) + Bool(true), true, true}}) {
    SCOPED_TRACE(c.Nom);
    BancJeu<J, TNetParametresNotation> b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, c.Version));
    Possede<TNetParametresNotation> net(Construire<TNetParametresNotation>(base.get(), b.Jeu.get()));
    LireBloc(*net, c.Octets_);
    const J& j = *b.Jeu;
    EXPECT_EQ(j.EcartSurmarkHaut(), 7u);
    EXPECT_EQ(j.NotationParDefaut(), TypeGenreNotation::Annuelle);
    EXPECT_TRUE(j.ResultatAfficherRegroupement());
    EXPECT_EQ(j.TailleMaxAppreciation(TypeGenreAppreciation::GA_BilanAnnuel_Generale) == 106, c.Tailles);
    EXPECT_EQ(j.AfficherMoyenneAnnuelleDesServices(), c.Drapeaux);
  }
  // A kind past its enumeration is refused.
  BancJeu<J, TNetParametresNotation> b;
  Octets mauvais = six;
  mauvais[4 + 3] = '\x03';
  EXPECT_THROW(LireBloc(*b.Net, mauvais), ERangeError);
}

}  // namespace ParametresContactPrevisionnelRessourcesTests
