// File format of the authentication records (logins and passwords in their scrambled forms, copied byte for byte).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreAuthentifiant.h"
#include "tables/types/Type_GenreConnexionAuthentifiant.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_ModificationMotDePasseAuthentifiant.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

struct TypeNetAuthentifiant {
  Cardinal Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant{};
  TypeGenreConnexion GenreConnexion{};
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  ByteBool MasquerMDP;
  TypeModificationMotDePasse GenreModifMDP{};
  TDateTime DateModifMDP;
};
QL_RECORD(TypeNetAuthentifiant, Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP, GenreModifMDP, DateModifMDP)
QL_FORMAT_EMPAQUETE(TypeNetAuthentifiant, 112,
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, GenreAuthentifiant, 4, 1),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, GenreConnexion, 5, 1),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, Login, 6, 68),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, MotDePasse, 74, 28),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, MasquerMDP, 102, 1),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, GenreModifMDP, 103, 1),
    QL_CHAMP_FORMAT(TypeNetAuthentifiant, DateModifMDP, 104, 8))

namespace NetTableKel_Authentifiant {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Authentifiant

struct TInstanciateurAuthentifiant {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
