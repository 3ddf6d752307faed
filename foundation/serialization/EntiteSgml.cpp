#include "foundation/serialization/EntiteSgml.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

// The ";" that closes the entity starting at `debut` (an "&").
std::size_t FinEntite(const String& s, std::size_t debut) {
  const std::size_t fin = s.find(u';', debut + 1);
  if (fin == String::npos)
    throw EConvertError(
        Format(u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d",
               {s, Integer(debut + 1)}));
  return fin;
}

bool EstReferenceNumerique(const String& s, std::size_t debut, std::size_t fin) {
  return fin > debut + 1 && s[debut + 1] == u'#';
}

// The code of the numeric reference s[debut..fin]. Negative codes are refused with the others:
// no character stands behind them.
Cardinal CodeReference(const String& s, std::size_t debut, std::size_t fin) {
  const String nombre = s.substr(debut + 2, fin - debut - 2);
  Integer code = 0;
  if (!TryStrToInt(nombre, code) || code < 0 || code > 65535)
    throw EConvertError(Format(u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d",
                               {nombre, s, Integer(debut + 1)}));
  return static_cast<Cardinal>(code);
}

String ReferenceDecimale(Cardinal code) { return u"&#" + UIntToStr(code) + u";"; }

// Copies the text, handing every entity ("&" to ";") to `remplacer`, which appends its form.
template <typename F>
String ParcourirEntites(const String& s, F remplacer) {
  String r;
  r.reserve(s.size());
  std::size_t i = 0;
  for (;;) {
    const std::size_t debut = s.find(u'&', i);
    if (debut == String::npos) {
      r.append(s, i, String::npos);
      return r;
    }
    r.append(s, i, debut - i);
    const std::size_t fin = FinEntite(s, debut);
    remplacer(r, debut, fin);
    i = fin + 1;
  }
}

}  // namespace

TEntitesSgml::TEntitesSgml() {
  AjouterEntite(34, u"&quot;");
  AjouterEntite(38, u"&amp;");
  AjouterEntite(60, u"&lt;");
  AjouterEntite(62, u"&gt;");
}

void TEntitesSgml::AjouterEntite(Cardinal ACode, const String& AEntite) {
  FDict[ACode] = AEntite;
  FRevDict[AEntite] = ACode;
}

bool TEntitesSgml::CodeDeLEntite(const String& AEntite, Cardinal& ACode) const {
  const auto it = FRevDict.find(AEntite);
  if (it == FRevDict.end()) return false;
  ACode = it->second;
  return true;
}

String TEntitesSgml::EntiteDuCaractere(Char ACaractere) const {
  const auto it = FDict.find(ACaractere);
  return it != FDict.end() ? it->second : ReferenceDecimale(ACaractere);
}

String TEntitesSgml::RemplacerNomsEntitesParCodes(const String& AChaine) const {
  return ParcourirEntites(AChaine, [&](String& r, std::size_t debut, std::size_t fin) {
    if (EstReferenceNumerique(AChaine, debut, fin)) {
      CodeReference(AChaine, debut, fin);
      r.append(AChaine, debut, fin - debut + 1);
      return;
    }
    const String entite = AChaine.substr(debut, fin - debut + 1);
    Cardinal code = 0;
    if (!CodeDeLEntite(entite, code))
      throw EConvertError(Format(u"L'entité '%s' est inconnue", {entite}));
    r += ReferenceDecimale(code);
  });
}

String TEntitesSgml::RemplacerCodesEntitesParNoms(const String& AChaine) const {
  return ParcourirEntites(AChaine, [&](String& r, std::size_t debut, std::size_t fin) {
    if (EstReferenceNumerique(AChaine, debut, fin)) {
      const auto it = FDict.find(CodeReference(AChaine, debut, fin));
      if (it != FDict.end()) {
        r += it->second;
        return;
      }
    }
    r.append(AChaine, debut, fin - debut + 1);
  });
}

TEntitesXml::TEntitesXml() { AjouterEntite(39, u"&apos;"); }

}  // namespace ql
