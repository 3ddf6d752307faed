#include "foundation/stores/AssociationLoginHexaObjet.h"

#include <algorithm>

#include "foundation/containers/TemplateAssociationImpl.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

template class TemplateAssociation::TAssociation_BASE<String, TObject*,
                                                      AssociationLoginHexaObjet::OrdreLoginHexa>;

namespace AssociationLoginHexaObjet {

namespace {

Integer ComparerOctets(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  const auto c = std::lexicographical_compare_three_way(a.FValeurCryptee.begin(), a.FValeurCryptee.end(),
                                                        b.FValeurCryptee.begin(), b.FValeurCryptee.end());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TProcedureComparaisonLogins& Comparaison() {
  static TProcedureComparaisonLogins comparaison;
  return comparaison;
}

Integer Chiffre(Char c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

}  // namespace

TypeLoginCrypte LoginCrypteDepuisHexa(StringView hexa) {
  TypeLoginCrypte login;
  const auto erreur = [&hexa]() {
    return EConvertError(Format(u"'%s' n'est pas un login crypté en hexadécimal", {hexa}));
  };
  if (hexa.size() != 2 * login.FValeurCryptee.size()) throw erreur();
  for (std::size_t i = 0; i < login.FValeurCryptee.size(); ++i) {
    const Integer fort = Chiffre(hexa[2 * i]);
    const Integer faible = Chiffre(hexa[2 * i + 1]);
    if (fort < 0 || faible < 0) throw erreur();
    login.FValeurCryptee[i] = static_cast<Byte>(fort << 4 | faible);
  }
  return login;
}

Integer ComparerLogins(const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
  if (a == b) return 0;
  const TProcedureComparaisonLogins& comparaison = Comparaison();
  if (!comparaison) return ComparerOctets(a, b);
  const Integer c = comparaison(a, b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TProcedureComparaisonLogins DefinirComparaisonLogins(TProcedureComparaisonLogins procedure) {
  return std::exchange(Comparaison(), std::move(procedure));
}

Integer OrdreLoginHexa::Comparer(const String& a, const String& b) {
  return ComparerLogins(LoginCrypteDepuisHexa(a), LoginCrypteDepuisHexa(b));
}

}  // namespace AssociationLoginHexaObjet

void TAssociationLoginHexaObjet_BASE::LibererValeur(TObject*& valeur) {
  TObject::Free(valeur);
  valeur = nullptr;
}

}  // namespace ql
