// Correspondences between the logins of the base's people and their identifiers in a digital
// workspace.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessourceCorrespondanceENT.h"
#include "tables/types/Type_LoginCrypte.h"

namespace ql {

struct TypeCorrespondanceENT {
  Cardinal Ident = 0;
  TypeLoginCrypte IdentVERDANE;
  TypeGenreRessourceCorrespondanceENT GenreRessource{};
  String IdentENT;
};
QL_RECORD(TypeCorrespondanceENT, Ident, IdentVERDANE, GenreRessource, IdentENT)

class TXiCorrespondanceENT_Base : public TXiClientServeur<TypeCorrespondanceENT> {
  QL_CLASS(TXiCorrespondanceENT_Base, TXiClientServeur<TypeCorrespondanceENT>)

 public:
  TXiCorrespondanceENT_Base();

 protected:
  TIndexComparaison<TypeCorrespondanceENT>* IndexGenreLoginIdent;  // U (GenreRessource, IdentVERDANE, IdentENT)
};

class TXiCorrespondanceENT : public TXiCorrespondanceENT_Base {
  QL_CLASS(TXiCorrespondanceENT, TXiCorrespondanceENT_Base)

 public:
  using TXiCorrespondanceENT_Base::TXiCorrespondanceENT_Base;
};

}  // namespace ql
