// Base transactions: nesting, the end of a transaction that is not the innermost, local mode,
// rollback of tables and parameter sets together, orders collected until the outermost commit
// and the errors of that commit.
#include "database/base/NetTransaction.h"

#include <gtest/gtest.h>

#include "engine/base/CommandeModificationParametreBase.h"
#include "engine/base/NetBaseTrans.h"
#include "engine/base/NetFichier.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/PannesFichiers.h"
#include "tests/database/BaseParametresEssai.h"

using namespace ql;

namespace NetTransactionTests {
using namespace ql::essai_base_parametres;

String MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (Exception& e) {
    return e.Message();
  }
  return u"<rien>";
}

class NetTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetBase::DefinirVersionProgramme({{21, 0, 0, 13}, u"ESSAI"});
    IPtr<IErreur> erreur;
    B.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    IPtr<IResultat> resultat;
    B.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat);
    Instantane = D.SurDisque();
  }
  void TearDown() override { NetBase::DefinirVersionProgramme({}); }
  void Enregistrer() {
    B.Base->SetSuiviModifications(true);
    B.Base->SetCommandesImmediates(true);
  }
  IPtr<ITransactionBase> Ouvrir(bool locale = false) { return B.Tables->OuvrirTransaction(locale); }

  DossierBase D{"transactions"};
  BaseParamOuverte B;
  std::string Instantane;
};

TEST_F(NetTransactionTest, NestedTransactionsRollBackTablesAndParameterSetsTogether) {
  const Cardinal n = B.Creer(1);
  B.Parametres()->SetNombre(10);
  {
    IPtr<ITransactionBase> a = Ouvrir();
    EXPECT_EQ(a->GetNiveau(), 0);
    B.Modifier(n, 2);
    B.Parametres()->SetNombre(20);
    B.Parametres()->SetTexte(u"a");
    {
      IPtr<ITransactionBase> b = a->OuvrirSousTransaction();
      EXPECT_EQ(b->GetNiveau(), 1);
      EXPECT_TRUE(MemeObjet(b->GetTransactionParente().get(), a.get()));
      B.Modifier(n, 3);
      B.Parametres()->SetNombre(30);
      b->Annuler();  // the inner one alone: values from before its change
    }
    EXPECT_EQ(B.Valeurs(), std::vector<Integer>{2});
    EXPECT_EQ(B.Parametres()->Nombre(), 20);
    EXPECT_EQ(B.Parametres()->Texte(), u"a");
    a->Annuler();  // values from before the outer one's first change
  }
  EXPECT_EQ(B.Valeurs(), std::vector<Integer>{1});
  EXPECT_EQ(B.Parametres()->Nombre(), 10);
  EXPECT_EQ(B.Parametres()->Texte(), u"");
  EXPECT_FALSE(B.Base->GetTransactionCourante());

  // A commit keeps the values and discards the copies.
  IPtr<ITransactionBase> c = Ouvrir();
  B.Parametres()->SetNombre(40);
  c->Valider();
  EXPECT_EQ(B.Parametres()->Nombre(), 40);
}

TEST_F(NetTransactionTest, EndingAnOuterTransactionFirstRollsBackEverythingAndRaises) {
  const Cardinal n = B.Creer(1);
  for (const bool valider : {true, false}) {
    IPtr<ITransactionBase> a = Ouvrir();
    B.Modifier(n, 5);
    IPtr<ITransactionBase> b = a->OuvrirSousTransaction();
    B.Parametres()->SetNombre(7);
    EXPECT_EQ(MessageDe([&] { valider ? a->Valider() : a->Annuler(); }),
              u"GestionOubliFinTransaction");
    EXPECT_FALSE(B.Base->GetTransactionCourante());
    EXPECT_EQ(B.Valeurs(), std::vector<Integer>{1});
    EXPECT_EQ(B.Parametres()->Nombre(), 0);
    // Each has ended once: ending again raises instead of looping.
    EXPECT_EQ(MessageDe([&] { b->Valider(); }), u"Transaction déjà terminée");
    EXPECT_EQ(MessageDe([&] { a->Annuler(); }), u"Transaction déjà terminée");
  }
}

TEST_F(NetTransactionTest, LocalTransactionsMakeTheirInnerOnesLocalAndRestoreTheLocalMode) {
  const Integer avant = B.Base->GetProfondeurTransaction();
  for (const bool valider : {true, false}) {
    IPtr<ITransactionBase> a = Ouvrir(true);
    EXPECT_TRUE(a->EstLocale());
    EXPECT_TRUE(B.Base->ExecutionLocale());
    EXPECT_FALSE(B.Base->DoitEnregistrerCommandes());
    EXPECT_EQ(B.Base->GetProfondeurTransaction(), avant + 1);
    IPtr<ITransactionBase> b = a->OuvrirSousTransaction();
    EXPECT_TRUE(b->EstLocale());
    valider ? b->Valider() : b->Annuler();
    valider ? a->Valider() : a->Annuler();
    EXPECT_EQ(B.Base->GetProfondeurTransaction(), avant);
    EXPECT_FALSE(B.Base->ExecutionLocale());
  }
}

TEST_F(NetTransactionTest, OrdersReachTheFileAtTheOutermostCommitOnly) {
  Enregistrer();
  {
    IPtr<ITransactionBase> a = Ouvrir();
    IPtr<ITransactionBase> b = a->OuvrirSousTransaction();
    B.Parametres()->SetNombre(3);
    B.Creer(8);
    b->Valider();
    EXPECT_EQ(D.SurDisque(), Instantane);  // handed to the outer one, nothing written
    EXPECT_EQ(static_cast<TNetTransaction*>(dynamic_cast<TNetTransaction*>(a.get()))->NombreCommandes(), 2);
    a->Annuler();  // freed, never written
  }
  EXPECT_EQ(D.SurDisque(), Instantane);
  {
    IPtr<ITransactionBase> a = Ouvrir();
    a->Valider();  // no orders: nothing written
  }
  EXPECT_EQ(D.SurDisque(), Instantane);
  {
    IPtr<ITransactionBase> a = Ouvrir();
    B.Parametres()->SetNombre(4);
    B.Parametres()->SetTexte(u"quatre");
    EXPECT_EQ(D.SurDisque(), Instantane);
    a->Valider();
  }
  EXPECT_GT(D.SurDisque().size(), Instantane.size());

  // A fresh base object replays the orders through the set's own replay.
  B.Base.reset();  // lets the file go
  BaseParamOuverte relue;
  IPtr<IResultat> resultat;
  relue.Base->LireBase(D.Nom, {}, resultat, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(resultat);
  EXPECT_EQ(relue.Parametres()->Nombre(), 4);
  EXPECT_EQ(relue.Parametres()->Texte(), u"quatre");
}

TEST_F(NetTransactionTest, WhatDecidesThatAParameterChangeBecomesAnOrder) {
  struct Cas {
    const char* Nom;
    bool Suivi, Immediat, Forcer, Ecrit;
  } cas[] = {
      {"followed and written at once", true, true, false, true},
      {"not followed, even forced", false, true, true, false},
      {"not written at once", true, false, false, false},
      {"not written at once but forced", true, false, true, true},
  };
  Integer valeur = 100;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string avant = D.SurDisque();
    B.Base->SetSuiviModifications(c.Suivi);
    B.Base->SetCommandesImmediates(c.Immediat);
    // Outside any transaction: committed at once.
    if (c.Forcer)
      B.Parametres()->SetNombreForce(++valeur);
    else
      B.Parametres()->SetNombre(++valeur);
    EXPECT_EQ(D.SurDisque().size() > avant.size(), c.Ecrit);
  }
}

TEST_F(NetTransactionTest, AnUnnamedOrderValueTravelsUnderTheEmptyName) {
  const IPtr<ICustomParametre> valeur = TParametresBase::CreerParametreString(u"x", u"");
  Possede<TCommandeModificationParametreBase> ordre(Construire<TCommandeModificationParametreBase>(
      B.Base->Donnee, u"ESS", 1, TableauParametres{valeur}));
  EXPECT_EQ(ordre->GetValeurs().GetChaine(u""), u"x");
  // Applied through the "PARAMBASE" unit: the set's replay, without error.
  IPtr<IResultat> resultat;
  B.Base->Donnee->ExecuterCommande(ordre.get(), resultat);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(B.Parametres()->Texte(), u"x");
  // A block that is not registered is ignored.
  Possede<TCommandeModificationParametreBase> inconnu(Construire<TCommandeModificationParametreBase>(
      B.Base->Donnee, u"XYZ", 1, TableauParametres{valeur}));
  B.Base->Donnee->ExecuterCommande(inconnu.get(), resultat);
  EXPECT_FALSE(resultat);
}

std::vector<std::vector<String>> gJournal;

TEST_F(NetTransactionTest, AFailedRollbackCopyIsReportedAndTheChangeGoesOn) {
  gJournal.clear();
  NetBase::DefinirJournalEvenements(+[](const String& source, const String& titre, Integer,
                                        const std::vector<String>& textes) {
    std::vector<String> ligne{source, titre};
    ligne.insert(ligne.end(), textes.begin(), textes.end());
    gJournal.push_back(ligne);
  });
  IPtr<ITransactionBase> a = Ouvrir();
  B.Base->Bloc->EchecEcriture = true;
  B.Parametres()->SetNombre(9);
  B.Base->Bloc->EchecEcriture = false;
  a->Annuler();
  NetBase::DefinirJournalEvenements(nullptr);
  EXPECT_EQ(B.Parametres()->Nombre(), 9);  // no copy: not restored
  ASSERT_EQ(gJournal.size(), 1u);
  EXPECT_EQ(gJournal[0], (std::vector<String>{u"Base", u"Anomalie",
                                              u"Copie d'annulation des paramètres ESS",
                                              u"écriture refusée"}));
}

TEST_F(NetTransactionTest, CommitErrorsOfTheOrderFile) {
  Enregistrer();
  struct Cas {
    const char* Nom;
    Integer Rang;
    bool Persistante;
    const char16_t* Erreur;  // nil: written after the reconnection
  } cas[] = {
      {"one failed write, then the reconnection writes", 1, false, nullptr},
      {"the reconnection fails too", 1, true, u"TentativeReconnexion en échec"},
  };
  Integer valeur = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    gJournal.clear();
    NetBase::DefinirJournalEvenements(+[](const String& source, const String& titre, Integer,
                                          const std::vector<String>& textes) {
      std::vector<String> ligne{source, titre};
      ligne.insert(ligne.end(), textes.begin(), textes.end());
      gJournal.push_back(ligne);
    });
    const std::string avant = D.SurDisque();
    IPtr<ITransactionBase> a = Ouvrir();
    B.Parametres()->SetNombre(++valeur);
    PannesFichiers::Armer(TypeOperationFichier::ofEcriture, 1, c.Persistante);
    const String message = MessageDe([&] { a->Valider(); });
    PannesFichiers::Desarmer();
    NetBase::DefinirJournalEvenements(nullptr);
    EXPECT_FALSE(B.Base->GetTransactionCourante());
    ASSERT_GE(gJournal.size(), 1u);
    EXPECT_EQ(gJournal[0][0], u"Base");
    EXPECT_EQ(gJournal[0][2], u"Erreur écriture article mode client/serveur");
    if (c.Erreur) {
      EXPECT_EQ(message, c.Erreur);
      EXPECT_EQ(D.SurDisque(), avant);
    } else {
      EXPECT_EQ(message, u"<rien>");
      EXPECT_GT(D.SurDisque().size(), avant.size());
    }
  }
}

TEST_F(NetTransactionTest, ClosingTheBaseRollsBackWhatIsStillOpen) {
  const Cardinal n = B.Creer(1);
  IPtr<ITransactionBase> a = Ouvrir();
  IPtr<ITransactionBase> b = a->OuvrirSousTransaction();
  B.Modifier(n, 2);
  ASSERT_TRUE(B.Base->DebuterTraitement());
  B.Base->TerminerTraitement();
  EXPECT_FALSE(B.Base->GetTransactionCourante());
  EXPECT_EQ(B.Valeurs(), std::vector<Integer>{1});
  // Closing does the same.
  IPtr<ITransactionBase> c = Ouvrir();
  B.Modifier(n, 3);
  B.Base->FermerBase();
  EXPECT_FALSE(B.Base->GetTransactionCourante());
  EXPECT_EQ(B.Valeurs(), std::vector<Integer>{1});
}

}  // namespace NetTransactionTests

namespace NetTransactionTests {

// An order file whose appending raises what the test chooses; nil raises nothing.
class TFichierEnPanne : public TNetFichier {
  QL_CLASS(TFichierEnPanne, TNetFichier)

 public:
  using TNetFichier::TNetFichier;
  void EcrireCommandes(const TypeListeObjet& commandes, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    ++Appels;
    if (Lever) Lever();
    Ecrites += commandes.Count();
  }
  void (*Lever)() = nullptr;
  Integer Appels = 0;
  Integer Ecrites = 0;
};

TEST_F(NetTransactionTest, EachKindOfOrderFileErrorBecomesItsOwnError) {
  Enregistrer();
  struct Cas {
    const char* Nom;
    void (*Lever)();
    const char16_t* Message;
    Integer Appels;
  } cas[] = {
      {"order write", +[] { throw EExceptionEcritureCommande(u"x"); }, u"EExceptionEcritureCommande", 1},
      // This file was never opened: reopening it fails, which is the reconnection's failure (the
      // real file's second attempt is the seam test above).
      {"file write, reconnection failed", +[] { throw EExceptionEcritureFichier(u"disque"); },
       u"TentativeReconnexion en échec", 1},
      {"anything else", +[] { throw Exception(u"autre"); }, u"Exception inattendue sur CommitCommandes", 1},
  };
  Integer valeur = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Possede<TFichierEnPanne> fichier(
        Construire<TFichierEnPanne>(B.Base.get(), u"PAN", B.Base->GetClasseFormatter()));
    TNetFichier* principal = B.Base->GetFichierCommandes();
    B.Base->SetFichierCommandes(fichier.get());
    fichier->Lever = c.Lever;
    IPtr<ITransactionBase> a = Ouvrir();
    B.Parametres()->SetNombre(++valeur);
    try {
      a->Valider();
      ADD_FAILURE() << "no error";
    } catch (EExceptionArretServeurNecessaire& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(fichier->Appels, c.Appels);
    EXPECT_FALSE(B.Base->GetTransactionCourante());
    // Without reconnection the file's own error comes back unchanged.
    if (c.Message == std::u16string_view(u"TentativeReconnexion en échec")) {
      TableauCommandesModification commandes;
      commandes.push_back(Possede<TCommandeModification>(Construire<TCommandeModificationParametreBase>(
          B.Base->Donnee, u"ESS", 0, TableauParametres{TParametresBase::CreerParametreInteger(1, u"")})));
      EXPECT_THROW(B.Base->CommitCommandes(commandes, false, false), EExceptionEcritureFichier);
      EXPECT_TRUE(commandes.empty());
    }
    B.Base->SetFichierCommandes(principal);
  }
}

}  // namespace NetTransactionTests

namespace NetTransactionTests {

std::string ContenuImage(const TFluxSerialisable& constante) {
  auto& image = const_cast<TFluxSerialisable&>(constante);
  std::string octets(std::size_t(image.GetSize()), '\0');
  image.SetPosition(0);
  image.Read(octets.data(), Integer(octets.size()));
  return octets;
}

TEST_F(NetTransactionTest, PictureOrdersAreWrittenReplayedAndRolledBack) {
  Enregistrer();
  TMemoryStream cachet;
  cachet.Write("BM\x00\x01\x02\x03", 6);
  TMemoryStream autre;
  autre.Write("BMzz", 4);
  {
    IPtr<ITransactionBase> a = Ouvrir();
    B.Tables->Identite->SetBitmapCachet(&cachet);
    a->Valider();
  }
  {
    // Rolled back: the stamp of before, the deputy's signature still empty.
    IPtr<ITransactionBase> a = Ouvrir();
    B.Tables->Identite->SetBitmapCachet(&autre);
    B.Tables->Identite->SetBitmapSignatureAdj(&autre);
    a->Annuler();
  }
  EXPECT_EQ(ContenuImage(B.Tables->Identite->GetBitmapCachet()), std::string("BM\x00\x01\x02\x03", 6));
  EXPECT_EQ(B.Tables->Identite->GetImage(TypeImageIdentite::SignatureAdj).GetSize(), 0);

  // A fresh base object replays the written order: the picture comes back from the order file.
  B.Base.reset();
  BaseParamOuverte relue;
  IPtr<IResultat> resultat;
  relue.Base->LireBase(D.Nom, {}, resultat, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(resultat);
  EXPECT_EQ(ContenuImage(relue.Tables->Identite->GetBitmapCachet()), std::string("BM\x00\x01\x02\x03", 6));
  EXPECT_EQ(relue.Tables->Identite->GetImage(TypeImageIdentite::SignatureAdj).GetSize(), 0);
}

}  // namespace NetTransactionTests
