// File format of the external files (a table shared with the maker's other products): the
// current layout, and the reading and writing hooks tied to the external-file service's rollback
// journal.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/I_GestionStructure.h"
#include "tables/tables/TableCP_FichierExterne.h"

namespace ql {

struct TypeNetFichierExterneCP {
  Cardinal Ident = 0;
  Cardinal Genre = 0;  // kind of external file
  String CheminRelatif;
  Int64 Taille = 0;
  String Checksum;
};
QL_RECORD(TypeNetFichierExterneCP, Ident, Genre, CheminRelatif, Taille, Checksum)
QL_FORMAT_EMPAQUETE(TypeNetFichierExterneCP, 24, QL_CHAMP_FORMAT(TypeNetFichierExterneCP, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneCP, Genre, 4, 4),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneCP, CheminRelatif, 8, 4),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneCP, Taille, 12, 8),
                    QL_CHAMP_FORMAT(TypeNetFichierExterneCP, Checksum, 20, 4))

namespace NetTableCP_FichierExterne {
using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetFichierExterneCP::Ident, &TypeFichierExterne::Ident>,
    Formats::Copie<&TypeNetFichierExterneCP::Genre, &TypeFichierExterne::Genre>,
    Formats::Copie<&TypeNetFichierExterneCP::CheminRelatif, &TypeFichierExterne::CheminRelatif>,
    Formats::Copie<&TypeNetFichierExterneCP::Taille, &TypeFichierExterne::Taille>,
    Formats::Copie<&TypeNetFichierExterneCP::Checksum, &TypeFichierExterne::Checksum>>;
using ParentCourant = TNetXiDeclare<TypeFichierExterne, TypeNetFichierExterneCP, ConversionCourante, TNetXiCommunProduits>;
}  // namespace NetTableCP_FichierExterne

// After a read of a base written by this program's version (first three numbers), the external-file
// service rolls back what an interrupted session left (unless the base was opened with option
// 0x800); after each write it drops its rollback information (unless option 0x200). Neither when
// no proxy of the service is registered. The table describes itself as the SQL table
// "ZTR_FICHIEREXTERNE".
class TNetFichierExterneCP : public NetTableCP_FichierExterne::ParentCourant, public virtual IGestionStructure {
  QL_OBJET_SERIALISABLE(TNetFichierExterneCP, NetTableCP_FichierExterne::ParentCourant)

 public:
  using TParentNet = NetTableCP_FichierExterne::ParentCourant;
  using TParentNet::TParentNet;

  bool DeclarerStructure(TStructureTable* AStructure) override;
  // AArticle is a TypeNetFichierExterneCP.
  void RemplirValeurs(TValeursStructure* AValeurs, const void* AArticle) override;

 protected:
  void ApresLecture(IPtr<IErreur>& AErreur) override;
  void ApresEcriture(IPtr<IErreur>& AErreur) override;
};

}  // namespace ql
