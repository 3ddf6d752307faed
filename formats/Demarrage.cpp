#include "formats/Demarrage.h"

#include "database/Demarrage.h"
#include "formats/tables/NetTableKel_Civilite.h"
#include "formats/tables/NetTableKel_Calendrier.h"
#include "formats/tables/NetTableKel_CompagnieAssurance.h"
#include "formats/tables/NetTableKel_CoefficientGeneral.h"
#include "formats/tables/NetTableKel_Authentifiant.h"
#include "formats/tables/NetTableCP_RapportDImport.h"
#include "formats/tables/NetTableKel_AnneePrecedente.h"
#include "formats/tables/NetTableKel_AHE.h"
#include "formats/tables/NetTableKel_AlignementPrevisionnel.h"
#include "formats/tables/NetTableKel_AlignementMatierePrevisionnel.h"
#include "formats/tables/NetTableKel_Salle.h"
#include "formats/tables/NetTableKel_SalleGEP.h"
#include "formats/tables/NetTableKel_RelationSalles.h"
#include "formats/tables/NetTableKel_Pays.h"
#include "formats/tables/NetTableKel_Profession.h"
#include "formats/tables/NetTableKel_Provenance.h"
#include "formats/tables/NetTableKel_RegimeSortie.h"
#include "formats/tables/NetTableKel_RegimeEleve.h"
#include "formats/tables/NetTableKel_FichierExterne.h"
#include "formats/tables/NetTableKel_TexteVerAvant1200.h"
#include "formats/tables/NetTableVer_LieuAvantKelvra.h"
#include "formats/tables/NetTableVer_Responsables.h"
#include "formats/tables/NetTableKel_Eleve.h"
#include "formats/tables/NetTableKel_Matiere.h"
#include "formats/tables/NetTableKel_MatiereGEP.h"
#include "formats/toolkit/Type_ChaineCourte6.h"
#include "formats/toolkit/Type_ChaineCourte25Ansi.h"
#include "formats/toolkit/Type_ChaineCourte60Ansi.h"
#include "formats/tables/NetTableKel_PoleDisciplinaire.h"
// Levels, options, groups, report-card templates, appreciations, mentions, orientations, groupings, MEF.
#include "formats/tables/NetTableKel_Niveau.h"
#include "formats/tables/NetTableKel_Option.h"
#include "formats/tables/NetTableKel_Groupe.h"
#include "formats/tables/NetTableKel_GroupeGEP.h"
#include "formats/toolkit/Type_ChaineCourte16Ansi.h"
#include "formats/tables/NetTableKel_Bulletin.h"
#include "formats/toolkit/Type_ChaineCourte127.h"
#include "formats/tables/NetTableKel_Appreciation.h"
#include "formats/tables/NetTableKel_AppreciationAnnuelle.h"
#include "formats/tables/NetTableKel_AppreciationGenerique.h"
#include "formats/tables/NetTableKel_Mention.h"
#include "formats/tables/NetTableKel_Nature.h"
#include "formats/tables/NetTableKel_ModeleOrientation.h"
#include "formats/toolkit/Type_ChaineCourte150.h"
#include "formats/tables/NetTableKel_AvisOrientation.h"
#include "formats/tables/NetTableKel_AvisChefDEtablissement.h"
#include "formats/tables/NetTableKel_CommentaireOrientation.h"
#include "formats/tables/NetTableKel_MetaMatiere.h"
#include "formats/tables/NetTableKel_MEFStat4GEP.h"
#include "formats/tables/NetTableKel_MEFGEP.h"
#include "formats/tables/NetTableKel_MEF.h"
#include "formats/tables/NetTableKel_Classe.h"
#include "formats/tables/NetTableKel_ClasseHistorique.h"
#include "formats/tables/NetTableKel_ClassePrev.h"
#include "formats/toolkit/Type_ChaineCourte41Ansi.h"
#include "formats/toolkit/Type_ChaineCourte1.h"
#include "formats/toolkit/Type_ChaineCourte2.h"
#include "formats/toolkit/Type_ChaineCourte3.h"
#include "formats/toolkit/Type_ChaineCourte4.h"
#include "formats/toolkit/Type_ChaineCourte15.h"
#include "formats/toolkit/Type_ChaineCourte23.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "formats/toolkit/Type_ChaineCourte10Ansi.h"
#include "formats/toolkit/Type_ChaineCourte8Ansi.h"
#include "formats/toolkit/Type_ChaineCourte32Ansi.h"
#include "platform/rtl/Units.h"

namespace ql::formats {
void DeclarerUnites() {
  database::DeclarerUnites();
  DeclarerUnite({"Type_ChaineCourte1", &Type_ChaineCourte1::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte2", &Type_ChaineCourte2::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte3", &Type_ChaineCourte3::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte4", &Type_ChaineCourte4::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte15", &Type_ChaineCourte15::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte23", &Type_ChaineCourte23::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte40", &Type_ChaineCourte40::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte10Ansi", &Type_ChaineCourte10Ansi::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte8Ansi", &Type_ChaineCourte8Ansi::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte32Ansi", &Type_ChaineCourte32Ansi::Initialiser, nullptr});
  // The table file formats: each registers its instantiator under its table's tag.
  DeclarerUnite({"NetTableKel_Civilite", &NetTableKel_Civilite::Initialiser, &NetTableKel_Civilite::Finaliser});
  DeclarerUnite({"NetTableKel_Calendrier", &NetTableKel_Calendrier::Initialiser, &NetTableKel_Calendrier::Finaliser});
  DeclarerUnite({"NetTableKel_CompagnieAssurance", &NetTableKel_CompagnieAssurance::Initialiser, &NetTableKel_CompagnieAssurance::Finaliser});
  DeclarerUnite({"NetTableKel_CoefficientGeneral", &NetTableKel_CoefficientGeneral::Initialiser, &NetTableKel_CoefficientGeneral::Finaliser});
  DeclarerUnite({"NetTableKel_Authentifiant", &NetTableKel_Authentifiant::Initialiser, &NetTableKel_Authentifiant::Finaliser});
  DeclarerUnite({"NetTableCP_RapportDImport", &NetTableCP_RapportDImport::Initialiser, &NetTableCP_RapportDImport::Finaliser});
  DeclarerUnite({"NetTableKel_AnneePrecedente", &NetTableKel_AnneePrecedente::Initialiser, &NetTableKel_AnneePrecedente::Finaliser});
  DeclarerUnite({"NetTableKel_AHE", &NetTableKel_AHE::Initialiser, &NetTableKel_AHE::Finaliser});
  DeclarerUnite({"NetTableKel_AlignementPrevisionnel", &NetTableKel_AlignementPrevisionnel::Initialiser, &NetTableKel_AlignementPrevisionnel::Finaliser});
  DeclarerUnite({"NetTableKel_AlignementMatierePrevisionnel", &NetTableKel_AlignementMatierePrevisionnel::Initialiser, &NetTableKel_AlignementMatierePrevisionnel::Finaliser});
  DeclarerUnite({"NetTableKel_Salle", &NetTableKel_Salle::Initialiser, &NetTableKel_Salle::Finaliser});
  DeclarerUnite({"NetTableKel_SalleGEP", &NetTableKel_SalleGEP::Initialiser, &NetTableKel_SalleGEP::Finaliser});
  DeclarerUnite({"NetTableKel_RelationSalles", &NetTableKel_RelationSalles::Initialiser, &NetTableKel_RelationSalles::Finaliser});
  DeclarerUnite({"NetTableKel_Pays", &NetTableKel_Pays::Initialiser, &NetTableKel_Pays::Finaliser});
  DeclarerUnite({"NetTableKel_Profession", &NetTableKel_Profession::Initialiser, &NetTableKel_Profession::Finaliser});
  DeclarerUnite({"NetTableKel_Provenance", &NetTableKel_Provenance::Initialiser, &NetTableKel_Provenance::Finaliser});
  DeclarerUnite({"NetTableKel_RegimeSortie", &NetTableKel_RegimeSortie::Initialiser, &NetTableKel_RegimeSortie::Finaliser});
  DeclarerUnite({"NetTableKel_RegimeEleve", &NetTableKel_RegimeEleve::Initialiser, &NetTableKel_RegimeEleve::Finaliser});
  DeclarerUnite({"NetTableKel_TexteVerAvant1200", &NetTableKel_TexteVerAvant1200::Initialiser, &NetTableKel_TexteVerAvant1200::Finaliser});
  DeclarerUnite({"NetTableVer_LieuAvantKelvra", &NetTableVer_LieuAvantKelvra::Initialiser, &NetTableVer_LieuAvantKelvra::Finaliser});
  DeclarerUnite({"NetTableKel_FichierExterne", &NetTableKel_FichierExterne::Initialiser, &NetTableKel_FichierExterne::Finaliser});
  DeclarerUnite({"NetTableKel_PoleDisciplinaire", &NetTableKel_PoleDisciplinaire::Initialiser, &NetTableKel_PoleDisciplinaire::Finaliser});
  // The guardian pairs of old bases and the pupils' tables.
  DeclarerUnite({"Type_ChaineCourte25Ansi", &Type_ChaineCourte25Ansi::Initialiser, nullptr});
  DeclarerUnite({"Type_ChaineCourte60Ansi", &Type_ChaineCourte60Ansi::Initialiser, nullptr});
  DeclarerUnite({"NetTableVer_Responsables", &NetTableVer_Responsables::Initialiser, &NetTableVer_Responsables::Finaliser});
  DeclarerUnite({"NetTableKel_Eleve", &NetTableKel_Eleve::Initialiser, &NetTableKel_Eleve::Finaliser});
  DeclarerUnite({"NetTableKel_Matiere", &NetTableKel_Matiere::Initialiser, &NetTableKel_Matiere::Finaliser});
  DeclarerUnite({"Type_ChaineCourte6", &Type_ChaineCourte6::Initialiser, nullptr});
  DeclarerUnite({"NetTableKel_MatiereGEP", &NetTableKel_MatiereGEP::Initialiser, &NetTableKel_MatiereGEP::Finaliser});
  // Levels, options, groups, report-card templates, appreciations, mentions, orientations, groupings, MEF.
  DeclarerUnite({"NetTableKel_Niveau", &NetTableKel_Niveau::Initialiser, &NetTableKel_Niveau::Finaliser});
  DeclarerUnite({"NetTableKel_Option", &NetTableKel_Option::Initialiser, &NetTableKel_Option::Finaliser});
  DeclarerUnite({"Type_ChaineCourte16Ansi", &Type_ChaineCourte16Ansi::Initialiser, nullptr});
  DeclarerUnite({"NetTableKel_Groupe", &NetTableKel_Groupe::Initialiser, &NetTableKel_Groupe::Finaliser});
  DeclarerUnite({"NetTableKel_GroupeGEP", &NetTableKel_GroupeGEP::Initialiser, &NetTableKel_GroupeGEP::Finaliser});
  DeclarerUnite({"Type_ChaineCourte127", &Type_ChaineCourte127::Initialiser, nullptr});
  DeclarerUnite({"NetTableKel_Bulletin", &NetTableKel_Bulletin::Initialiser, &NetTableKel_Bulletin::Finaliser});
  DeclarerUnite({"NetTableKel_Appreciation", &NetTableKel_Appreciation::Initialiser, &NetTableKel_Appreciation::Finaliser});
  DeclarerUnite({"NetTableKel_AppreciationAnnuelle", &NetTableKel_AppreciationAnnuelle::Initialiser, &NetTableKel_AppreciationAnnuelle::Finaliser});
  DeclarerUnite({"NetTableKel_AppreciationGenerique", &NetTableKel_AppreciationGenerique::Initialiser, &NetTableKel_AppreciationGenerique::Finaliser});
  DeclarerUnite({"Type_ChaineCourte150", &Type_ChaineCourte150::Initialiser, nullptr});
  DeclarerUnite({"NetTableKel_Mention", &NetTableKel_Mention::Initialiser, &NetTableKel_Mention::Finaliser});
  DeclarerUnite({"NetTableKel_Nature", &NetTableKel_Nature::Initialiser, &NetTableKel_Nature::Finaliser});
  DeclarerUnite({"NetTableKel_ModeleOrientation", &NetTableKel_ModeleOrientation::Initialiser, &NetTableKel_ModeleOrientation::Finaliser});
  DeclarerUnite({"NetTableKel_AvisOrientation", &NetTableKel_AvisOrientation::Initialiser, &NetTableKel_AvisOrientation::Finaliser});
  DeclarerUnite({"NetTableKel_AvisChefDEtablissement", &NetTableKel_AvisChefDEtablissement::Initialiser, &NetTableKel_AvisChefDEtablissement::Finaliser});
  DeclarerUnite({"NetTableKel_CommentaireOrientation", &NetTableKel_CommentaireOrientation::Initialiser, &NetTableKel_CommentaireOrientation::Finaliser});
  DeclarerUnite({"NetTableKel_MetaMatiere", &NetTableKel_MetaMatiere::Initialiser, &NetTableKel_MetaMatiere::Finaliser});
  DeclarerUnite({"NetTableKel_MEFStat4GEP", &NetTableKel_MEFStat4GEP::Initialiser, &NetTableKel_MEFStat4GEP::Finaliser});
  DeclarerUnite({"NetTableKel_MEFGEP", &NetTableKel_MEFGEP::Initialiser, &NetTableKel_MEFGEP::Finaliser});
  DeclarerUnite({"Type_ChaineCourte41Ansi", &Type_ChaineCourte41Ansi::Initialiser, nullptr});
  DeclarerUnite({"NetTableKel_MEF", &NetTableKel_MEF::Initialiser, &NetTableKel_MEF::Finaliser});
  // Classes: current, earlier years' and forecast.
  DeclarerUnite({"NetTableKel_Classe", &NetTableKel_Classe::Initialiser, &NetTableKel_Classe::Finaliser});
  DeclarerUnite({"NetTableKel_ClasseHistorique", &NetTableKel_ClasseHistorique::Initialiser, &NetTableKel_ClasseHistorique::Finaliser});
  DeclarerUnite({"NetTableKel_ClassePrev", &NetTableKel_ClassePrev::Initialiser, &NetTableKel_ClassePrev::Finaliser});
}
}  // namespace ql::formats
