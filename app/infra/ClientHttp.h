// A connection to one server and its requests (libcurl). A request is executed once; the
// status, its text and the content type are read from the response headers, at most 499
// characters each.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct TSessionHttp;

struct IAttenteRetourAsynchrone : virtual IInterface {
  QL_INTERFACE(IAttenteRetourAsynchrone, "{6D833844-7B19-415A-8A8E-41181CDF1B18}")
  // Called again and again while an asynchronous request runs: waits or handles messages.
  virtual void Attendre() = 0;
  // Called from the transfer's thread when the request has finished or failed.
  virtual void Signaler() = 0;
};

// A client certificate: PEM files of the certificate and of its private key.
struct TCertificatClient {
  String FichierCertificat;
  String FichierCle;
  bool EstVide() const { return FichierCertificat.empty(); }
};

class TClientHttp : public TObject {
  QL_CLASS(TClientHttp, TObject)

 public:
  // The asynchronous session when a waiter is given, the synchronous one otherwise.
  TClientHttp(IAttenteRetourAsynchrone* AAttente, String AServeur, Word APortIp);
  ~TClientHttp() override;

  const String& Serveur() const { return FServeur; }
  Word PortIp() const { return FPortIp; }
  IAttenteRetourAsynchrone* Attente() const { return FAttente.get(); }
  const TSessionHttp& Session() const { return *FSession; }

 private:
  IPtr<IAttenteRetourAsynchrone> FAttente;
  String FServeur;
  Word FPortIp;
  const TSessionHttp* FSession;
};

class TRequeteHttp : public TObject {
  QL_CLASS(TRequeteHttp, TObject)

 public:
  TRequeteHttp(TClientHttp* AClientHttp, String AMethode, String AParamUrl, bool AHttps);
  ~TRequeteHttp() override;

  // Sends the body with the extra header lines (CR LF between lines) and receives the response;
  // EExceptionWinhttp on failure. HTTP status codes are not failures.
  void Executer(const std::string& ACorps, const String& AEntetes);
  // The certificate the request presents (the program's setting by default).
  void AjouterCertificatClient(const TCertificatClient& ACertificat);

  String StatutReponse() const;
  String StrStatutReponse() const;
  String TypeMimeReponse() const;
  const std::string& Reponse() const { return FReponse; }

  // What a transfer runs with (tests replace the certificate authorities).
  static void DefinirFichierAutorites(const String& AFichier);

 private:
  friend struct TRequeteHttpInterne;
  TClientHttp* FClient;
  String FMethode;
  String FParamUrl;
  bool FHttps;
  TCertificatClient FCertificat;
  std::string FReponse;
  std::string FStatut;
  std::string FTexteStatut;
  std::string FTypeMime;
  bool FTraitee = false;
  bool FErreur = false;
  Cardinal FCodeErreur = 0;
};

namespace ClientHttp {
// The program's client certificate (from its settings); empty for none.
void DefinirCertificatClient(const TCertificatClient& ACertificat);
const TCertificatClient& CertificatClient();
// A header value as read: empty when it is missing or has 500 characters or more.
String ValeurEntete(const std::string& AValeur);
}  // namespace ClientHttp

}  // namespace ql
