#include "foundation/serialization/FluxTexte.h"

#include <set>

#include "foundation/serialization/EntiteSgml.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

constexpr std::string_view BomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view BomUtf16LE = "\xFF\xFE";
constexpr std::string_view BomUtf16BE = "\xFE\xFF";

std::string OctetsUtf16(StringView texte, bool grosBoutiste) {
  std::string r;
  r.reserve(texte.size() * 2);
  for (const Char c : texte) {
    const char fort = static_cast<char>(c >> 8);
    const char faible = static_cast<char>(c & 0xFF);
    r.push_back(grosBoutiste ? fort : faible);
    r.push_back(grosBoutiste ? faible : fort);
  }
  return r;
}

String TexteUtf16(std::string_view octets, bool grosBoutiste) {
  String r;
  r.reserve(octets.size() / 2 + 1);
  for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
    const auto a = static_cast<unsigned char>(octets[i]);
    const auto b = static_cast<unsigned char>(octets[i + 1]);
    r.push_back(static_cast<Char>(grosBoutiste ? (a << 8) | b : (b << 8) | a));
  }
  if (octets.size() % 2 != 0) r.push_back(u'\uFFFD');
  return r;
}

std::string_view Preambule(const TEncoding& encodage) {
  if (dynamic_cast<const TUTF8Encoding*>(&encodage)) return BomUtf8;
  if (dynamic_cast<const TUnicodeEncoding*>(&encodage)) return BomUtf16LE;
  if (dynamic_cast<const TBigEndianUnicodeEncoding*>(&encodage)) return BomUtf16BE;
  return {};
}

Int64 LireContenuFlux(TStream& flux, String& contenu, const TEncoding* defaut,
                      const TEncoding** effectif) {
  flux.SetPosition(0);
  const Int64 taille = flux.GetSize();
  std::string octets(static_cast<std::size_t>(taille > 0 ? taille : 0), '\0');
  if (!octets.empty()) flux.ReadBuffer(octets.data(), static_cast<Int64>(octets.size()));

  const TEncoding* encodage = defaut ? defaut : TEncoding::ANSI();
  std::string_view utile = octets;
  if (utile.starts_with(BomUtf8)) {
    encodage = TEncoding::UTF8();
    utile.remove_prefix(BomUtf8.size());
  } else if (utile.starts_with(BomUtf16LE)) {
    encodage = FluxTexte::EncodageUnicode();
    utile.remove_prefix(BomUtf16LE.size());
  } else if (utile.starts_with(BomUtf16BE)) {
    encodage = FluxTexte::EncodageBigEndianUnicode();
    utile.remove_prefix(BomUtf16BE.size());
  }
  contenu = encodage->GetString(utile);
  if (effectif) *effectif = encodage;
  return static_cast<Int64>(octets.size());
}

Int64 EcrireContenuFlux(TStream& flux, StringView contenu, const TEncoding* encodage) {
  flux.SetSize(0);
  flux.SetPosition(0);
  if (contenu.empty()) return 0;
  const TEncoding& enc = encodage ? *encodage : *TEncoding::ANSI();
  const std::string_view marque = Preambule(enc);
  const std::string octets = enc.GetBytes(contenu);
  flux.WriteBuffer(marque.data(), static_cast<Int64>(marque.size()));
  flux.WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
  return static_cast<Int64>(marque.size() + octets.size());
}

bool EstSautDeLigne(Char c) { return c == u'\r' || c == u'\n'; }

}  // namespace

std::string TUnicodeEncoding::GetBytes(StringView texte) const { return OctetsUtf16(texte, false); }
String TUnicodeEncoding::GetString(std::string_view octets) const {
  return TexteUtf16(octets, false);
}
std::string TBigEndianUnicodeEncoding::GetBytes(StringView texte) const {
  return OctetsUtf16(texte, true);
}
String TBigEndianUnicodeEncoding::GetString(std::string_view octets) const {
  return TexteUtf16(octets, true);
}

Int64 TFichierTexte::LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut,
                                 const TEncoding** AEncodageEffectif) {
  return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
Int64 TFichierTexte::EcrireContenu(StringView AContenu, const TEncoding* AEncodage) {
  return EcrireContenuFlux(*this, AContenu, AEncodage);
}
Int64 TFluxMemoireTexte::LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut,
                                     const TEncoding** AEncodageEffectif) {
  return LireContenuFlux(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
Int64 TFluxMemoireTexte::EcrireContenu(StringView AContenu, const TEncoding* AEncodage) {
  return EcrireContenuFlux(*this, AContenu, AEncodage);
}

namespace FluxTexte {

const TEncoding* EncodageUnicode() {
  static const TUnicodeEncoding instance;
  return &instance;
}

const TEncoding* EncodageBigEndianUnicode() {
  static const TBigEndianUnicodeEncoding instance;
  return &instance;
}

String EchapperTexteXml(StringView ATexte, bool AVecGuillemets) {
  String r = StringReplace(ATexte, u"&", u"&amp;", ReplaceFlags::All);
  r = StringReplace(r, u"<", u"&lt;", ReplaceFlags::All);
  r = StringReplace(r, u">", u"&gt;", ReplaceFlags::All);
  if (AVecGuillemets) r = StringReplace(r, u"\"", u"&quot;", ReplaceFlags::All);
  return r;
}

String RemplacerEntites(const String& AChaine, const TEntitesSgml& ATable, bool AGarderAscii) {
  // Every "&" left is now a checked numeric reference.
  const String s = ATable.RemplacerNomsEntitesParCodes(AChaine);
  String r;
  r.reserve(s.size());
  bool referenceGardee = false;
  std::size_t i = 0;
  for (;;) {
    const std::size_t debut = s.find(u'&', i);
    if (debut == String::npos) {
      r.append(s, i, String::npos);
      break;
    }
    r.append(s, i, debut - i);
    const std::size_t fin = s.find(u';', debut);
    if (fin == String::npos) {
      r.append(s, debut, String::npos);
      break;
    }
    Integer code = 0;
    if (s.size() > debut + 1 && s[debut + 1] == u'#' &&
        TryStrToInt(StringView(s).substr(debut + 2, fin - debut - 2), code) &&
        !(AGarderAscii && code < 128)) {
      r.push_back(static_cast<Char>(code));
    } else {
      r.append(s, debut, fin - debut + 1);
      referenceGardee = true;
    }
    i = fin + 1;
  }
  return referenceGardee ? ATable.RemplacerCodesEntitesParNoms(r) : r;
}

String EncoderCaracteresHorsCodage(const String& ATexte, const TEncoding& AEncodage,
                                   const TEntitesSgml& ATable) {
  String texte = ATexte;
  // A character that an encoding cannot even represent through its entity would come back for
  // ever: each character is replaced once at most.
  std::set<Char> remplaces;
  for (;;) {
    const String retour = AEncodage.GetString(AEncodage.GetBytes(texte));
    if (retour == texte) return texte;
    std::size_t i = 0;
    while (i < texte.size() && i < retour.size() && texte[i] == retour[i]) ++i;
    if (i >= texte.size()) return texte;
    const Char c = texte[i];
    if (!remplaces.insert(c).second) return texte;
    texte = StringReplace(texte, String(1, c), ATable.EntiteDuCaractere(c), ReplaceFlags::All);
  }
}

String SautsDeLigneEnBr(StringView ATexte) {
  return StringReplace(ATexte, u"\r\n", u"<br>\r\n", ReplaceFlags::All);
}

String TexteSautDeLigne(TypeStyleSautDeLigne AStyle) {
  switch (AStyle) {
    case TypeStyleSautDeLigne::sslLF: return u"\n";
    case TypeStyleSautDeLigne::sslCR: return u"\r";
    case TypeStyleSautDeLigne::sslCRLF: break;
  }
  return u"\r\n";
}

String NormaliserSautsDeLigne(StringView ATexte, TypeStyleSautDeLigne AStyle) {
  const String saut = TexteSautDeLigne(AStyle);
  String r;
  r.reserve(ATexte.size());
  for (std::size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (!EstSautDeLigne(c)) {
      r.push_back(c);
      continue;
    }
    if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    r += saut;
  }
  return r;
}

String CouperLignes(StringView ATexte, StringView ASeparateur, Integer ALargeur) {
  if (ALargeur < 1 || static_cast<std::size_t>(ALargeur) >= ATexte.size()) return String(ATexte);
  const auto largeur = static_cast<std::size_t>(ALargeur);
  String r;
  r.reserve(ATexte.size() + ATexte.size() / largeur * (ASeparateur.size() + 1));
  // A stretch without separator: cut after the last space within the width, else at the width.
  const auto couper = [&](StringView morceau) {
    while (morceau.size() > largeur) {
      const std::size_t espace = morceau.find_last_of(u' ', largeur - 1);
      const std::size_t n = espace == StringView::npos ? largeur : espace + 1;
      r.append(morceau.substr(0, n));
      r.append(ASeparateur);
      morceau.remove_prefix(n);
    }
    r.append(morceau);
  };
  if (ASeparateur.empty()) {
    couper(ATexte);
    return r;
  }
  for (;;) {
    const std::size_t p = ATexte.find(ASeparateur);
    if (p == StringView::npos) break;
    couper(ATexte.substr(0, p));
    r.append(ASeparateur);
    ATexte.remove_prefix(p + ASeparateur.size());
  }
  couper(ATexte);
  return r;
}

String CouperLignesStyle(StringView ATexte, Integer ALargeur, TypeStyleSautDeLigne AStyle) {
  return CouperLignes(ATexte, TexteSautDeLigne(AStyle), ALargeur);
}

}  // namespace FluxTexte

}  // namespace ql
