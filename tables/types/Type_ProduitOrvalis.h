// The maker's products, by the value that names each one in base files and message templates;
// letters, SMS and e-mails are offered to and sent by the three values from PO_TYM to PO_ZENTARO.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeProduitOrvalis : Byte {
  PO_NONASSIGNE,
  PO_KELVRA,
  PO_TYM,
  PO_VERDANE,
  PO_ZENTARO,
  PO_BASEUTILISATEUR,
  PO_CSTEST,
  PO_OUTIL
};
QL_ENUM(TypeProduitOrvalis, PO_NONASSIGNE, PO_KELVRA, PO_TYM, PO_VERDANE, PO_ZENTARO, PO_BASEUTILISATEUR, PO_CSTEST,
        PO_OUTIL)

// The subrange PO_TYM to PO_ZENTARO: one byte holding the product's value.
using TypeProduitMessage = TypeProduitOrvalis;
// One byte, bit n for the value n (bits 2 to 4 used).
using TypeProduitsMessage = SetOf<TypeProduitMessage, 2, 4>;

}  // namespace ql
