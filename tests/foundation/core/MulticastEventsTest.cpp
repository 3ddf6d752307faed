#include <gtest/gtest.h>

#include "foundation/core/MulticastEvents.h"

using namespace ql;

namespace {
using TEvenementEntier = Delegate<void(int)>;

struct Abonne {
  std::vector<int>* journal;
  int id;
  TMulticastEvent<TEvenementEntier>* evenement = nullptr;
  void Recevoir(int v) { journal->push_back(id * 100 + v); }
  void SeRetirer(int v) {
    journal->push_back(id * 100 + v);
    evenement->Remove(TEvenementEntier(this, &Abonne::SeRetirer));
  }
  void Ajouter(int v) {
    journal->push_back(id * 100 + v);
    evenement->Add(TEvenementEntier(this, &Abonne::Recevoir));
  }
};
}  // namespace

TEST(MulticastEvents, AddRemoveAndOrder) {
  std::vector<int> journal;
  Abonne a{&journal, 1}, b{&journal, 2};
  TMulticastEvent<TEvenementEntier> e;
  const TEvenementEntier ha(&a, &Abonne::Recevoir), hb(&b, &Abonne::Recevoir);
  e.Add(ha);
  e.Add(hb);
  e.Add(ha);
  EXPECT_EQ(e.IndexOf(hb), 1);
  e(5);
  EXPECT_EQ(journal, (std::vector<int>{105, 205, 105}));
  EXPECT_EQ(e.Remove(ha), 0);  // the first of two
  EXPECT_EQ(e.Remove(TEvenementEntier(&b, &Abonne::SeRetirer)), -1);
  journal.clear();
  e.Invoke()(1);  // the event as a handler of its own type
  EXPECT_EQ(journal, (std::vector<int>{201, 101}));
}

TEST(MulticastEvents, DisableNests) {
  std::vector<int> journal;
  Abonne a{&journal, 1};
  TMulticastEvent<TEvenementEntier> e;
  e.Add(TEvenementEntier(&a, &Abonne::Recevoir));
  e.Disable();
  e.Disable();
  e.Enable();
  e(1);
  EXPECT_TRUE(journal.empty());
  e.Enable();
  e(2);
  EXPECT_EQ(journal, (std::vector<int>{102}));
}

TEST(MulticastEvents, HandlersChangingTheListDuringInvocation) {
  std::vector<int> journal;
  TMulticastEvent<TEvenementEntier> e;
  Abonne ajouteur{&journal, 1, &e}, dernier{&journal, 3, &e};
  e.Add(TEvenementEntier(&ajouteur, &Abonne::Ajouter));
  e.Add(TEvenementEntier(&dernier, &Abonne::Recevoir));
  e(0);
  // A handler added during an invocation does not run in it.
  EXPECT_EQ(journal, (std::vector<int>{100, 300}));
  EXPECT_EQ(e.Count(), 3);

  // Handlers removing themselves never make the invocation read past the end of the list.
  TMulticastEvent<TEvenementEntier> f;
  Abonne p1{&journal, 4, &f}, p2{&journal, 5, &f};
  f.Add(TEvenementEntier(&p1, &Abonne::SeRetirer));
  f.Add(TEvenementEntier(&p2, &Abonne::SeRetirer));
  journal.clear();
  f(0);
  // The first handler removing itself does not make the second one be skipped.
  EXPECT_EQ(journal, (std::vector<int>{400, 500}));
  EXPECT_EQ(f.Count(), 0);
  f(0);
  EXPECT_EQ(journal, (std::vector<int>{400, 500}));
}

TEST(MulticastEvents, ManagerKeepsOneEventPerType) {
  TMulticastEventsManager m;
  auto& e1 = m.Event<TEvenementEntier>();
  auto& e2 = m.Event<TEvenementEntier>();
  auto& e3 = m.Event<TNotifyEvent>();
  EXPECT_EQ(&e1, &e2);
  EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&e3));
}

TEST(MulticastEvents, HandlerExceptionSkipsTheRest) {
  struct Lanceur {
    void Lancer(int) { throw std::runtime_error("x"); }
  } l;
  std::vector<int> journal;
  Abonne a{&journal, 1};
  TMulticastEvent<TEvenementEntier> e;
  e.Add(TEvenementEntier(&l, &Lanceur::Lancer));
  e.Add(TEvenementEntier(&a, &Abonne::Recevoir));
  EXPECT_THROW(e(1), std::runtime_error);
  EXPECT_TRUE(journal.empty());
}
