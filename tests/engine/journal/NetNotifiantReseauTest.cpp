#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/journal/CommandeReseau.h"
#include "engine/journal/NetNotifiantReseau.h"
#include "engine/journal/NotificationsReseau.h"
#include "engine/journal/TraceSimple.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/core/Trace.h"

using namespace ql;
namespace fs = std::filesystem;

namespace NetNotifiantReseauTests {
namespace {

Integer& CommandesLiberees() {
  static Integer n = 0;
  return n;
}

// A modification command that counts its destructions.
class TCommandeEssai : public TCommandeReseau {
  QL_OBJET_SERIALISABLE(TCommandeEssai, TCommandeReseau)

 public:
  using TCommandeReseau::TCommandeReseau;
  ~TCommandeEssai() override { ++CommandesLiberees(); }
  void Executer(IPtr<IResultat>& resultat) override { resultat = nullptr; }
};

// A client that takes orders asynchronously and records what it is sent: the number of
// commands of each group (0 for a command sent alone) and the argument.
class TClientAsynchrone : public TInterlocuteur, public virtual IComportementAsynchrone {
  QL_CLASS(TClientAsynchrone, TInterlocuteur)

 public:
  TClientAsynchrone() : TInterlocuteur(1, TComportementAsynchrone::ClassInfo()) {}
  void TraiterAsynchrone(TObject* ordre, IInterface* argument, IPtr<IResultat>& resultat) override {
    auto* groupe = dynamic_cast<TNotificationsReseau*>(ordre);
    Envois.push_back(groupe ? groupe->Nombre() : 0);
    if (auto p = QueryAs<ICustomParametre>(argument))
      Arguments.push_back(dynamic_cast<TParametreInteger*>(p.get())->GetValeur());
    // Reported errors are the notifier's to drop.
    resultat = IPtr<IResultat>(Construire<TErreur>(u"client injoignable"));
  }
  std::vector<Integer> Envois;
  std::vector<Integer> Arguments;
};

class NotifiantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "notifiant" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    Trace::DefinirDossierTraces(Utf8ToString(dossier.string()));
    trace.reset(Construire<TTraceSimple>(u"LenteursImportTym", false, 1, false, u"lenteurs.txt"));
    trace->Activer(1);
    gestionnaire = Interlocuteur::GetGestionnaireInterlocuteurs();
    gestionnaire->Vider();
    CommandesLiberees() = 0;
  }
  void TearDown() override {
    gestionnaire->Vider();
    trace.reset();
    Trace::DefinirDossierTraces(String());
    fs::remove_all(dossier);
  }
  IPtr<TClientAsynchrone> EnregistrerClient() {
    IPtr<TClientAsynchrone> c(Construire<TClientAsynchrone>());
    gestionnaire->Enregistrer({1}, c.get());
    return c;
  }
  static std::vector<Possede<TCommandeReseau>> Commandes(Integer n, IInterlocuteur* client) {
    std::vector<Possede<TCommandeReseau>> r;
    for (Integer i = 0; i < n; ++i) r.emplace_back(Construire<TCommandeEssai>(client));
    return r;
  }
  std::vector<std::string> LignesTrace() {
    std::ifstream f(dossier / "lenteurs.txt", std::ios::binary);
    const std::string tout(std::istreambuf_iterator<char>(f), {});
    std::vector<std::string> lignes;
    for (std::size_t debut = 0, fin; (fin = tout.find("\r\n", debut)) != std::string::npos;
         debut = fin + 2)
      lignes.push_back(tout.substr(debut, fin - debut));
    return lignes;
  }
  static bool LigneCompteurs(const std::string& ligne, int modifications) {
    const std::regex forme("Temps pass\xC3\xA9 \xC3\xA0 notifier les clients de " +
                           std::to_string(modifications) + " modifications : \\d+ ms");
    return std::regex_match(ligne, forme);
  }

  fs::path dossier;
  Possede<TTraceSimple> trace;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire;
};

}  // namespace

TEST_F(NotifiantTest, OverTheThresholdAGroupLeavesThenTheRestInOneGroup) {
  auto client = EnregistrerClient();
  TNetNotifiantReseau notifiant(10, 7, 3);
  notifiant.AjouterCommandesModif(Commandes(12, client.get()));
  // A group of 3 when the eleventh arrived, then the 9 left.
  EXPECT_EQ(client->Envois, (std::vector<Integer>{3, 9}));
  EXPECT_EQ(client->Arguments, (std::vector<Integer>{7, 7}));
  EXPECT_EQ(CommandesLiberees(), 12);
  EXPECT_EQ(notifiant.NombreEnAttente(), 0);
  const auto lignes = LignesTrace();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_TRUE(LigneCompteurs(lignes[0], 12)) << lignes[0];
  EXPECT_EQ(notifiant.GetNbModifications(), 0u);
}

TEST_F(NotifiantTest, GroupsOfOneSendEachCommandByItself) {
  auto client = EnregistrerClient();
  TNetNotifiantReseau notifiant(2, 0, 1);
  notifiant.AjouterCommandesModif(Commandes(4, client.get()));
  // The third and fourth push one out each; the two left go together.
  EXPECT_EQ(client->Envois, (std::vector<Integer>{0, 0, 2}));
  EXPECT_EQ(CommandesLiberees(), 4);
}

TEST_F(NotifiantTest, ATreatmentHoldsTheRestAndCountsUntilItEnds) {
  auto client = EnregistrerClient();
  TNetNotifiantReseau notifiant(10, 0, 3);
  notifiant.CommencerTraitementReseau();
  notifiant.AjouterCommandesModif(Commandes(5, client.get()));
  EXPECT_TRUE(client->Envois.empty());
  notifiant.AjouterCommandesModif(Commandes(7, client.get()));
  // The eleventh command pushed a group out; the 9 left wait for the end of the treatment.
  EXPECT_EQ(client->Envois, (std::vector<Integer>{3}));
  EXPECT_EQ(notifiant.NombreEnAttente(), 9);
  EXPECT_EQ(notifiant.GetNbModifications(), 3u);
  EXPECT_TRUE(LignesTrace().empty());
  notifiant.TerminerTraitementReseau();
  EXPECT_EQ(client->Envois, (std::vector<Integer>{3, 9}));
  EXPECT_FALSE(notifiant.GetTraitementReseauEnCours());
  const auto lignes = LignesTrace();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_TRUE(LigneCompteurs(lignes[0], 12)) << lignes[0];
}

TEST_F(NotifiantTest, ClientsThatCannotTakeOrdersLoseNothingButTheSending) {
  // A peer without the asynchronous treatment: the behaviour reports an error, which is dropped.
  IPtr<IInterlocuteur> local(Construire<TInterlocuteur>(1, TComportementLocal::ClassInfo()));
  gestionnaire->Enregistrer({1}, local.get());
  {
    TNetNotifiantReseau notifiant(2, 0, 1);
    EXPECT_NO_THROW(notifiant.AjouterCommandesModif(Commandes(4, local.get())));
    EXPECT_EQ(CommandesLiberees(), 4);
  }
  // No peer at all.
  gestionnaire->Vider();
  TNetNotifiantReseau notifiant(2, 0, 2);
  EXPECT_NO_THROW(notifiant.AjouterCommandesModif(Commandes(3, nullptr)));
  EXPECT_EQ(CommandesLiberees(), 7);
  const auto lignes = LignesTrace();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_TRUE(LigneCompteurs(lignes[1], 3)) << lignes[1];
}

TEST_F(NotifiantTest, CommandsStillQueuedAreFreedWithTheNotifier) {
  {
    TNetNotifiantReseau notifiant(10, 0, 3);
    notifiant.CommencerTraitementReseau();
    notifiant.AjouterCommandesModif(Commandes(4, nullptr));
    EXPECT_EQ(CommandesLiberees(), 0);
  }
  EXPECT_EQ(CommandesLiberees(), 4);
}

TEST(NetNotifiantReseau, ThresholdAndGroupSizeKeepGroupsWithinTheThreshold) {
  TNetNotifiantReseau notifiant(20, 0, 10);
  EXPECT_EQ(notifiant.GetSeuil(), 20);
  EXPECT_EQ(notifiant.GetNbNotifications(), 10);
  const struct {
    bool seuil;  // else the group size
    Integer valeur;
    Integer seuilAttendu, groupeAttendu;
  } cas[] = {
      {true, 0, 20, 10},   {true, -3, 20, 10},  {false, 21, 20, 10}, {false, 0, 20, 10},
      {false, 20, 20, 20}, {true, 8, 8, 8},     {false, 9, 8, 8},    {false, 5, 8, 5},
      {true, 12, 12, 5},
  };
  for (const auto& c : cas) {
    if (c.seuil)
      notifiant.SetSeuil(c.valeur);
    else
      notifiant.SetNbNotifications(c.valeur);
    EXPECT_EQ(notifiant.GetSeuil(), c.seuilAttendu) << c.valeur;
    EXPECT_EQ(notifiant.GetNbNotifications(), c.groupeAttendu) << c.valeur;
  }
  // A group size above the threshold at creation is refused like any other.
  TNetNotifiantReseau trop(5, 0, 6);
  EXPECT_EQ(trop.GetNbNotifications(), 0);
}

}  // namespace NetNotifiantReseauTests
