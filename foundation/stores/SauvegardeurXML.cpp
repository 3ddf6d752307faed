#include "foundation/stores/SauvegardeurXML.h"

#include <cstdint>

#include "platform/rtl/SysUtils.h"

namespace ql {
namespace {

using K = TProprietes::TypeTypeProp;
using V = TProprietes::TypeValeurProp;

const TFormatSettings& Invariant() {
  static const TFormatSettings fs = TFormatSettings::Invariant();
  return fs;
}

// Numbers are written with "." and no thousands separator, whatever the user's settings.
String TexteFlottant(Extended v) { return FloatToStr(v, Invariant()); }

Extended LireFlottant(StringView s) { return StrToFloat(s, Invariant()); }

String Hexa(const Byte* octets, std::size_t n) {
  static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
  String r;
  r.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    r += kChiffres[octets[i] >> 4];
    r += kChiffres[octets[i] & 0x0F];
  }
  return r;
}

int ChiffreHexa(Char c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

TBytes LireHexa(StringView texte, std::size_t maximum) {
  const String t = Trim(texte);
  if (t.size() % 2 != 0 || t.size() / 2 > maximum)
    throw EConvertError(Format(u"'%s' n'est pas une valeur hexadécimale correcte", {t}));
  TBytes r(t.size() / 2);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const int fort = ChiffreHexa(t[2 * i]), faible = ChiffreHexa(t[2 * i + 1]);
    if (fort < 0 || faible < 0)
      throw EConvertError(Format(u"'%s' n'est pas une valeur hexadécimale correcte", {t}));
    r[i] = static_cast<Byte>(fort * 16 + faible);
  }
  return r;
}

bool LireBooleen(StringView s) {
  Integer n = 0;
  if (TryStrToInt(s, n)) return n != 0;
  if (SameText(s, u"True")) return true;
  if (SameText(s, u"False")) return false;
  throw EConvertError(Format(u"'%s' n'est pas une valeur booléenne correcte", {s}));
}

// Every line break read back is a carriage return and line feed.
String NormaliserFinsDeLigne(StringView s) {
  String r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'\r') {
      if (i + 1 < s.size() && s[i + 1] == u'\n') ++i;
      r += u"\r\n";
    } else if (s[i] == u'\n') {
      r += u"\r\n";
    } else {
      r += s[i];
    }
  }
  return r;
}

String NomTag(K kind) {
  switch (kind) {
    case K::tvInteger: return u"Integer";
    case K::tvCardinal: return u"Cardinal";
    case K::tvInt64: return u"Int64";
    case K::tvExtended: return u"Extended";
    case K::tvString: return u"String";
    case K::tvBoolean: return u"Boolean";
    case K::tvProprietes: return u"Proprietes";
    case K::tvSet: return u"Set";
    case K::tvBlob: return u"Blob";
    case K::tvTDateTime: return u"TDateTime";
  }
  return u"";
}

Possede<TProprietes::TValeurProp> LireNoeud(TElementXml e) {
  using TValeurProp = TProprietes::TValeurProp;
  const String tag = e.Nom();
  const auto val = [&] { return e.Attribut(u"val"); };
  const auto noeud = [](V v) { return CreerPossede<TValeurProp>(std::move(v)); };
  if (tag == u"Integer") return noeud(V::DepuisInteger(StrToInt(val())));
  if (tag == u"Cardinal") return noeud(V::DepuisCardinal(static_cast<Cardinal>(StrToInt64(val()))));
  if (tag == u"Int64") return noeud(V::DepuisInt64(StrToInt64(val())));
  if (tag == u"Extended") return noeud(V::DepuisExtended(LireFlottant(val())));
  if (tag == u"String") return noeud(V::DepuisChaine(NormaliserFinsDeLigne(e.Texte())));
  if (tag == u"Boolean") return noeud(V::DepuisBoolean(LireBooleen(val())));
  if (tag == u"TDateTime")
    return noeud(V::DepuisTDateTime(TDateTime(static_cast<double>(LireFlottant(val())))));
  if (tag == u"Proprietes") {
    auto sousArbre = CreerPossede<TProprietes>();
    TSauvegardeurXML::LireXML(*sousArbre, e);
    return noeud(V::DepuisProprietes(std::move(sousArbre)));
  }
  if (tag == u"Set") {
    const TBytes octets = LireHexa(e.Texte(), sizeof(TProprietes::TypeByteSet));
    return TValeurProp::CreateSet(static_cast<Integer>(octets.size()), octets.data());
  }
  if (tag == u"Blob") {
    const TBytes octets = LireHexa(e.Texte(), static_cast<std::size_t>(INT32_MAX));
    return TValeurProp::CreateBlob(octets.data(), static_cast<Integer>(octets.size()));
  }
  throw EExceptionSauvegardeurXML(Format(u"Tag de type inconnu : %s", {tag}));
}

void EcrireNoeud(TElementXml parent, const String& nom, const V& v) {
  TElementXml e = parent.AjouterElement(NomTag(v.TypeProp));
  e.DefinirAttribut(u"nom", nom);
  switch (v.TypeProp) {
    case K::tvInteger: e.DefinirAttribut(u"val", IntToStr(v.VInteger)); break;
    case K::tvCardinal: e.DefinirAttribut(u"val", UIntToStr(v.VCardinal)); break;
    case K::tvInt64: e.DefinirAttribut(u"val", IntToStr(v.VInt64)); break;
    case K::tvExtended: e.DefinirAttribut(u"val", TexteFlottant(v.VExtended)); break;
    case K::tvString: e.DefinirTexte(v.EnChaine()); break;
    case K::tvBoolean: e.DefinirAttribut(u"val", v.VBoolean ? u"-1" : u"0"); break;
    case K::tvProprietes:
      if (v.VProprietes) TSauvegardeurXML::EcrireXML(*v.VProprietes, e);
      break;
    case K::tvSet: e.DefinirTexte(Hexa(v.VSet.data(), v.VSet.size())); break;
    case K::tvBlob: e.DefinirTexte(Hexa(v.VBuffer.data(), v.VBuffer.size())); break;
    case K::tvTDateTime: e.DefinirAttribut(u"val", TexteFlottant(v.VTDateTime.Valeur)); break;
  }
}

}  // namespace

TSauvegardeurXML::TSauvegardeurXML(TElementXml element) : FElement(element) {}

Integer TSauvegardeurXML::Lire(TProprietes& arbre) {
  arbre.Vider();
  for (TElementXml e = FElement.PremierElement(); e; e = e.ElementSuivant())
    arbre.SetValeur(e.Attribut(u"nom"), LireNoeud(e), false);
  return 0;
}

void TSauvegardeurXML::Ecrire(TProprietes& arbre) {
  String nom;
  V valeur;
  for (Integer n = 0; n < arbre.NbProprietes(); ++n) {
    arbre.GetPropNumero(n, nom, valeur);
    EcrireNoeud(FElement, nom, valeur);
  }
}

Integer TSauvegardeurXML::LireXML(TProprietes& arbre, TElementXml element) {
  auto s = CreerPossede<TSauvegardeurXML>(element);
  return s->Lire(arbre);
}

void TSauvegardeurXML::EcrireXML(TProprietes& arbre, TElementXml element) {
  auto s = CreerPossede<TSauvegardeurXML>(element);
  s->Ecrire(arbre);
}

Integer TSauvegardeurXML::MettreAJourXML(TProprietes& reference, TElementXml element,
                                         TProprietes* autres) {
  auto s = CreerPossede<TSauvegardeurXML>(element);
  return s->MettreAJour(reference, autres);
}

}  // namespace ql
