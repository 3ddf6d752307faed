#include "engine/journal/OvFactoryGUID.h"

namespace ql {

TGUID TOvFactoryGUID::CreateTGUID() { return TGUID::Nouveau(); }

String TOvFactoryGUID::CreateGUID() { return GUIDToString(CreateTGUID()); }

String TOvFactoryGUID::CreateGUIDHexa() { return GUIDEnHexa(CreateTGUID()); }

String TOvFactoryGUID::GUIDEnHexa(const TGUID& guid) {
  static constexpr char16_t Chiffres[] = u"0123456789ABCDEF";
  String resultat;
  resultat.reserve(32);
  for (const Byte octet : guid.Octets()) {
    resultat += Chiffres[octet >> 4];
    resultat += Chiffres[octet & 0x0F];
  }
  return resultat;
}

}  // namespace ql
