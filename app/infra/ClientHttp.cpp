#include "app/infra/ClientHttp.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "app/infra/SessionWinHttp.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace ClientHttp {
namespace {
TCertificatClient& Certificat() {
  static TCertificatClient c;
  return c;
}
String& FichierAutorites() {
  static String f;
  return f;
}
}  // namespace

void DefinirCertificatClient(const TCertificatClient& ACertificat) { Certificat() = ACertificat; }
const TCertificatClient& CertificatClient() { return Certificat(); }

String ValeurEntete(const std::string& AValeur) {
  // A value that does not fit the 500-character buffer reads as empty.
  const String v = Utf8ToString(AValeur);
  return v.size() >= 500 ? String() : v;
}
}  // namespace ClientHttp

TClientHttp::TClientHttp(IAttenteRetourAsynchrone* AAttente, String AServeur, Word APortIp)
    : FAttente(AAttente),
      FServeur(std::move(AServeur)),
      FPortIp(APortIp),
      FSession(&TSingletonSessionWinHttp::GetSession(AAttente != nullptr)) {}

TClientHttp::~TClientHttp() = default;

// The transfer's callbacks, with access to the request.
struct TRequeteHttpInterne {
  static std::size_t Corps(char* donnees, std::size_t taille, std::size_t n, void* requete) {
    static_cast<TRequeteHttp*>(requete)->FReponse.append(donnees, taille * n);
    return taille * n;
  }

  static std::string SansBlancs(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
    std::size_t d = 0;
    while (d < s.size() && s[d] == ' ') ++d;
    return s.substr(d);
  }

  static std::size_t Entete(char* donnees, std::size_t taille, std::size_t n, void* requete) {
    auto* r = static_cast<TRequeteHttp*>(requete);
    const std::string ligne(donnees, taille * n);
    if (ligne.rfind("HTTP/", 0) == 0) {
      // A new status line (after an interim response) starts the headers again.
      const std::size_t e1 = ligne.find(' ');
      const std::size_t e2 = e1 == std::string::npos ? e1 : ligne.find(' ', e1 + 1);
      r->FStatut = e1 == std::string::npos ? std::string() : SansBlancs(ligne.substr(e1 + 1, e2 - e1 - 1));
      r->FTexteStatut = e2 == std::string::npos ? std::string() : SansBlancs(ligne.substr(e2 + 1));
      r->FTypeMime.clear();
    } else if (const std::size_t dp = ligne.find(':'); dp != std::string::npos) {
      std::string nom = ligne.substr(0, dp);
      for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (nom == "content-type") r->FTypeMime = SansBlancs(ligne.substr(dp + 1));
    }
    return taille * n;
  }
};

TRequeteHttp::TRequeteHttp(TClientHttp* AClientHttp, String AMethode, String AParamUrl, bool AHttps)
    : FClient(AClientHttp),
      FMethode(std::move(AMethode)),
      FParamUrl(std::move(AParamUrl)),
      FHttps(AHttps),
      FCertificat(ClientHttp::CertificatClient()) {}

TRequeteHttp::~TRequeteHttp() = default;

void TRequeteHttp::DefinirFichierAutorites(const String& AFichier) {
  ClientHttp::FichierAutorites() = AFichier;
}

void TRequeteHttp::AjouterCertificatClient(const TCertificatClient& ACertificat) {
  FCertificat = ACertificat;
}

String TRequeteHttp::StatutReponse() const { return ClientHttp::ValeurEntete(FStatut); }
String TRequeteHttp::StrStatutReponse() const { return ClientHttp::ValeurEntete(FTexteStatut); }
String TRequeteHttp::TypeMimeReponse() const { return ClientHttp::ValeurEntete(FTypeMime); }

void TRequeteHttp::Executer(const std::string& ACorps, const String& AEntetes) {
  struct TLibererCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
  };
  struct TLibererListe {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
  };
  std::unique_ptr<CURL, TLibererCurl> c(curl_easy_init());
  if (!c) throw EExceptionWinhttp(0);
  FReponse.clear();
  FStatut.clear();
  FTexteStatut.clear();
  FTypeMime.clear();
  FTraitee = FErreur = false;
  FCodeErreur = 0;

  String serveur = FClient->Serveur();
  if (serveur.find(u':') != String::npos && serveur.front() != u'[') serveur = u"[" + serveur + u"]";
  const std::string url = StringToUtf8((FHttps ? u"https://" : u"http://") + serveur + u":" +
                                       IntToStr(FClient->PortIp()) + FParamUrl);
  const std::string agent = StringToUtf8(FClient->Session().Agent);
  const std::string methode = StringToUtf8(FMethode);
  CURL* h = c.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Certificates and host names are always verified.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string autorites = StringToUtf8(ClientHttp::FichierAutorites());
  if (!autorites.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, autorites.c_str());
  const std::string certificat = StringToUtf8(FCertificat.FichierCertificat);
  const std::string cle = StringToUtf8(FCertificat.FichierCle);
  if (!certificat.empty()) {
    curl_easy_setopt(h, CURLOPT_SSLCERT, certificat.c_str());
    if (!cle.empty()) curl_easy_setopt(h, CURLOPT_SSLKEY, cle.c_str());
  }
  if (methode == "GET") {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else if (methode == "HEAD") {
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, methode.c_str());
  }
  if (!ACorps.empty() || methode == "POST") {
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, ACorps.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ACorps.size()));
    if (methode != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, methode.c_str());
  }
  std::unique_ptr<curl_slist, TLibererListe> entetes;
  const std::string texteEntetes = StringToUtf8(AEntetes);
  std::size_t debut = 0;
  while (debut < texteEntetes.size()) {
    std::size_t fin = texteEntetes.find('\n', debut);
    if (fin == std::string::npos) fin = texteEntetes.size();
    std::string ligne = texteEntetes.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) entetes.reset(curl_slist_append(entetes.release(), ligne.c_str()));
    debut = fin + 1;
  }
  if (entetes) curl_easy_setopt(h, CURLOPT_HTTPHEADER, entetes.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &TRequeteHttpInterne::Corps);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &TRequeteHttpInterne::Entete);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, this);

  IAttenteRetourAsynchrone* attente = FClient->Attente();
  if (!attente) {
    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) throw EExceptionWinhttp(static_cast<Cardinal>(code));
    return;
  }
  // Asynchronous: the transfer runs on its own thread; the caller's waiter runs meanwhile.
  std::mutex verrou;
  std::thread transfert([&] {
    const CURLcode code = curl_easy_perform(h);
    {
      std::lock_guard g(verrou);
      FTraitee = code == CURLE_OK;
      FErreur = code != CURLE_OK;
      FCodeErreur = static_cast<Cardinal>(code);
    }
    attente->Signaler();
  });
  for (;;) {
    bool traitee, erreur;
    Cardinal codeErreur;
    {
      std::lock_guard g(verrou);
      traitee = FTraitee;
      erreur = FErreur;
      codeErreur = FCodeErreur;
    }
    if (traitee) break;
    if (erreur) {
      transfert.join();
      throw EExceptionWinhttp(codeErreur);
    }
    try {
      attente->Attendre();
    } catch (...) {
      // The transfer uses this frame: it must end before anything leaves it.
      transfert.join();
      throw;
    }
  }
  transfert.join();
}

}  // namespace ql
