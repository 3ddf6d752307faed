// The login and password texts screens and printouts show: "*****" stands for what is not to be
// shown.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

struct TypeAuthentifiant;

namespace RequetesVisu_Authentifiant {
inline constexpr StringView Masque = u"*****";
}  // namespace RequetesVisu_Authentifiant

class TRequetesVisuAuthentifiant : public TRequetesVisu {
  QL_CLASS(TRequetesVisuAuthentifiant, TRequetesVisu)

 public:
  // The login in clear, or "*****" when not shown.
  static String StrLogin(const TypeAuthentifiant& AArticle, bool AAffiche);
  // "*****" when the password is hidden, else the password in clear.
  static String StrMotDePasse(const TypeAuthentifiant& AArticle);
};

}  // namespace ql
