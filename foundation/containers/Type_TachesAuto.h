// Settings of the automatic tasks: option sets packed into cardinals, and the check of the
// export settings for the product identifier case.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionArchivage : Byte { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
QL_ENUM(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
using TypeOptionsArchivage = SetOf<TypeOptionArchivage, 0, 2>;

enum class TypeModificationExportAutoVD : Byte { MEAVD_TYM, MEAVD_ABS, MEAVD_GAEV };
QL_ENUM(TypeModificationExportAutoVD, MEAVD_TYM, MEAVD_ABS, MEAVD_GAEV)
using TypeModificationsExportAutoVD = SetOf<TypeModificationExportAutoVD, 0, 2>;

enum class TypeDestExportCasIdProduit : Byte { DEIP_Aucun, DEIP_Zudari };
QL_ENUM(TypeDestExportCasIdProduit, DEIP_Aucun, DEIP_Zudari)

struct TypeInfoExportCasIdProduit {
  ByteBool RechercheParIdProduit;
  TypeDestExportCasIdProduit Destinataire = TypeDestExportCasIdProduit::DEIP_Aucun;
  String CodeRapprochement;
  String UrlExport;
  ByteBool ExportAutoActif;
};
QL_RECORD(TypeInfoExportCasIdProduit, RechercheParIdProduit, Destinataire, CodeRapprochement,
          UrlExport, ExportAutoActif)

// The set's byte is the low byte of the cardinal (bit i for the value of ordinal i). Unpacking
// keeps only the bits of the type's values, so that no stray bit becomes a hidden member.
class TMethodesOptionsArchivage : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesOptionsArchivage, TClasseNonInstanciable)

 public:
  static Cardinal EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble);
  static TypeOptionsArchivage CardinalEnEnsemble(Cardinal AValeur);
};

class TMethodesModificationsExportAutoVD : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesModificationsExportAutoVD, TClasseNonInstanciable)

 public:
  static Cardinal EnsembleEnCardinal(const TypeModificationsExportAutoVD& AEnsemble);
  static TypeModificationsExportAutoVD CardinalEnEnsemble(Cardinal AValeur);
};

namespace Type_TachesAuto {
// The first missing setting, as the message shown to the user; empty when the settings hold.
String VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo,
                                      const String& ANumeroEtablissement);
}  // namespace Type_TachesAuto

}  // namespace ql
