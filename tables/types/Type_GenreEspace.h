// The school's web spaces (one per audience, their mobile versions, a common space and the
// administration values) and what each one serves.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_InternetPublic.h"

namespace ql {

enum class TypeGenreEspace : Byte {
  Espace_Commun,
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Administration_Inutilise,
  Administration_Serveur,
  Administration_ServeurHttp,
  Espace_Etablissement
};
QL_ENUM(TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
        Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun, Administration_Inutilise,
        Administration_Serveur, Administration_ServeurHttp, Espace_Etablissement)

// Bit k for value k.
using TypeGenresEspace = SetOf<TypeGenreEspace, 0, 13>;

class TTypeGenreEspace : public TObject {
  QL_CLASS(TTypeGenreEspace, TObject)

 public:
  // The spaces in use; mobile versions and the common space only when asked. Neither the
  // common mobile space nor the administration values ever belong to it.
  static TypeGenresEspace GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun);
  // The audience of a space: parents for every space without an audience of its own.
  static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
  // The mobile version of the teachers', parents' and pupils' spaces; any other unchanged.
  static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace);
  // The academic inspectorate's space.
  static bool EstUnEspaceVS(TypeGenreEspace AGenreEspace);
};

}  // namespace ql
