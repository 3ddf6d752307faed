// The login and password texts screens and printouts show: "*****" stands for what is not to be
// shown.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

struct TypeAuthentifiant;
class TRequetesAuthentifiant;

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

// The texts of one person table's records, read through that table's authentication queries:
// guardians and internship tutors show the same four texts.
class TRequetesVisuAuthentifiantDePersonne : public TRequetesVisuAuthentifiant {
  QL_CLASS(TRequetesVisuAuthentifiantDePersonne, TRequetesVisuAuthentifiant)

 public:
  // Kind 0 login (or "*****" when not shown), kind 0 password, kind 1 and kind 2 logins.
  String StrLoginDe(Cardinal APersonne, bool AAffiche);
  String StrMotDePasseDe(Cardinal APersonne);
  String StrLoginENTDe(Cardinal APersonne);
  String StrLoginCASDe(Cardinal APersonne);

 protected:
  explicit TRequetesVisuAuthentifiantDePersonne(TRequetesAuthentifiant* ARequetes = nullptr)
      : FRequetes(ARequetes) {}

 private:
  TRequetesAuthentifiant* FRequetes;
};

}  // namespace ql
