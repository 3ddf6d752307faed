#include "tables/types/Type_MotDePasseCrypte.h"

#include "platform/crypto/Cryptage.h"

namespace ql {

namespace Type_MotDePasseCrypte {

const Char* const SentinelleAbsence = u"#AUCUNMOTDP#";

void Initialiser() {
  static const DefaultComparer comparer(TComparerMotDePasseCrypte::ClassInfo());
  static const bool attache = [] {
    AttribuerType(TypeInfoOf<TypeMotDePasseCrypte>(), &comparer);
    return true;
  }();
  (void)attache;
}

}  // namespace Type_MotDePasseCrypte

void CrypterMotDePasse(TypeMotDePasseCrypte& valeur, StringView texte) {
  CrypterMotDePasseSansMajuscules(valeur, AnsiUpperCase(texte));
}

void CrypterMotDePasseSansMajuscules(TypeMotDePasseCrypte& valeur, StringView texte) {
  BrouillerTexte(texte, valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

String DecrypterMotDePasse(const TypeMotDePasseCrypte& valeur) {
  return DebrouillerTexte(valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

String MotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& valeur) {
  return OctetsEnHexa(valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

void MotDePasseCrypteDepuisHexa(TypeMotDePasseCrypte& valeur, StringView texte) {
  HexaEnOctetsOuErreur(texte, valeur.FValeurCryptee.data(), valeur.FValeurCryptee.size());
}

Integer ComparerMotDePasseCrypte(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b) {
  return ComparerBlocsTexte(a.FValeurCryptee.data(), b.FValeurCryptee.data(),
                            a.FValeurCryptee.size());
}

bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b) {
  return ComparerMotDePasseCrypte(a, b) == 0;
}

void ConvertirAncienMotDePasse(TypeMotDePasseCrypte& valeur, const TBytes& ancien,
                               bool conserverCasse) {
  String texte;
  if (!ancien.empty())
    texte = CodePageToString(DebrouillerTexteAnsi(ancien.data(), ancien.size()),
                             CodePage::Windows1252);
  if (texte == Type_MotDePasseCrypte::SentinelleAbsence) texte.clear();
  if (conserverCasse)
    CrypterMotDePasseSansMajuscules(valeur, texte);
  else
    CrypterMotDePasse(valeur, texte);
}

Integer TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(const void* A, const void* B) {
  return ComparerMotDePasseCrypte(*static_cast<const TypeMotDePasseCrypte*>(A),
                                  *static_cast<const TypeMotDePasseCrypte*>(B));
}

}  // namespace ql
