#include <gtest/gtest.h>

#include <vector>

#include "engine/journal/CommandeReseau.h"
#include "engine/journal/FSModeRequete.h"
#include "engine/journal/NotificationsReseau.h"
#include "engine/journal/OrdreReseau.h"
#include "foundation/values/Erreur.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSElements.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace OrdreReseauTests {
namespace {

using Octets = std::vector<Byte>;

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  explicit Banc(const Octets& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

// An order that counts its treatments, records the flag it saw and fails on request.
class TOrdreEssai : public TCommandeReseau {
  QL_OBJET_SERIALISABLE(TOrdreEssai, TCommandeReseau)
  QL_PROPRIETES_PUBLIEES(TOrdreEssai, QL_PROPRIETE(Valeur, Cardinal))

 public:
  using TCommandeReseau::TCommandeReseau;
  Cardinal GetValeur() { return GetParametreCardinal(1); }
  void SetValeur(Cardinal v) { SetParametreCardinal(1, v); }
  void SetSynchrone(bool s) { FSynchrone = s; }

  void Executer(IPtr<IResultat>& resultat) override {
    ++Executions;
    FlagVu = FSynchroneEnCours;
    resultat = Message.empty() ? nullptr : IPtr<IResultat>(Construire<TErreur>(Message));
    if (Lever) throw Exception(u"échec");
  }

  Integer Executions = 0;
  bool FlagVu = false;
  bool Lever = false;
  String Message;
};

// A peer that treats orders synchronously by running them here.
class TInterlocuteurEssai : public TInterlocuteur, public virtual IComportementSynchrone {
  QL_CLASS(TInterlocuteurEssai, TInterlocuteur)

 public:
  using TInterlocuteur::TInterlocuteur;
  void TraiterSynchrone(TObject* ordre, IInterface* argument, IPtr<IResultat>& resultat) override {
    ArgumentRecu = argument;
    dynamic_cast<TOrdreReseau*>(ordre)->TraiterLocalement(resultat);
  }
  IInterface* ArgumentRecu = nullptr;
};

// An order that still offers the old synchronous interface itself.
class TOrdreAncien : public TOrdreEssai, public virtual IComportementSynchrone {
  QL_OBJET_SERIALISABLE(TOrdreAncien, TOrdreEssai)

 public:
  using TOrdreEssai::TOrdreEssai;
  void TraiterSynchrone(TObject*, IInterface*, IPtr<IResultat>&) override {}
};

template <typename T = TOrdreEssai>
Possede<T> NouvelOrdre(IInterlocuteur* interlocuteur = nullptr) {
  return Possede<T>(Construire<T>(interlocuteur));
}

}  // namespace

TEST(OrdreReseauTest, TraiterWithoutBehaviourOrPeerDoesNothing) {
  auto ordre = NouvelOrdre();
  IPtr<IResultat> resultat(Construire<TErreur>(u"ancien"));
  ordre->Traiter(nullptr, nullptr, resultat);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(ordre->Executions, 0);
}

TEST(OrdreReseauTest, LocalTreatmentStoresTheResultAndRestoresTheFlag) {
  auto ordre = NouvelOrdre();
  ordre->Message = u"refusé";
  IPtr<IResultat> resultat;
  ordre->Traiter(TComportementLocal::ClassInfo(), nullptr, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"refusé");
  EXPECT_TRUE(MemeObjet(ordre->GetResultatTraiter().get(), resultat.get()));
  // A command is not synchronous: the flag stays off under the local behaviour.
  EXPECT_FALSE(ordre->FlagVu);

  ordre->SetSynchrone(true);
  ordre->Lever = true;
  EXPECT_THROW(ordre->Traiter(TComportementLocal::ClassInfo(), nullptr, resultat), Exception);
  EXPECT_TRUE(ordre->FlagVu);
  EXPECT_FALSE(ordre->GetSynchroneEnCours());
}

TEST(OrdreReseauTest, PeerBehaviourIsUsedWhenNoneIsGiven) {
  const IPtr<TInterlocuteurEssai> pair(
      Construire<TInterlocuteurEssai>(1, TComportementSynchrone::ClassInfo()));
  auto ordre = NouvelOrdre(pair.get());
  IPtr<IResultat> resultat;
  const IPtr<IResultat> argument(Construire<TResultat>());
  ordre->Traiter(nullptr, argument.get(), resultat);
  EXPECT_EQ(ordre->Executions, 1);
  EXPECT_TRUE(ordre->FlagVu);  // the synchronous behaviour sets it, even for a command
  EXPECT_EQ(pair->ArgumentRecu, static_cast<IInterface*>(argument.get()));
  EXPECT_FALSE(ordre->GetSynchroneEnCours());

  pair->SetComportement(TComportementLocal::ClassInfo());
  ordre->Traiter(nullptr, nullptr, resultat);
  EXPECT_EQ(ordre->Executions, 2);
}

TEST(OrdreReseauTest, BehavioursReportWhatTheyCannotDo) {
  IPtr<IResultat> resultat;
  TMemoryStream pasUnOrdre;
  TComportementLocal::Traiter(TComportementLocal::ClassInfo(), &pasUnOrdre, nullptr, resultat,
                              nullptr);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"L'objet de classe TMemoryStream n'est pas un TOrdreReseau");

  // No peer: no result.
  auto ordre = NouvelOrdre();
  ordre->Traiter(TComportementSynchrone::ClassInfo(), nullptr, resultat);
  EXPECT_FALSE(resultat);

  // A peer without the interface, for both peer behaviours.
  const IPtr<IInterlocuteur> simple(Construire<TInterlocuteur>(2, nullptr));
  auto adresse = NouvelOrdre(simple.get());
  adresse->Traiter(TComportementSynchrone::ClassInfo(), nullptr, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(),
            u"Le comportement client serveur TComportementSynchrone n'est pas implémenté par la "
            u"classe");
  adresse->Traiter(TComportementAsynchrone::ClassInfo(), nullptr, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(),
            u"Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la "
            u"classe");
  EXPECT_EQ(adresse->Executions, 0);

  auto ancien = NouvelOrdre<TOrdreAncien>(simple.get());
  ancien->Traiter(TComportementSynchrone::ClassInfo(), nullptr, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage().rfind(
                u"Méchanisme de traitement des ordres réseau devenu obsolète", 0),
            0u);
  EXPECT_EQ(ancien->Executions, 0);
}

TEST(OrdreReseauTest, RequestHoldsTheFlagAndParametersResponseTheResult) {
  auto ordre = NouvelOrdre();
  ordre->SetValeur(0x01020304);
  Banc requete;
  ordre->EcrireRequete(requete.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(requete.Ecrits(), (Octets{0x00, 0x04, 0x03, 0x02, 0x01}));

  Banc reponse;
  ordre->EcrireReponse(reponse.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(reponse.Ecrits(), (Octets{0x03, 0x00, 0x00, 0x00, 'N', 'I', 'L'}));

  auto lu = NouvelOrdre();
  Banc relecture({0x01, 0x2A, 0x00, 0x00, 0x00});
  lu->LireRequete(relecture.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(lu->GetValeur(), 42u);
  EXPECT_TRUE(lu->GetSynchroneEnCours());
}

TEST(OrdreReseauTest, OrderIsRebuiltFromItsRequestByClassName) {
  auto ordre = NouvelOrdre();
  ordre->SetValeur(7);
  Banc b;
  b.Formateur->EcrireObjet(ordre.get(), TFSModeRequete::Format());
  b.Flux.SetPosition(0);
  Possede<TObject> lu(b.Formateur->LireObjet(TFSModeRequete::Format()));
  auto* relu = dynamic_cast<TOrdreEssai*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->GetValeur(), 7u);
  EXPECT_FALSE(relu->LiberationAutomatique());
  const IPtr<IMetaInfoClasse> meta = relu->GetMetaInfoClasse();
  EXPECT_NE(dynamic_cast<TInstanciateurOrdreReseau*>(QueryAs<IInstanciateur>(meta).get()), nullptr);
}

TEST(OrdreReseauTest, CompositeGathersTheFailuresOfItsCommands) {
  auto tenue = CreerPossede<TNotificationsReseau>(static_cast<IInterlocuteur*>(nullptr));
  TNotificationsReseau& composee = *tenue;
  EXPECT_TRUE(Supports<ICommandeModification>(static_cast<IInterface*>(&composee)));
  EXPECT_FALSE(composee.GetSynchrone());
  IPtr<IResultat> resultat;
  composee.Traiter(TComportementLocal::ClassInfo(), nullptr, resultat);
  EXPECT_FALSE(resultat);

  for (const char16_t* message : {u"", u"un", u"", u"deux"}) {
    auto c = NouvelOrdre();
    c->Message = message;
    composee.Ajouter(c.release());
  }
  composee.Traiter(TComportementLocal::ClassInfo(), nullptr, resultat);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"");
  ASSERT_EQ(resultat->NombreResultats(), 2);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), u"un");
  EXPECT_EQ(resultat->GetResultats()[1]->GetMessage(), u"deux");
  for (Integer i = 0; i < composee.Nombre(); ++i)
    EXPECT_EQ(dynamic_cast<TOrdreEssai*>(composee.Commande(i))->Executions, 1);
}

TEST(OrdreReseauTest, CompositeRequestCountsAndWritesItsCommands) {
  auto tenueVide = CreerPossede<TCommandeReseauComposee>(false, nullptr);
  TCommandeReseauComposee& vide = *tenueVide;
  Banc b;
  vide.EcrireRequete(b.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(b.Ecrits(), (Octets{0x00, 0x00, 0x00, 0x00, 0x00}));
  Banc rien;
  vide.EcrireReponse(rien.Formateur.get(), TFSElements::Format());
  EXPECT_TRUE(rien.Ecrits().empty());

  auto tenue = CreerPossede<TCommandeReseauComposee>(false, nullptr);
  TCommandeReseauComposee& composee = *tenue;
  auto c = NouvelOrdre();
  c->SetValeur(5);
  composee.Ajouter(c.release());
  Banc ecrit;
  composee.EcrireRequete(ecrit.Formateur.get(), TFSElements::Format());
  ecrit.Flux.SetPosition(0);
  auto tenueRelue = CreerPossede<TCommandeReseauComposee>(false, nullptr);
  TCommandeReseauComposee& relue = *tenueRelue;
  relue.LireRequete(ecrit.Formateur.get(), TFSElements::Format());
  ASSERT_EQ(relue.Nombre(), 1);
  EXPECT_EQ(dynamic_cast<TOrdreEssai*>(relue.Commande(0))->GetValeur(), 5u);
}

TEST(OrdreReseauTest, CorruptCompositeCountIsTheReadError) {
  // A count of a million commands with four bytes left.
  Banc b({0x00, 0x40, 0x42, 0x0F, 0x00, 0x03, 0x00, 0x00, 0x00});
  auto tenue = CreerPossede<TCommandeReseauComposee>(false, nullptr);
  TCommandeReseauComposee& composee = *tenue;
  EXPECT_THROW(composee.LireRequete(b.Formateur.get(), TFSElements::Format()), EReadError);
  Banc negatif({0x00, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW(composee.LireRequete(negatif.Formateur.get(), TFSElements::Format()), EReadError);
  EXPECT_EQ(composee.Nombre(), 0);
}

}  // namespace OrdreReseauTests
