#include "app/infra/Type_UrlDecomposee.h"

#include <curl/curl.h>

#include <memory>

#include "app/infra/SessionWinHttp.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace Type_UrlDecomposee {
namespace {
struct TLibererUrl {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TLibererTexte {
  void operator()(char* t) const { curl_free(t); }
};

String Partie(CURLU* u, CURLUPart partie, unsigned drapeaux = 0) {
  char* t = nullptr;
  if (curl_url_get(u, partie, &t, drapeaux) != CURLUE_OK || !t) return {};
  std::unique_ptr<char, TLibererTexte> tenu(t);
  return Utf8ToString(t);
}

const char Base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EnBase64(const std::string& o) {
  std::string r;
  for (std::size_t i = 0; i < o.size(); i += 3) {
    const unsigned n = (static_cast<unsigned char>(o[i]) << 16) |
                       (i + 1 < o.size() ? static_cast<unsigned char>(o[i + 1]) << 8 : 0) |
                       (i + 2 < o.size() ? static_cast<unsigned char>(o[i + 2]) : 0);
    r += Base64[(n >> 18) & 63];
    r += Base64[(n >> 12) & 63];
    r += i + 1 < o.size() ? Base64[(n >> 6) & 63] : '=';
    r += i + 2 < o.size() ? Base64[n & 63] : '=';
  }
  return r;
}
}  // namespace
}  // namespace Type_UrlDecomposee

bool DecomposerUrl(StringView AUrl, TypeUrlDecomposee& AResultat) {
  using namespace Type_UrlDecomposee;
  std::unique_ptr<CURLU, TLibererUrl> u(curl_url());
  if (!u) return false;
  if (curl_url_set(u.get(), CURLUPART_URL, StringToUtf8(AUrl).c_str(), 0) != CURLUE_OK)
    return false;
  const String schema = LowerCase(Partie(u.get(), CURLUPART_SCHEME));
  if (schema == u"http") AResultat.Https = false;
  if (schema == u"https") AResultat.Https = true;
  AResultat.NomServeur = Partie(u.get(), CURLUPART_HOST);
  const String port = Partie(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  AResultat.PortIp = static_cast<Word>(StrToIntDef(port, 0));
  AResultat.Identifiant = Partie(u.get(), CURLUPART_USER, CURLU_URLDECODE);
  AResultat.MotDePasse = Partie(u.get(), CURLUPART_PASSWORD, CURLU_URLDECODE);
  AResultat.ParamUrl = Partie(u.get(), CURLUPART_PATH);
  String extra;
  if (const String q = Partie(u.get(), CURLUPART_QUERY); !q.empty()) extra = u"?" + q;
  if (const String f = Partie(u.get(), CURLUPART_FRAGMENT); !f.empty()) extra += u"#" + f;
  AResultat.ExtraInfo = extra;
  return true;
}

TypeUrlDecomposee DecomposerUrlOuErreur(StringView AUrl) {
  TypeUrlDecomposee r;
  // URL parsing reports no code of the transfer library's own: the plain failure.
  if (!DecomposerUrl(AUrl, r)) throw EExceptionWinhttp(0);
  return r;
}

String EnteteBasique(const TypeUrlDecomposee& AUrl) {
  if (AUrl.Identifiant.empty()) return {};
  const std::string octets = StringToCodePage(AUrl.Identifiant + u":" + AUrl.MotDePasse, CodePage::Windows1252);
  return u"Authorization: Basic " + Utf8ToString(Type_UrlDecomposee::EnBase64(octets));
}

}  // namespace ql
