#include <gtest/gtest.h>

#include <vector>

#include "engine/journal/CommandeModification.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSElements.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace CommandeModificationTests {
namespace {

using Octets = std::vector<Byte>;

constexpr TGUID GUID_AliasEssai = QL_GUID("{E210570F-152D-418F-9386-49D5EB6C7970}");

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  IPtr<IContexteSerialisation> Contexte;
  Banc()
      : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)),
        Contexte(Construire<TContexteSerialisation>()) {
    Formateur->SetContexte(Contexte.get());
  }
  explicit Banc(const Octets& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
  bool ToutLu() { return Flux.GetPosition() == Flux.GetSize(); }
};

// "Élèves" as a stored string: its UTF-8 byte count, then the bytes.
const Octets NomStocke{0x08, 0x00, 0x00, 0x00, 0xC3, 0x89, 'l', 0xC3, 0xA8, 'v', 'e', 's'};

Octets Joindre(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A data unit that records the commands it executes.
class TDonneeCommandee : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TDonneeCommandee, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat) override {
    Executees.push_back(commande);
    resultat = IPtr<IResultat>(Construire<TErreur>(u"exécutée"));
  }
  std::vector<TCommandeModification*> Executees;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void LireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
};

class TCommandeEssai : public TCommandeModification {
  QL_COMMANDE_MODIFICATION(TCommandeEssai, TCommandeModification)

 public:
  using TCommandeModification::TCommandeModification;
};

IPtr<IMetaInfo> TCommandeEssai::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(GUID_AliasEssai, u"ME");
}

// Declares no alias of its own: it stands for nothing.
class TCommandeSansAlias : public TCommandeModification {
  QL_OBJET_SERIALISABLE(TCommandeSansAlias, TCommandeModification)

 public:
  using TCommandeModification::TCommandeModification;
};

struct Fixture : ::testing::Test {
  Possede<TDonneeCommandee> Donnee = CreerPossede<TDonneeCommandee>(nullptr, u"Élèves");
  Possede<TCommandeEssai> NouvelleCommande() {
    return CreerPossede<TCommandeEssai>(static_cast<TCustomNetDonnee*>(Donnee.get()));
  }
  Possede<TCommandeEssai> CommandeLue() { return CreerPossede<TCommandeEssai>(false); }
};

using CommandeModificationTest = Fixture;

}  // namespace

TEST_F(CommandeModificationTest, CommandOnTheLocalPeerExecutedByItsDataUnit) {
  const IPtr<IGestionnaireInterlocuteurs> gestionnaire =
      Interlocuteur::GetGestionnaireInterlocuteurs();
  ASSERT_TRUE(gestionnaire);
  IPtr<IInterlocuteur> local;
  const bool dejaLa = gestionnaire->Trouver(1, local);
  if (!dejaLa) {
    local = Construire<TInterlocuteur>(1, TComportementLocal::ClassInfo());
    gestionnaire->Enregistrer({1}, local.get());
  }
  auto commande = NouvelleCommande();
  if (!dejaLa) gestionnaire->Vider();
  EXPECT_TRUE(MemeObjet(commande->GetInterlocuteur().get(), local.get()));
  EXPECT_FALSE(commande->GetSynchrone());
  EXPECT_EQ(commande->GetNetDonnee(), Donnee.get());
  EXPECT_TRUE(Supports<ICommandeModification>(static_cast<IInterface*>(commande.get())));

  // Under the local behaviour the data unit executes it and its result is the order's.
  IPtr<IResultat> resultat;
  commande->Traiter(TComportementLocal::ClassInfo(), nullptr, resultat);
  ASSERT_EQ(Donnee->Executees.size(), 1u);
  EXPECT_EQ(Donnee->Executees[0], commande.get());
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"exécutée");
  EXPECT_TRUE(MemeObjet(commande->GetResultatTraiter().get(), resultat.get()));

  // Without a local peer the command has none.
  if (!dejaLa) {
    EXPECT_FALSE(NouvelleCommande()->GetInterlocuteur());
  }
  // Read without its data unit, it cannot run.
  EXPECT_THROW(CommandeLue()->Executer(resultat), EInvalidOperation);
}

TEST_F(CommandeModificationTest, RequestEndsWithTheDataUnitName) {
  Banc ecrit;
  NouvelleCommande()->EcrireRequete(ecrit.Formateur.get(), TFSElements::Format());
  // The synchronous-in-progress flag, no other parameter, then the name.
  EXPECT_EQ(ecrit.Ecrits(), Joindre({0x00}, NomStocke));

  Banc lu(Joindre({0x01}, NomStocke));
  lu.Contexte->SetObjet(u"Élèves", Donnee.get());
  auto commande = CommandeLue();
  commande->LireRequete(lu.Formateur.get(), TFSElements::Format());
  EXPECT_EQ(commande->GetNetDonnee(), Donnee.get());
  EXPECT_TRUE(commande->GetSynchroneEnCours());
  EXPECT_TRUE(lu.ToutLu());
}

TEST_F(CommandeModificationTest, OrderFileFormsHoldTheNameAfterWhatTheyStillSkip) {
  Banc ecrit;
  TFSFichierCommandes::Format()->Serialiser(static_cast<IInterface*>(NouvelleCommande().get()),
                                            ecrit.Formateur.get());
  EXPECT_EQ(ecrit.Ecrits(), NomStocke);

  struct Cas {
    const char* Nom;
    TClasseFormatSerialisation Format;
    Octets Contenu;
  };
  const Cas cas[] = {
      {"courant", TFSFichierCommandes::Format(), NomStocke},
      // A string ("abc") and a Boolean skipped.
      {"plus format", TFSFichierCommandesPlusFormat::Format(),
       Joindre({0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c', 0x01}, NomStocke)},
      // One Boolean skipped.
      {"avant article", TFSFichierCommandesAvantArticleNetXiSerialise::Format(),
       Joindre({0x00}, NomStocke)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc lu(c.Contenu);
    lu.Contexte->SetObjet(u"Élèves", Donnee.get());
    auto commande = CommandeLue();
    c.Format->Deserialiser(static_cast<IInterface*>(commande.get()), lu.Formateur.get());
    EXPECT_EQ(commande->GetNetDonnee(), Donnee.get());
    EXPECT_TRUE(lu.ToutLu());
  }
}

TEST_F(CommandeModificationTest, NamesThatDoNotResolveToADataUnitAreErrors) {
  {
    Banc lu(NomStocke);
    try {
      CommandeLue()->LireDepuisFichier(lu.Formateur.get(), TFSFichierCommandes::Format());
      ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), u"Elément introuvable");
    }
  }
  {
    Banc lu(NomStocke);
    TMemoryStream autreChose;
    lu.Contexte->SetObjet(u"Élèves", &autreChose);
    auto commande = CommandeLue();
    EXPECT_THROW(commande->LireDepuisFichier(lu.Formateur.get(), TFSFichierCommandes::Format()),
                 EInvalidCast);
    EXPECT_EQ(commande->GetNetDonnee(), nullptr);
  }
  {
    Banc lu(NomStocke);
    lu.Formateur->SetContexte(nullptr);
    EXPECT_THROW(CommandeLue()->LireDepuisFichier(lu.Formateur.get(),
                                                  TFSFichierCommandes::Format()),
                 EIntfCastError);
  }
  {
    // A name longer than the bytes left is the read error.
    Banc lu({0x40, 0x00, 0x00, 0x00, 'E'});
    lu.Contexte->SetObjet(u"E", Donnee.get());
    EXPECT_THROW(CommandeLue()->LireDepuisFichier(lu.Formateur.get(),
                                                  TFSFichierCommandes::Format()),
                 Exception);
  }
}

TEST_F(CommandeModificationTest, CommandAndAliasMetadataDesignateEachOther) {
  const IPtr<IMetaInfoClasse> commande = TCommandeEssai::ClasseSerialisable()->GetMetaInfoClasse();
  const IPtr<IMetaInfo> alias = TSingletonMetaInfo::GetMetaInfoParNom(u"ME");
  ASSERT_TRUE(commande);
  ASSERT_TRUE(alias);

  const IPtr<IAvecAliasCommande> avecAlias = QueryAs<IAvecAliasCommande>(commande);
  ASSERT_TRUE(avecAlias);
  EXPECT_TRUE(MemeObjet(avecAlias->GetMetaInfoAlias().get(), alias.get()));
  const IPtr<IAliasCommande> deAlias = QueryAs<IAliasCommande>(alias);
  ASSERT_TRUE(deAlias);
  const IPtr<IMetaInfoClasse> retrouvee = QueryAs<IMetaInfoClasse>(deAlias->GetMetaInfoCommande());
  ASSERT_TRUE(retrouvee);
  EXPECT_EQ(retrouvee->GetClasse(), TCommandeEssai::ClassInfo());

  // Asking again, or declaring again, links nothing more.
  const IPtr<IMetaInfoClasse> encore = TCommandeEssai::ClasseSerialisable()->GetMetaInfoClasse();
  TCommandeModification::DeclarerMetaInfoClasse(TCommandeEssai::ClasseSerialisable(),
                                                encore.get());
  EXPECT_EQ(QueryAs<IAvecAliasCommande>(encore).get(), avecAlias.get());
  EXPECT_EQ(QueryAs<IAliasCommande>(alias).get(), deAlias.get());
  EXPECT_TRUE(MemeObjet(deAlias->GetMetaInfoCommande().get(), commande.get()));
}

TEST_F(CommandeModificationTest, ACommandClassWithoutAliasCannotBeDeclared) {
  try {
    CreerPossede<TCommandeSansAlias>(static_cast<TCustomNetDonnee*>(Donnee.get()));
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Erreur abstraite");
  }
  // Still undeclared: the next attempt fails the same way.
  EXPECT_THROW(CreerPossede<TCommandeSansAlias>(false), Exception);
}

TEST(ReferencementMutuelDInterfacesTest, LinksDesignateWithoutCountingAndFreeTheirSet) {
  struct TReferencementEssai : TReferencementMutuelDInterfaces {
    bool* Detruit;
    explicit TReferencementEssai(bool* detruit) : Detruit(detruit) {}
    ~TReferencementEssai() override { *Detruit = true; }
  };
  bool detruit = false;
  auto* referencement = Construire<TReferencementEssai>(&detruit);
  const TGUID a = IAvecAliasCommande::IID;
  const TGUID b = IAliasCommande::IID;
  const IPtr<IInterface> objetA(Construire<TObjetInterfacable>(true));
  const IPtr<IInterface> objetB(Construire<TObjetInterfacable>(true));
  {
    IPtr<ILienInterfaces> lienA = referencement->Lien(a);
    EXPECT_EQ(referencement->Lien(a).get(), lienA.get());
    lienA->SetInterface(objetA.get());
    EXPECT_EQ(dynamic_cast<TObjetInterfacable*>(objetA.get())->CompteurReferences(), 1);

    // No link for b yet: an empty one for the time of the call.
    EXPECT_FALSE(lienA->GetInterfaceLiee(b));
    EXPECT_EQ(referencement->GetNombreLiens(), 1);

    IPtr<ILienInterfaces> lienB = referencement->Lien(b);
    lienA->SetInterfaceLiee(b, objetB.get());
    EXPECT_EQ(lienB->GetInterface().get(), objetB.get());
    EXPECT_EQ(lienB->GetInterfaceLiee(a).get(), objetA.get());
    EXPECT_EQ(referencement->GetNombreLiens(), 2);

    lienA = nullptr;
    EXPECT_EQ(referencement->GetNombreLiens(), 1);
    EXPECT_FALSE(detruit);
  }
  // The last link gone, the set freed itself.
  EXPECT_TRUE(detruit);
}

TEST(ReferencementMutuelDInterfacesTest, AGoneMetadataIsNoLongerDesignated) {
  IPtr<IMetaInfo> commande(Construire<TMetaInfo>(TGUID{}, false, u"COMMANDE"));
  const IPtr<IMetaInfo> alias(Construire<TMetaInfo>(TGUID{}, false, u"ALIAS"));
  CommandeModification::LierAlias(commande.get(), alias.get());
  ASSERT_TRUE(QueryAs<IAliasCommande>(alias));
  EXPECT_TRUE(MemeObjet(QueryAs<IAliasCommande>(alias)->GetMetaInfoCommande().get(),
                        commande.get()));
  EXPECT_TRUE(MemeObjet(QueryAs<IAvecAliasCommande>(commande)->GetMetaInfoAlias().get(),
                        alias.get()));
  commande = nullptr;
  EXPECT_FALSE(QueryAs<IAliasCommande>(alias)->GetMetaInfoCommande());
}

}  // namespace CommandeModificationTests
