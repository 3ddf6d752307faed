// The HTTP client: address splitting, the Basic header, error texts, and requests to a
// loopback server.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/infra/ClientHttp.h"
#include "app/infra/SessionWinHttp.h"
#include "app/infra/Type_UrlDecomposee.h"
#include "app/infra/ServeurEssai.h"

namespace ql {
namespace {

TEST(DecomposerUrl, Parties) {
  struct Cas {
    const Char* url;
    bool https;
    const Char* serveur;
    Word port;
    const Char *ident, *mdp, *chemin, *extra;
  };
  for (const Cas& c :
       {Cas{u"http://exemple.fr/maj/fr.zip", false, u"exemple.fr", 80, u"", u"", u"/maj/fr.zip", u""},
        Cas{u"https://u:p%40s@exemple.fr:8443/a?b=1#c", true, u"exemple.fr", 8443, u"u", u"p@s", u"/a",
            u"?b=1#c"}}) {
    TypeUrlDecomposee u;
    ASSERT_TRUE(DecomposerUrl(c.url, u)) << StringToUtf8(c.url);
    EXPECT_EQ(u.Https, c.https);
    EXPECT_EQ(u.NomServeur, c.serveur);
    EXPECT_EQ(u.PortIp, c.port);
    EXPECT_EQ(u.Identifiant, c.ident);
    EXPECT_EQ(u.MotDePasse, c.mdp);
    EXPECT_EQ(u.ParamUrl, c.chemin);
    EXPECT_EQ(u.ExtraInfo, c.extra);
  }
  TypeUrlDecomposee u;
  EXPECT_FALSE(DecomposerUrl(u"pas une adresse", u));
  EXPECT_THROW(DecomposerUrlOuErreur(u"pas une adresse"), EExceptionWinhttp);
}

TEST(EnteteBasique, AvecEtSansIdentifiant) {
  TypeUrlDecomposee u;
  EXPECT_EQ(EnteteBasique(u), u"");
  u.Identifiant = u"Aladdin";
  u.MotDePasse = u"open sesame";
  EXPECT_EQ(EnteteBasique(u), u"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
  u.Identifiant = u"é";
  u.MotDePasse = u"";
  // "é:" in code page 1252 is E9 3A.
  EXPECT_EQ(EnteteBasique(u), u"Authorization: Basic 6To=");
}

TEST(EExceptionWinhttp, Messages) {
  EXPECT_EQ(EExceptionWinhttp(0).Message(), u"Échec de la requête http");
  EXPECT_EQ(EExceptionWinhttp(12153).Message(), u"Échec de la requête http (0x00002f79) : Entête HTTP invalide.");
  EXPECT_EQ(EExceptionWinhttp(99999).Message(), u"Échec de la requête http (0x0001869f) : Erreur non précisée.");
}

class ClientHttpLocal : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(v);
  }
};

TEST_F(ClientHttpLocal, StatutCorpsEtTypeMime) {
  essais::TServeurHttpEssai serveur({essais::Reponse("200 OK", "bonjour", "Content-Type: text/plain\r\n")});
  TClientHttp client(nullptr, u"127.0.0.1", static_cast<Word>(serveur.Port()));
  TRequeteHttp requete(&client, u"GET", u"/maj/fr.zip.md5", false);
  requete.Executer(std::string(), u"Authorization: Basic QQ==\r\nX-Essai: 1");
  EXPECT_EQ(requete.StatutReponse(), u"200");
  EXPECT_EQ(requete.StrStatutReponse(), u"OK");
  EXPECT_EQ(requete.TypeMimeReponse(), u"text/plain");
  EXPECT_EQ(requete.Reponse(), "bonjour");
  ASSERT_EQ(serveur.Requetes.size(), 1u);
  EXPECT_EQ(serveur.Requetes[0].rfind("GET /maj/fr.zip.md5 HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(serveur.Requetes[0].find("Authorization: Basic QQ==\r\n"), std::string::npos);
}

TEST_F(ClientHttpLocal, CorpsVideEtStatutTropLong) {
  const std::string texteLong(520, 'x');
  essais::TServeurHttpEssai serveur({essais::Reponse("200 OK", ""), essais::Reponse("404 " + texteLong, "")});
  TClientHttp client(nullptr, u"127.0.0.1", static_cast<Word>(serveur.Port()));
  TRequeteHttp vide(&client, u"GET", u"/", false);
  vide.Executer(std::string(), u"");
  EXPECT_EQ(vide.StatutReponse(), u"200");
  EXPECT_TRUE(vide.Reponse().empty());
  TRequeteHttp longue(&client, u"GET", u"/", false);
  longue.Executer(std::string(), u"");
  EXPECT_EQ(longue.StatutReponse(), u"404");
  EXPECT_EQ(longue.StrStatutReponse(), u"");
}

TEST_F(ClientHttpLocal, ServeurAbsentLeveLErreur) {
  int port = 0;
  {
    essais::TServeurHttpEssai ferme({});
    port = ferme.Port();
  }
  TClientHttp client(nullptr, u"127.0.0.1", static_cast<Word>(port));
  TRequeteHttp requete(&client, u"GET", u"/", false);
  try {
    requete.Executer(std::string(), u"");
    FAIL() << "aucune erreur";
  } catch (const EExceptionWinhttp& e) {
    EXPECT_NE(e.Code(), 0u);
    EXPECT_EQ(e.Message().rfind(u"Échec de la requête http (0x", 0), 0u);
  }
}

// A waiter that counts its calls.
class TAttenteEssai : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
 public:
  TAttenteEssai() : TObjetInterfacable(true) {}
  std::atomic<int> Signaux{0};
  int Attentes = 0;
  void Attendre() override {
    ++Attentes;
    std::this_thread::yield();
  }
  void Signaler() override { ++Signaux; }
};

TEST_F(ClientHttpLocal, RequeteAsynchroneSignaleSaFin) {
  essais::TServeurHttpEssai serveur({essais::Reponse("200 OK", "async")});
  auto* attente = Construire<TAttenteEssai>();
  const IPtr<IAttenteRetourAsynchrone> tenue(attente);
  TClientHttp client(attente, u"127.0.0.1", static_cast<Word>(serveur.Port()));
  TRequeteHttp requete(&client, u"POST", u"/envoi", false);
  requete.Executer("corps", u"");
  EXPECT_EQ(requete.Reponse(), "async");
  EXPECT_EQ(attente->Signaux.load(), 1);
  EXPECT_NE(serveur.Requetes[0].find("POST /envoi"), std::string::npos);
}

}  // namespace
}  // namespace ql
