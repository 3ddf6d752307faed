#include "tables/types/Type_LoginCrypte.h"

#include "platform/crypto/Cryptage.h"

namespace ql {

namespace Type_LoginCrypte {

void Initialiser() {
  static const DefaultComparer comparer(TComparerLoginCrypte::ClassInfo());
  static const bool attache = [] {
    AttribuerType(TypeInfoOf<TypeLoginCrypte>(), &comparer);
    return true;
  }();
  (void)attache;
}

// Blanks and control characters around a login are never part of it.
String SansBlancsAutour(StringView texte) {
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && texte[debut] < 33) ++debut;
  while (fin > debut && texte[fin - 1] < 33) --fin;
  return String(texte.substr(debut, fin - debut));
}

void ConvertirAncien(TypeLoginCrypte& valeur, const void* octets, std::size_t taille) {
  String texte;
  if (taille > 0)
    texte = CodePageToString(DebrouillerTexteAnsi(octets, taille), CodePage::Windows1252);
  CrypterLogin(valeur, texte);
}

}  // namespace Type_LoginCrypte

void CrypterLogin(TypeLoginCrypte& valeur, StringView texte) {
  BrouillerTexte(AnsiUpperCase(Type_LoginCrypte::SansBlancsAutour(texte)),
                 valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

String DecrypterLogin(const TypeLoginCrypte& valeur) {
  return DebrouillerTexte(valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

String LoginCrypteEnHexa(const TypeLoginCrypte& valeur) {
  return OctetsEnHexa(valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

void LoginCrypteDepuisHexa(TypeLoginCrypte& valeur, StringView texte) {
  HexaEnOctetsOuErreur(texte, valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

Integer ComparerLoginCrypte(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  return ComparerBlocsTexte(a.FValeurCryptee.data(), b.FValeurCryptee.data(),
                            a.FValeurCryptee.size());
}

bool LoginsCryptesEgaux(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  return ComparerLoginCrypte(a, b) == 0;
}

void ConvertirAncienLogin(TypeLoginCrypte& valeur, const RawByteString& ancien) {
  Type_LoginCrypte::ConvertirAncien(valeur, ancien.data(), ancien.size());
}

void ConvertirAncienLoginTableau(TypeLoginCrypte& valeur, const TBytes& ancien) {
  Type_LoginCrypte::ConvertirAncien(valeur, ancien.data(), ancien.size());
}

Integer TComparerLoginCrypte::ComparerLoginsCryptes(const void* A, const void* B) {
  return ComparerLoginCrypte(*static_cast<const TypeLoginCrypte*>(A),
                             *static_cast<const TypeLoginCrypte*>(B));
}

}  // namespace ql
