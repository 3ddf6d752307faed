// The guardian pairs of bases before 11: records written out by hand from the layout table (raw
// 1,024-byte images), each guardian found or created once through the guardian service with its
// contact details and logins, and the pairs' guardians, ranks and flags kept for the pupils.
#include <gtest/gtest.h>

#include <cstring>

#include "database/services/ServiceKel_Responsable.h"
#include "formats/tables/NetTableVer_Responsables.h"
#include "formats/toolkit/GenerationLogins.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/crypto/Cryptage.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableVer_ResponsablesTest {
using namespace ql;
using namespace ql::essai_formats;

// One guardian's 508 bytes, placed at the offsets of the layout table.
struct Image {
  Octets O = Zeros(508);
  Image& Texte(std::size_t position, const char* texte) {
    const std::size_t n = std::strlen(texte);
    O[position] = Byte(n);
    std::memcpy(&O[position + 1], texte, n);
    return *this;
  }
  Image& Mot(std::size_t position, Cardinal v) {
    const Octets m = essai_formats::Mot(v);
    std::copy(m.begin(), m.end(), O.begin() + std::ptrdiff_t(position));
    return *this;
  }
  Image& Octet(std::size_t position, Byte v) {
    O[position] = v;
    return *this;
  }
  // The older scrambled form: a length byte, then a scrambled block of the text.
  Image& Brouille(std::size_t position, const char* texte) {
    const std::size_t n = std::strlen(texte);
    Octets bloc(4 + n);
    BrouillerVersBloc(texte, n, bloc.data(), bloc.size(), true);
    O[position] = Byte(bloc.size());
    std::copy(bloc.begin(), bloc.end(), O.begin() + std::ptrdiff_t(position + 1));
    return *this;
  }
};

Image Responsable(const char* nom, const char* login, const char* loginENT) {
  Image i;
  i.Texte(0, nom).Texte(26, "Anne").Texte(52, "1 rue Haute").Texte(195, "Lyon");
  i.Texte(232, "a@b.fr").Octet(305, 1).Octet(409, 1);  // report cards, teachers' e-mails
  i.Texte(323, "0102").Texte(344, "+33").Texte(365, "0607").Texte(386, "0908");
  i.Octet(407, 1).Octet(492, 1);                        // SMS allowed, private address
  i.Brouille(307, "secret").Brouille(411, login).Brouille(447, loginENT);
  i.Mot(488, 77).Mot(496, 3).Mot(500, 2).Mot(504, 1);  // exchange identifier, children
  return i;
}
Octets Paire(Cardinal ident, Cardinal eregep, const Image& a, const Image& b) { return Mot(ident) + Mot(eregep) + a.O + b.O; }

struct Appel {
  String Nom, Login, LoginENT, Email, Portable, AutreTelephone;
  Cardinal IdPrv, Enfants;
  bool AdressePrivee;
};

class TServiceResponsableEssai : public TObjetInterfacable, public IServiceResponsable {
  QL_CLASS(TServiceResponsableEssai, TObjetInterfacable)

 public:
  TServiceResponsableEssai(TBaseXi* ATables, std::vector<Appel>& AAppels) : TObjetInterfacable(true), FTables(ATables), FAppels(AAppels) {}
  void CreerAvecInfosComplet(const String& ANom, const String& APrenoms, Cardinal, Cardinal ANumeroCivilite, Cardinal,
                             Cardinal AIdPrv, bool, bool, Cardinal ANbEnfantsACharge, Cardinal, Cardinal,
                             const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& AAuthentifiant,
                             const TypeAuthentifiant& AAuthentifiantENT, Cardinal& ANumeroCree) override {
    FAppels.push_back({ANom, DecrypterLogin(AAuthentifiant.Login), DecrypterLogin(AAuthentifiantENT.Login),
                       ACoordonnees.Email, ACoordonnees.TelephonePortable.Indicatif + ACoordonnees.TelephonePortable.Numero,
                       ACoordonnees.AutreTelephone, AIdPrv, ANbEnfantsACharge, bool(ACoordonnees.AdressePrivee)});
    if (ANom == u"REFUS") throw Exception(u"refusé");
    TypeCoordonnees c = ACoordonnees;
    const Cardinal coordonnees = FTables->GetTable<TXiCoordonnees>()->Creer(c);
    TypeAuthentifiant a = AAuthentifiant;
    TypeAuthentifiant ent = AAuthentifiantENT;
    TypeResponsable r = FTables->GetTable<TXiResponsable>()->NouvelArticle();
    r.NumeroAuthentifiant = FTables->GetTable<TXiAuthentifiant>()->Creer(a);
    r.NumeroAuthentifiantENT = FTables->GetTable<TXiAuthentifiant>()->Creer(ent);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ANumeroCivilite;
    r.NumeroCoordonnees = coordonnees;
    ANumeroCree = FTables->GetTable<TXiResponsable>()->Creer(r);
  }

 private:
  TBaseXi* FTables;
  std::vector<Appel>& FAppels;
};

class TProxyResponsableEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyResponsableEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

// A base of 10.5 with the guardian service and login rules of the test.
struct Base {
  BaseFormats B{3, {10, 5, 0, 0}};
  TListeProxiesServicesInvocables Services;
  std::vector<Appel> Appels;
  GenerationLogins::TRegles Precedentes;
  Base() {
    const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyResponsableEssai>());
    proxy->SetGuidService(IServiceResponsable::IID);
    proxy->SetImplementation(static_cast<IServiceResponsable*>(Construire<TServiceResponsableEssai>(B.Tables.get(), Appels)));
    Services.DefinirProxy(IServiceResponsable::IID, proxy.get());
    B.Tables->SetServices(&Services);
    Precedentes = GenerationLogins::Definir(
        {nullptr, [](TBaseXi&, const String& nom, const String&, TypeGenreAuthentifiant) { return u"NOUVEAU" + nom; }});
  }
  ~Base() {
    GenerationLogins::Definir(std::move(Precedentes));
    B.Tables->SetServices(nullptr);
  }
  TXiResponsables* Paires() { return B.Tables->GetTable<TXiResponsables>(); }
  std::vector<Cardinal> DeLaPaire(Cardinal ident) {
    TypeEnsembleCardinal e;
    Paires()->GetResponsables(ident, e);
    std::vector<Cardinal> r;
    for (const Cardinal n : e) r.push_back(n);
    return r;
  }
};

TEST(NetTableVer_Responsables, DeclaredForEveryKindOfBaseBefore11Only) {
  for (const Integer genre : {1, 2, 3}) {
    BaseFormats b(genre, {10, 0, 0, 0});
    EXPECT_EQ(b.Classe(u"RESPONSABLES"), u"TNetResponsablesVERAvant11_0_0") << genre;
    EXPECT_NE(b.Tables->GetTable<TXiResponsables>(), nullptr);
  }
  BaseFormats v(3, {11, 0, 0, 0});
  EXPECT_EQ(v.Fichier(u"RESPONSABLES"), nullptr);
}

TEST(NetTableVer_Responsables, APairWithOneGuardianGivesOneGuardianOfRankOneWithItsDetails) {
  Base b;
  const Octets octets = Hex("05 00 00 00  01 00 00 00") + Paire(5, 9, Responsable("DURAND", "DURAND", "ENTDURAND"), Image());
  EXPECT_EQ(b.B.Lire(u"RESPONSABLES", octets), nullptr);
  ASSERT_EQ(b.Appels.size(), 1u);
  const Appel& a = b.Appels[0];
  EXPECT_EQ(a.Nom, u"DURAND");
  EXPECT_EQ(a.Login, u"DURAND");
  EXPECT_EQ(a.LoginENT, u"ENTDURAND");
  EXPECT_EQ(a.Email, u"a@b.fr");
  EXPECT_EQ(a.Portable, u"+330607");
  EXPECT_EQ(a.AutreTelephone, u"0908");
  EXPECT_EQ(a.IdPrv, 77u);
  EXPECT_EQ(a.Enfants, 3u);
  EXPECT_TRUE(a.AdressePrivee);

  const std::vector<Cardinal> responsables = b.DeLaPaire(5);
  ASSERT_EQ(responsables.size(), 1u);
  const Cardinal r = responsables[0];
  EXPECT_EQ(b.Paires()->GetRang(r), 1);
  EXPECT_TRUE(b.Paires()->EstDestinataireBulletin(r));
  EXPECT_FALSE(b.Paires()->EstDestinataireCourrier(r));
  EXPECT_TRUE(b.Paires()->EstEmailProfAutorise(r));
  EXPECT_EQ(b.Paires()->GetNumeroEREGEP(r), 9u);
  EXPECT_EQ(b.Paires()->GetRang(r + 100), 0);  // a guardian of no pair

  // The pair itself, in memory: the password in its current form.
  TypeResponsables lu;
  ASSERT_TRUE(b.Paires()->Lire(b.Paires()->NumeroDepuisIdent(5), lu));
  EXPECT_EQ(DecrypterMotDePasse(lu.Responsables[0].MotDePasse), u"SECRET");
  EXPECT_TRUE(lu.Responsables[0].EstExtrait);

  // Emptied with its records, the table keeps no guardian of the pairs.
  b.Paires()->Vider();
  EXPECT_TRUE(b.DeLaPaire(5).empty());
  EXPECT_EQ(b.Paires()->GetRang(r), 0);
}

TEST(NetTableVer_Responsables, TheSameGuardianInTwoPairsIsCreatedOnceAndBelongsToBoth) {
  Base b;
  const Octets octets = Hex("07 00 00 00  02 00 00 00") +
                        Paire(6, 0, Responsable("MARTIN", "MARTIN", "E1"), Responsable("PETIT", "PETIT", "E2")) +
                        Paire(7, 0, Responsable("PETIT", "PETIT", "E2"), Image());
  b.B.Lire(u"RESPONSABLES", octets);
  ASSERT_EQ(b.Appels.size(), 2u);
  const std::vector<Cardinal> six = b.DeLaPaire(6);
  const std::vector<Cardinal> sept = b.DeLaPaire(7);
  ASSERT_EQ(six.size(), 2u);
  ASSERT_EQ(sept.size(), 1u);
  EXPECT_TRUE(sept[0] == six[0] || sept[0] == six[1]);
}

TEST(NetTableVer_Responsables, ALoginHeldByAnotherAccountOfItsKindIsReplacedByAGeneratedOne) {
  Base b;
  TypeAuthentifiant autre = b.B.Tables->GetTable<TXiAuthentifiant>()->NouvelArticle();
  autre.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
  CrypterLogin(autre.Login, u"PRIS");
  b.B.Tables->GetTable<TXiAuthentifiant>()->Creer(autre);
  b.B.Lire(u"RESPONSABLES", Hex("08 00 00 00  01 00 00 00") + Paire(8, 0, Responsable("LEROY", "PRIS", "PRIS"), Image()));
  ASSERT_EQ(b.Appels.size(), 1u);
  EXPECT_EQ(b.Appels[0].Login, u"PRIS");  // free for its own kind
  EXPECT_EQ(b.Appels[0].LoginENT, u"NOUVEAULEROY");
}

TEST(NetTableVer_Responsables, ARefusedGuardianIsLeftOutAndTheReadGoesOn) {
  Base b;
  const Octets octets = Hex("09 00 00 00  02 00 00 00") +
                        Paire(8, 0, Responsable("REFUS", "R", "R"), Responsable("BLANC", "BLANC", "EB")) +
                        Paire(9, 0, Responsable("NOIR", "NOIR", "EN"), Image());
  EXPECT_EQ(b.B.Lire(u"RESPONSABLES", octets), nullptr);
  EXPECT_EQ(b.Appels.size(), 3u);
  const std::vector<Cardinal> huit = b.DeLaPaire(8);
  ASSERT_EQ(huit.size(), 1u);
  EXPECT_EQ(b.Paires()->GetRang(huit[0]), 1);  // the first guardian found for its pair
  EXPECT_EQ(b.DeLaPaire(9).size(), 1u);
}

}  // namespace NetTableVer_ResponsablesTest
