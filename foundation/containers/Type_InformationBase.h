// The parts of the base-information record kept in a base's history (operations, results, the
// application and the versions), and the readings of the stored country and application-kind
// bytes.
#pragma once

#include "foundation/core/Type_Version.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeInfoBasePaysDistribution : Byte {
  IBP_FRANCE,
  IBP_ITALIE,
  IBP_BELGIQUE,
  IBP_SUISSE,
  IBP_PAYSBAS,
  IBP_ALLEMAGNE,
  IBP_ANGLETERRE,
  IBP_MAROC
};
QL_ENUM(TypeInfoBasePaysDistribution, IBP_FRANCE, IBP_ITALIE, IBP_BELGIQUE, IBP_SUISSE,
        IBP_PAYSBAS, IBP_ALLEMAGNE, IBP_ANGLETERRE, IBP_MAROC)

enum class TypeInfoBaseTypeApplication : Byte {
  IBTA_Monoposte,
  IBTA_Client,
  IBTA_Serveur,
  IBTA_Relais,
  IBTA_ServeurHTTP,
  IBTA_Controleur,
  IBTA_ServiceWeb,
  IBTA_ClientAdministration,
  IBTA_Quillary,
  IBTA_NonDefini
};
QL_ENUM(TypeInfoBaseTypeApplication, IBTA_Monoposte, IBTA_Client, IBTA_Serveur, IBTA_Relais,
        IBTA_ServeurHTTP, IBTA_Controleur, IBTA_ServiceWeb, IBTA_ClientAdministration,
        IBTA_Quillary, IBTA_NonDefini)

struct TypeInfoBaseVersion {
  String NomApplication;
  Cardinal NoVersion = 0;
  Cardinal NoSousVersion = 0;
  Cardinal NoRelease = 0;
  Cardinal NoSousRelease = 0;
};
QL_RECORD(TypeInfoBaseVersion, NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease)

// What an operation of the base's log did.
enum class TypeInfoBaseOperation : Byte {
  IBO_NonDefini, IBO_Creation, IBO_CreationDepuisAncienneBase, IBO_Conversion, IBO_ImportAbsRetBase,
  IBO_ImportAbsRetDBF, IBO_ImportAutreBase, IBO_ImportMoyenne, IBO_ImportFichiersAppreciation,
  IBO_ImportMaquette, IBO_ImportAsciiEleve, IBO_ImportAsciiLienGroupeEleve, IBO_ImportOrientation,
  IBO_ImportMotifAbsRet, IBO_ImportAppreciation, IBO_ImportInspecteurs, IBO_ImportDisciplines,
  IBO_ImportLoginsMDPProfs, IBO_ImportLoginsMDPResponsables, IBO_ImportLoginsMDPEleves,
  IBO_ImportLoginsMDPPersonnels, IBO_ImportLoginsMDPInspecteurs, IBO_CreationGEP,
  IBO_ImportGEPEleve, IBO_ImportGEPMajEleve, IBO_ImportGEPOrientation, IBO_ImportGEPAbsRet,
  IBO_ImportGEPMajProf, IBO_ImportGEPProf, IBO_CreationTym, IBO_ImportTym, IBO_ImportTymMajEleve,
  IBO_ImportTymEleve, IBO_ImportTymMajProf, IBO_ImportTymAbsProf, IBO_ImportTymProf,
  IBO_ImportTymAuto, IBO_ImportCOBAAbs, IBO_CreationZT, IBO_ImportZT, IBO_ImportZTMajEleve,
  IBO_ImportZTEleve, IBO_ImportZTAuto, IBO_CreationSCO, IBO_ImportSCO, IBO_ImportSCOMaj,
  IBO_CreationSTS, IBO_ImportSTSMaj, IBO_CreationSTS2emeEtablissement, IBO_ImportSTSCorrespondance,
  IBO_ImportSTSMajEtNouveaux, IBO_ImportSTSNouveaux, IBO_STSFusionDesEtablissements,
  IBO_ImportSCOCodification, IBO_ImportSCOMajEtNouveaux, IBO_CreationSCOEtAppartenance,
  IBO_ImportSCOEtAppartenance, IBO_ImportSCOMajEtAppartenance,
  IBO_ImportSCOMajEtNouveauxEtAppartenance, IBO_Fusion, IBO_ConversionGrilleHoraire,
  IBO_CreationPROECO, IBO_ImportPROECOMaj, IBO_CreationPROECO2emeEtablissement,
  IBO_ImportPROECOCorrespondance, IBO_ImportPROECOMajEtNouveaux, IBO_ImportPROECONouveaux,
  IBO_PROECOFusionDesEtablissements
};
QL_ENUM(TypeInfoBaseOperation, IBO_NonDefini, IBO_Creation, IBO_CreationDepuisAncienneBase,
        IBO_Conversion, IBO_ImportAbsRetBase, IBO_ImportAbsRetDBF, IBO_ImportAutreBase,
        IBO_ImportMoyenne, IBO_ImportFichiersAppreciation, IBO_ImportMaquette, IBO_ImportAsciiEleve,
        IBO_ImportAsciiLienGroupeEleve, IBO_ImportOrientation, IBO_ImportMotifAbsRet,
        IBO_ImportAppreciation, IBO_ImportInspecteurs, IBO_ImportDisciplines,
        IBO_ImportLoginsMDPProfs, IBO_ImportLoginsMDPResponsables, IBO_ImportLoginsMDPEleves,
        IBO_ImportLoginsMDPPersonnels, IBO_ImportLoginsMDPInspecteurs, IBO_CreationGEP,
        IBO_ImportGEPEleve, IBO_ImportGEPMajEleve, IBO_ImportGEPOrientation, IBO_ImportGEPAbsRet,
        IBO_ImportGEPMajProf, IBO_ImportGEPProf, IBO_CreationTym, IBO_ImportTym,
        IBO_ImportTymMajEleve, IBO_ImportTymEleve, IBO_ImportTymMajProf, IBO_ImportTymAbsProf,
        IBO_ImportTymProf, IBO_ImportTymAuto, IBO_ImportCOBAAbs, IBO_CreationZT, IBO_ImportZT,
        IBO_ImportZTMajEleve, IBO_ImportZTEleve, IBO_ImportZTAuto, IBO_CreationSCO, IBO_ImportSCO,
        IBO_ImportSCOMaj, IBO_CreationSTS, IBO_ImportSTSMaj, IBO_CreationSTS2emeEtablissement,
        IBO_ImportSTSCorrespondance, IBO_ImportSTSMajEtNouveaux, IBO_ImportSTSNouveaux,
        IBO_STSFusionDesEtablissements, IBO_ImportSCOCodification, IBO_ImportSCOMajEtNouveaux,
        IBO_CreationSCOEtAppartenance, IBO_ImportSCOEtAppartenance, IBO_ImportSCOMajEtAppartenance,
        IBO_ImportSCOMajEtNouveauxEtAppartenance, IBO_Fusion, IBO_ConversionGrilleHoraire,
        IBO_CreationPROECO, IBO_ImportPROECOMaj, IBO_CreationPROECO2emeEtablissement,
        IBO_ImportPROECOCorrespondance, IBO_ImportPROECOMajEtNouveaux, IBO_ImportPROECONouveaux,
        IBO_PROECOFusionDesEtablissements)

enum class TypeInfoBaseResultatOperation : Byte { IBR_Ok, IBR_Echec };
QL_ENUM(TypeInfoBaseResultatOperation, IBR_Ok, IBR_Echec)

// The application that made an operation of the log.
struct TypeInfoBaseApplication {
  TypeInfoBaseVersion Version;
  String IDNomProduit;
  TypeInfoBaseTypeApplication TypeAppli{};
  TypeInfoBasePaysDistribution PaysDistribution{};
  String TitreApplication;
};
QL_RECORD(TypeInfoBaseApplication, Version, IDNomProduit, TypeAppli, PaysDistribution, TitreApplication)

namespace Type_InformationBase {

// The four numbers, each on one byte, and the application name.
TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfo);
// The first four numbers of the version (missing ones 0) and its name.
void InfoBaseDepuisVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AInfo);
// 1 to 7 keep their value; anything else is IBP_FRANCE.
TypeInfoBasePaysDistribution PaysDistributionDepuisOrdinal(Byte AOrdinal);
// 0 to 8 keep their value; anything else is IBTA_NonDefini.
TypeInfoBaseTypeApplication TypeApplicationDepuisOrdinal(Byte AOrdinal);

}  // namespace Type_InformationBase
}  // namespace ql
