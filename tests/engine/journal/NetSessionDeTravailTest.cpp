#include <gtest/gtest.h>

#include <vector>

#include "engine/journal/NetSessionDeTravail.h"

using namespace ql;

namespace NetSessionDeTravailTests {
namespace {

// A product's session: a change may open it.
class TSessionEssai : public TNetSessionDeTravail {
  QL_CLASS(TSessionEssai, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return Autorisee; }
  bool Autorisee = true;
};

class TEcouteur : public TObject {
 public:
  void SurChangement(ISessionDeTravail* session) {
    Etats.push_back(session->EstOuverte());
    Sessions.push_back(session);
  }
  std::vector<bool> Etats;
  std::vector<ISessionDeTravail*> Sessions;
};

// Stands for the base: the session is aggregated into it.
class TProprietaire : public TObjetInterfacable {
  QL_CLASS(TProprietaire, TObjetInterfacable)

 public:
  TProprietaire() : TObjetInterfacable(false) {}
};

}  // namespace

TEST(NetSessionDeTravail, OpensAndClosesOnceEachAnnouncingTheChange) {
  TMulticastEventsManager evenements;
  TEcouteur ecouteur;
  evenements.Event<TSessionDeTravailChangeEvent>().Add(
      TSessionDeTravailChangeEvent(&ecouteur, &TEcouteur::SurChangement));
  Possede<TSessionEssai> session(Construire<TSessionEssai>(&evenements, nullptr, nullptr));
  EXPECT_FALSE(session->EstOuverte());
  session->Fermer();  // closed: nothing
  session->Ouvrir();
  session->Ouvrir();  // open: nothing
  EXPECT_TRUE(session->EstOuverte());
  session->Fermer();
  EXPECT_FALSE(session->EstOuverte());
  EXPECT_EQ(ecouteur.Etats, (std::vector<bool>{true, false}));
  ISessionDeTravail* attendue = session.get();
  EXPECT_EQ(ecouteur.Sessions, (std::vector<ISessionDeTravail*>{attendue, attendue}));
}

TEST(NetSessionDeTravail, OnlyASessionThatMayOpenOpens) {
  TMulticastEventsManager evenements;
  TEcouteur ecouteur;
  evenements.Event<TSessionDeTravailChangeEvent>().Add(
      TSessionDeTravailChangeEvent(&ecouteur, &TEcouteur::SurChangement));
  Possede<TNetSessionDeTravail> base(Construire<TNetSessionDeTravail>(&evenements, nullptr, nullptr));
  base->Ouvrir();
  Possede<TSessionEssai> refusee(Construire<TSessionEssai>(&evenements, nullptr, nullptr));
  refusee->Autorisee = false;
  refusee->Ouvrir();
  EXPECT_FALSE(base->EstOuverte());
  EXPECT_FALSE(refusee->EstOuverte());
  EXPECT_TRUE(ecouteur.Etats.empty());
}

TEST(NetSessionDeTravail, WorksWithoutEventsManager) {
  Possede<TSessionEssai> session(Construire<TSessionEssai>(nullptr, nullptr, nullptr));
  EXPECT_EQ(session->GetEvenementChangement(), nullptr);
  session->Ouvrir();
  EXPECT_TRUE(session->EstOuverte());
  session->Fermer();
  EXPECT_FALSE(session->EstOuverte());
}

TEST(NetSessionDeTravail, ClassReferenceBuildsTheProductSessionInsideItsOwner) {
  TMulticastEventsManager evenements;
  TProprietaire base;
  const TClasseSessionDeTravail classe = ClasseSessionDeTravail<TSessionEssai>();
  EXPECT_EQ(classe->Classe, TSessionEssai::ClassInfo());
  Possede<TNetSessionDeTravail> session(classe->Creer(&evenements, &base, &base));
  EXPECT_EQ(session->ClassType(), TSessionEssai::ClassInfo());
  EXPECT_EQ(session->GetProprietaire(), static_cast<IInterface*>(&base));
  // Counted through its owner, which the session does not keep alive by itself.
  const Integer avant = base.CompteurReferences();
  {
    IPtr<ISessionDeTravail> reference(session.get());
    EXPECT_EQ(base.CompteurReferences(), avant + 1);
  }
  EXPECT_EQ(base.CompteurReferences(), avant);
  session->Ouvrir();
  EXPECT_TRUE(session->EstOuverte());
}

}  // namespace NetSessionDeTravailTests
