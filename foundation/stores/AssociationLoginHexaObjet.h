// Sorted map from logins, in their scrambled form written as hexadecimal text, to objects (each
// user's list of read messages), which it may own.
//
// Two keys are the same login when their scrambled bytes are equal, or when the logins' clear
// texts are equal without regard to case. Unscrambling belongs to the login type of the people
// tables; it is reached through a replaceable comparison, installed by that type.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "foundation/containers/TemplateAssociation.h"
#include "foundation/stores/LoginCrypte.h"

namespace ql {

// -1, 0 or 1.
using TProcedureComparaisonLogins =
    std::function<Integer(const TypeLoginCrypte& a, const TypeLoginCrypte& b)>;

namespace AssociationLoginHexaObjet {

// The 136 hexadecimal digits back to the 68 bytes (two digits a byte, high digit first).
// Raises EConvertError on a text of another length or that is not hexadecimal.
TypeLoginCrypte LoginCrypteDepuisHexa(StringView hexa);
// 0 when the bytes are equal; otherwise the installed comparison of the clear texts.
Integer ComparerLogins(const TypeLoginCrypte& a, const TypeLoginCrypte& b);
// Installs the comparison of the clear texts and returns the previous one; an empty procedure
// puts back the default, which orders the scrambled bytes.
TProcedureComparaisonLogins DefinirComparaisonLogins(TProcedureComparaisonLogins procedure);

// The key order of the map.
struct OrdreLoginHexa {
  static Integer Comparer(const String& a, const String& b);
};

}  // namespace AssociationLoginHexaObjet

extern template class TemplateAssociation::TAssociation_BASE<
    String, TObject*, AssociationLoginHexaObjet::OrdreLoginHexa>;

class TAssociationLoginHexaObjet_BASE
    : public TemplateAssociation::TAssociation_BASE<String, TObject*,
                                                    AssociationLoginHexaObjet::OrdreLoginHexa> {
  QL_CLASS(TAssociationLoginHexaObjet_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
  // Frees the owned objects even when destroyed other than through Free.
  ~TAssociationLoginHexaObjet_BASE() override { Vider(); }

 protected:
  void LibererValeur(TObject*& valeur) override;
};

// One value per key; nil stands for no value.
class TAssociationLoginHexaObjet : public TAssociationLoginHexaObjet_BASE {
  QL_CLASS(TAssociationLoginHexaObjet, TAssociationLoginHexaObjet_BASE)

 public:
  TAssociationLoginHexaObjet(bool libererValeurs, bool avecLookupInverse)
      : TAssociationLoginHexaObjet_BASE(nullptr, true, libererValeurs, avecLookupInverse) {}
};

}  // namespace ql
