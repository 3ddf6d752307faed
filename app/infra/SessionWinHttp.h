// The sessions of the HTTP client (libcurl) and its error. Sessions take the proxy from the
// environment (http_proxy, https_proxy, no_proxy) and name the program as their agent;
// certificates and host names are always verified.
#pragma once

#include "foundation/core/ClasseFinalisable.h"
#include "platform/rtl/Exception.h"

namespace ql {

class EExceptionWinhttp : public Exception {
  QL_EXCEPTION(EExceptionWinhttp, Exception)

 public:
  // 0: "Échec de la requête http"; other codes carry their text and the code in hexadecimal.
  explicit EExceptionWinhttp(Cardinal ACode);
  Cardinal Code() const { return FCode; }
  // The text of a code without the frame of the message.
  static String TexteCode(Cardinal ACode);

 private:
  Cardinal FCode = 0;
};

// What a session gives its connections.
struct TSessionHttp {
  String Agent;
  bool Asynchrone = false;
};

class TSingletonSessionWinHttp : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonSessionWinHttp, TClasseFinalisable)

 public:
  // Opened on first use; the library is set up once for the process.
  static const TSessionHttp& GetSession(bool AAsynchrone);
  static void Finaliser();
};

}  // namespace ql
