// The blocks of the contact, forecast and resources parameter sets.
#include <gtest/gtest.h>

#include "database/NetParametresKel_Contact.h"
#include "database/NetParametresKel_Previsionnel.h"
#include "database/NetParametresKel_Ressources.h"
#include "platform/rtl/Exception.h"
#include "tables/ParametresKel_Contact.h"
#include "tables/ParametresKel_Previsionnel.h"
#include "tables/ParametresKel_Ressources.h"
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
