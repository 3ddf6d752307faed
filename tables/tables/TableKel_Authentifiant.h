// Authentication identities: one protected login and password per person and connection kind,
// referred to by the records of teachers, pupils, staff and other people.
#pragma once

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreAuthentifiant.h"
#include "tables/types/Type_GenreConnexionAuthentifiant.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_ModificationMotDePasseAuthentifiant.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

struct TypeAuthentifiant {
  Cardinal Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant{};
  TypeGenreConnexion GenreConnexion{};
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  ByteBool MasquerMDP;
  TypeModificationMotDePasse GenreModifMDP{};
  TDateTime DateModifMDP;
};
QL_RECORD(TypeAuthentifiant, Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse,
          MasquerMDP, GenreModifMDP, DateModifMDP)

class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
  QL_CLASS(TXiAuthentifiant_Base, TXiClientServeur<TypeAuthentifiant>)

 public:
  TXiAuthentifiant_Base();

 protected:
  // U (Login, GenreAuthentifiant, GenreConnexion): logins compare by their clear texts, so a
  // login differing only in case or in its random key is the same login.
  TIndexComparaison<TypeAuthentifiant>* IndexLoginGenres;
  // N (GenreAuthentifiant, GenreConnexion)
  TIndexComparaison<TypeAuthentifiant>* IndexGenres;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
  QL_CLASS(TXiAuthentifiant, TXiAuthentifiant_Base)

 public:
  // Empty login and password, password shown, set by initialisation, now.
  void InitialiserArticle(TypeAuthentifiant& AContenu) override;
  // 0 when no identity has that key.
  Cardinal ChercherParLoginGenreAuthentifiantGenreConnexion(const TypeLoginCrypte& ALogin,
                                                           TypeGenreAuthentifiant AGenre,
                                                           TypeGenreConnexion AConnexion);
  // A new identity's defaults for that connection and authentication kind.
  void InitialiserAuthentifiant(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                                TypeAuthentifiant& AContenu);
  void InitialiserAuthentifiantENT(TypeGenreConnexion AConnexion, TypeAuthentifiant& AContenu);
};

}  // namespace ql
