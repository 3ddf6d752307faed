#include "app/infra/SessionWinHttp.h"

#include <curl/curl.h>

#include <mutex>

#include "app/frame/ApplicationOrvane.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace SessionWinHttp {
namespace {
struct TSessions {
  bool Ouvertes[2] = {false, false};
  TSessionHttp Sessions[2];
  bool BibliothequePrete = false;
};
TSessions& Sessions() {
  static TSessions s;
  return s;
}
std::mutex& Verrou() {
  static std::mutex m;
  return m;
}
}  // namespace
}  // namespace SessionWinHttp

String EExceptionWinhttp::TexteCode(Cardinal ACode) {
  switch (ACode) {
    case 12153: return u"Entête HTTP invalide.";
    case 12178: return u"Auncun proxy n'a pu être localisé pour l'URL spécifiée.";
    case 12185: return u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.";
    case 12186: return u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.";
    default: break;
  }
  if (ACode > 0 && ACode < static_cast<Cardinal>(CURL_LAST))
    return Utf8ToString(curl_easy_strerror(static_cast<CURLcode>(ACode)));
  return u"Erreur non précisée.";
}

EExceptionWinhttp::EExceptionWinhttp(Cardinal ACode) : FCode(ACode) {
  if (ACode == 0) {
    SetMessage(u"Échec de la requête http");
    return;
  }
  char hexa[9];
  std::snprintf(hexa, sizeof hexa, "%.8x", ACode);
  SetMessage(u"Échec de la requête http (0x" + Utf8ToString(hexa) + u") : " + TexteCode(ACode));
}

const TSessionHttp& TSingletonSessionWinHttp::GetSession(bool AAsynchrone) {
  std::lock_guard verrou(SessionWinHttp::Verrou());
  auto& s = SessionWinHttp::Sessions();
  if (!s.BibliothequePrete) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw EExceptionWinhttp(0);
    s.BibliothequePrete = true;
  }
  const int i = AAsynchrone ? 1 : 0;
  if (!s.Ouvertes[i]) {
    s.Sessions[i].Agent =
        ChangeFileExt(ExtractFileName(ApplicationOrvane::CheminExecutable()), u"");
    s.Sessions[i].Asynchrone = AAsynchrone;
    s.Ouvertes[i] = true;
  }
  return s.Sessions[i];
}

void TSingletonSessionWinHttp::Finaliser() {
  std::lock_guard verrou(SessionWinHttp::Verrou());
  auto& s = SessionWinHttp::Sessions();
  s.Ouvertes[0] = s.Ouvertes[1] = false;
  if (s.BibliothequePrete) curl_global_cleanup();
  s.BibliothequePrete = false;
}

}  // namespace ql
