#include "engine/base/NetBase.h"
#include "engine/base/NetBaseTrans.h"

#include <gtest/gtest.h>

#include "engine/tables/BaseXi.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tests/engine/BaseXiVide.h"

using namespace ql;

TEST(NetBase, TheTablesUseTheProxiesInUse) {
  Possede<TBaseXiVide> tables(Construire<TBaseXiVide>());
  Possede<TNetBase> base(Construire<TNetBase>(0));
  EXPECT_EQ(base->GetListeProxies(), nullptr);
  auto* locaux = Construire<TListeProxiesServicesInvocables>();
  base->SetProxiesLocaux(locaux);
  EXPECT_EQ(base->GetListeProxies(), locaux);
  base->SetBaseXi(tables.get());
  EXPECT_EQ(tables->GetServices(), locaux);
  // A new local list replaces the old one in the tables too.
  auto* autres = Construire<TListeProxiesServicesInvocables>();
  base->SetProxiesLocaux(autres);
  EXPECT_EQ(tables->GetServices(), autres);
  base->SetBaseXi(nullptr);
  EXPECT_EQ(base->GetBaseXi(), nullptr);
  // Freed while still attached: the tables forget the lists freed with it.
  base->SetBaseXi(tables.get());
  base.reset();
  EXPECT_EQ(tables->GetServices(), nullptr);

  // A copy registers no proxies in its tables.
  Possede<TBaseXiVide> tablesCopie(Construire<TBaseXiVide>());
  Possede<TNetBase> copie(Construire<TNetBase>(0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         EtatsNetBase::Copie, tablesCopie.get()));
  copie->SetProxiesLocaux(Construire<TListeProxiesServicesInvocables>());
  EXPECT_EQ(tablesCopie->GetServices(), nullptr);
  copie->SetBaseXi(nullptr);
}

TEST(NetBase, StatesNamesAndLocalExecution) {
  Possede<TNetBase> base(Construire<TNetBase>(2));
  EXPECT_EQ(base->GetNumeroBase(), 2);
  EXPECT_TRUE(base->ExecutionLocale());
  EXPECT_FALSE(Possede<TNetBase>(Construire<TNetBase>(0))->ExecutionLocale());
  EXPECT_FALSE(base->EstChargee());
  base->AjouterEtat(15);
  EXPECT_TRUE(base->EstChargee());
  EXPECT_EQ(base->GetOptions(), EtatsNetBase::Chargee);
  base->AjouterEtat(24);  // beyond the states that can be set one at a time
  EXPECT_EQ(base->GetOptions(), EtatsNetBase::Chargee);
  base->RetirerEtat(15);
  EXPECT_FALSE(base->EstChargee());
  EXPECT_EQ(base->GetNomAffiche(), u"");
  base->SetNomFichier(u"/bases/2026/notes.vqx");
  EXPECT_EQ(base->GetNomFichier(), u"/bases/2026/notes.vqx");
  EXPECT_EQ(base->GetNomAffiche(), u"notes.vqx");
  base->SetNomFichier(u"");
  EXPECT_EQ(base->GetNomFichier(), u"");
}

namespace {
struct TEcouteNetBase {
  void Surveiller(TNetBase* base, TypeEvenementNetBase evenement) { Evenements.push_back(evenement); }
  std::vector<TypeEvenementNetBase> Evenements;
};
}  // namespace

TEST(NetBase, NameEventsProcessingAndTransactionDepth) {
  Possede<TNetBaseTrans> base(Construire<TNetBaseTrans>(0));
  TEcouteNetBase ecoute;
  base->EvenementNetBase().Add(TEvenementNetBase(&ecoute, &TEcouteNetBase::Surveiller));
  base->SetNomFichier(u"/bases/notes.vqx");
  base->SetNomFichier(u"/bases/notes.vqx");  // unchanged: no event
  base->SetNomFichier(u"/bases/autre.vqx", true);
  EXPECT_EQ(ecoute.Evenements, (std::vector<TypeEvenementNetBase>{
                                   TypeEvenementNetBase::evt_NomBaseChange,
                                   TypeEvenementNetBase::evt_NomBaseChange}));
  // The main file takes the path and its extension.
  base->SetNomFichier(u"/bases/ecole.nb", false);
  EXPECT_EQ(base->GetFichierPrincipal()->GetNomFichier(), u"/bases/ecole.nb");
  EXPECT_EQ(base->GetFichierPrincipal()->GetExtension(), u".nb");

  EXPECT_TRUE(base->DebuterTraitement());
  EXPECT_FALSE(base->DebuterTraitement());
  base->TerminerTraitement();
  EXPECT_TRUE(base->DebuterTraitement());
  base->TerminerTraitement();

  // The tables use the local proxies while a transaction is open.
  Possede<TBaseXiVide> tables(Construire<TBaseXiVide>());
  base->SetBaseXi(tables.get());
  auto* locaux = Construire<TListeProxiesServicesInvocables>();
  base->SetProxiesLocaux(locaux);
  base->DebuterTransaction();
  base->DebuterTransaction();
  EXPECT_TRUE(base->TransactionEnCours());
  EXPECT_EQ(tables->GetServices(), locaux);
  base->TerminerTransaction();
  base->TerminerTransaction();
  base->TerminerTransaction();  // never below 0
  EXPECT_EQ(base->GetProfondeurTransaction(), 0);
  EXPECT_FALSE(base->TransactionEnCours());
  base->SetBaseXi(nullptr);

  // Destruction is the last event.
  base.reset();
  EXPECT_EQ(ecoute.Evenements.back(), TypeEvenementNetBase::evt_DestructionBase);
}

TEST(NetBase, AbandonMessagesAndIdentifier) {
  EXPECT_EQ(TNetBase::GetMessageCauseAbandon(TypeCauseAbandonLecture::VersionUlterieure),
            u"Cette base est illisible car enregistrée avec une version ultérieure !");
  EXPECT_EQ(TNetBase::GetMessageCauseAbandon(TypeCauseAbandonLecture::VersionTropAncienne),
            u"Votre installation ne vous permet pas de lire cette base !");
  Possede<TNetBase> base(Construire<TNetBase>(0));
  base->NouvelIdentifiantBase();
  EXPECT_EQ(base->GetIdentifiantBase().size(), 38u);
  base->AjouterEtat(13);
  EXPECT_EQ(base->GetIdentifiantBase(), u"");
}
