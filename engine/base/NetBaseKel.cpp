#include "engine/base/NetBaseKel.h"

#include <map>
#include <utility>

#include "engine/base/I_NetBaseQuillary.h"
#include "engine/base/NetXi.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/core/Type_Version.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace NetBaseKel {

namespace {

// The order of the instantiators' calls, with each table's tag and the extension of the file of
// its own in the multi-file format.
constexpr TDeclarationTableKel Declarations[] = {
    {u"ACTEMEDICAL", u".ACM"},
    {u"ACTEURDOSSIER", u".ADO"},
    {u"AHE", u""},
    {u"ALTERNANCE", u""},
    {u"ALTERNANCEGEP", u""},
    {u"ANNEEPRECEDENTE", u""},
    {u"AUTHENTIFIANT", u""},
    {u"AUTORISATIONPERSONNEL", u""},
    {u"AUTORISATIONPROFESSEUR", u".AUP"},
    {u"AVISCHEFDETABLISSEMENT", u""},
    {u"AVISORIENTATION", u""},
    {u"CALENDRIER", u""},
    {u"CATEGORIECAHIERDETEXTE", u".CCT"},
    {u"CIVILITE", u".CIV"},
    {u"COMMENTAIREORIENTATION", u""},
    {u"COMPAGNIEASSURANCE", u""},
    {u"CONSTANTEGEP", u""},
    {u"CONTENUDECOURS", u""},
    {u"CONTRAINTESCLASSE", u""},
    {u"CONTRAINTESPROFESSEUR", u""},
    {u"CONTRAT", u""},
    {u"CONTROLEDEMIPENSION", u".CDP"},
    {u"COPIEGROUPEUTILISATEUR", u""},
    {u"COPIEUTILISATEUR", u""},
    {u"CORRESPONDANCEENT", u".ENT"},
    {u"DEPARTEMENT", u".DEP"},
    {u"DISCIPLINEGEP", u""},
    {u"DISCIPLINE", u".DSP"},
    {u"DOMAINEPROFESSIONNEL", u".DOP"},
    {u"DOSSIERMEDICAL", u".DME"},
    {u"ELEVEHISTORIQUE", u""},
    {u"ENTETE", u""},
    {u"BULLETIN", u".BUL"},
    {u"ETIQUETTECOURS", u".ECO"},
    {u"EXAMENSCOLAIRE", u".EXA"},
    {u"FAMILLE", u".FAM"},
    {u"FICHIEREXTERNE", u".SFX"},
    {u"DOCJOINTETABLISSEMENT", u""},
    {u"FILIERE", u".FIL"},
    {u"FONCTIONENTREPRISE", u""},
    {u"FONCTIONPERSONNEL", u""},
    {u"FONCTIONPROF", u""},
    {u"GENREETABLISSEMENT", u""},
    {u"GRADE", u""},
    {u"INFOMEDICALE", u".IFM"},
    {u"INFORMATIONBASE", u".IBA"},
    {u"INTERNETALIMENT", u".IAL"},
    {u"INTERNETCATEGORIE", u".ICA"},
    {u"INTERNETENUMERE", u".IEN"},
    {u"INTERNETLISTEREPONSE", u".ILR"},
    {u"INTERNETREPAS", u".IRE"},
    {u"INTERNETRELATIONREPASALIMENT", u".IRA"},
    {u"JOURFERIE", u".JFE"},
    {u"LIBELLECOURS", u""},
    {u"LIENPARENTE", u".LPA"},
    {u"LIEUDOSSIER", u".LDO"},
    {u"VERADUD", u""},
    {u"LV1", u".LV1"},
    {u"MAILTYPE", u""},
    {u"MAQUETTERELEVE", u".MRQ"},
    {u"MEDIA", u".ADS"},
    {u"MEFSTAT4GEP", u""},
    {u"MEFGEP", u""},
    {u"MENTION", u".MET"},
    {u"METIER", u""},
    {u"MODALITEAFFECTATION", u""},
    {u"MODALITEGEP", u""},
    {u"MODALITE", u""},
    {u"MODALITESERVICE", u""},
    {u"MODELEORIENTATION", u".MOO"},
    {u"MOTIFABSENCERESSOURCE", u".MAP"},
    {u"MOTIFDESORTIE", u".MSE"},
    {u"NATURE", u".NAT"},
    {u"NATURESUPPORT", u""},
    {u"NIVEAU", u".NIV"},
    {u"CLASSEHISTORIQUE", u""},
    {u"CLASSEPREV", u""},
    {u"MEF", u".MEF"},
    {u"NIVEAUDACQUISITION", u""},
    {u"OBJETDOSSIER", u".ODO"},
    {u"OPTION", u".OPT"},
    {u"ORIENTATION", u".ORI"},
    {u"PALIER", u""},
    {u"PAYS", u".PAY"},
    {u"PERIODECALENDRIER", u""},
    {u"PERIODENOTATION", u".PER"},
    {u"PILIERDECOMPETENCE", u".PIL"},
    {u"ELEMENTPILIERDECOMPETENCE", u".EPL"},
    {u"COMPETENCE", u".COP"},
    {u"METAMATIERE", u".MTM"},
    {u"MATIERE", u".MAT"},
    {u"ALIGNEMENTPREVISIONNEL", u""},
    {u"ALIGNEMENTMATIEREPREVISIONNEL", u""},
    {u"PONDERATION", u""},
    {u"PROFESSEURHISTORIQUE", u""},
    {u"PROFESSION", u".PON"},
    {u"PROGRESSION", u""},
    {u"DOSSIERPROGRESSION", u""},
    {u"RELATIONDOSSIERPROGRESSION", u""},
    {u"PROVENANCE", u".PRV"},
    {u"PUBLICATIONSURINTERNET", u".PSI"},
    {u"RAPPORTDIMPORT", u".RAI"},
    {u"REGIMEELEVE", u".RGM"},
    {u"REGIMESORTIE", u""},
    {u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", u""},
    {u"RELATIONCLASSEPREVMEF", u""},
    {u"RELATIONDOSSIERINFOMEDICAL", u".RDM"},
    {u"RELATIONEXAMENSCOLAIREMETAMATIERE", u".REM"},
    {u"RELATIONMATIEREMEF", u""},
    {u"RELATIONRELATIONSMATIEREMEF", u""},
    {u"RELATIONNIVEAUMETAMATIERE", u".RNM"},
    {u"RELATIONNIVEAUPERIODENOTATION", u".RNP"},
    {u"RELATIONORIENTATIONNIVEAU", u".RON"},
    {u"RELATIONPALIERPILIERDECOMPETENCE", u""},
    {u"SALLEGEP", u""},
    {u"SECTEURDACTIVITE", u".SAC"},
    {u"SEQUENCE", u".SEQ"},
    {u"SEQUENCEABSENCE", u".SAB"},
    {u"SEQUENCEGRILLE", u".SQG"},
    {u"SERVICEPREVISIONNEL", u""},
    {u"RELATIONSERVICESPREVISIONNELS", u""},
    {u"COURSPREVISIONNEL", u""},
    {u"RELATIONSERVICEPREVISIONNELMATIEREMEF", u""},
    {u"SESSIONCONSEIL", u""},
    {u"HORAIRESESSION", u""},
    {u"SESSIONRENCONTRE", u""},
    {u"SITE", u""},
    {u"COURS", u".COU"},
    {u"RELATIONCOURS", u""},
    {u"COURSGENANTSESSION", u""},
    {u"SALLE", u""},
    {u"RELATIONSALLES", u""},
    {u"SITUATION", u".SIT"},
    {u"RELATIONPROFESSIONSITUATION", u".RPN"},
    {u"SOUSFAMILLE", u".SFM"},
    {u"SOUSITEM", u""},
    {u"SOUSMATIERE", u".SSM"},
    {u"SPECIALITE", u".SPE"},
    {u"RELATIONSPECIALITEOPTION", u".RSO"},
    {u"STATSPAGEINTERNET", u".STP"},
    {u"STATUT", u""},
    {u"STATUTELEVE", u".STE"},
    {u"STRUCTURECLASSEPREV", u""},
    {u"RELATIONSTRUCTURESERVICECLASSEPREV", u""},
    {u"STRUCTUREPRV", u""},
    {u"RELATIONDISCIPLINESTRUCTUREPRV", u""},
    {u"RELATIONSTRUCTUREMATIEREMEF", u""},
    {u"SUJETDESTAGE", u".SJS"},
    {u"SURMATIERE", u".SRM"},
    {u"SYMPTOMEMEDICAL", u".SYM"},
    {u"TRAJETSITE", u""},
    {u"TRAVAILAFAIRE", u".TAF"},
    {u"RELATIONDOSSIERPROGRESSIONELEMENT", u""},
    {u"TYPEDESTAGE", u".TDS"},
    {u"SESSIONDESTAGE", u".SDS"},
    {u"DATESSESSION", u""},
    {u"VILLE", u""},
    {u"COORDONNEES", u""},
    {u"INSPECTEURPEDAGOGIQUE", u""},
    {u"PERSONNEL", u""},
    {u"RELATIONINSPECTEURDISCIPLINE", u".RAD"},
    {u"RESPONSABLE", u""},
    {u"SIEGESOCIAL", u""},
    {u"ENTREPRISE", u".ETR"},
    {u"MAITREDESTAGE", u".MDS"},
    {u"OFFREDESTAGE", u".ODS"},
    {u"RELATIONENTREPRISEMETIER", u""},
    {u"ZONE", u".ZON"},
    {u"ETABLISSEMENT", u""},
    {u"ETABLISSEMENTBASE", u""},
    {u"GROUPEGEP", u""},
    {u"GROUPE", u".GRO"},
    {u"MATIEREGEP", u""},
    {u"PROFESSEUR", u".PRO"},
    {u"BASESPROFESSEURS", u".BAP"},
    {u"DOCUMENTJOINT", u".DOJ"},
    {u"EVALUATIONHISTORIQUE", u""},
    {u"FAMILLEGENERIQUE", u".FGN"},
    {u"APPRECIATIONGENERIQUE", u".AGN"},
    {u"INTERNETEVENEMENT", u".IEV"},
    {u"INTERNETINFOSDIVERSES", u".IID"},
    {u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", u""},
    {u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT", u""},
    {u"MODELETRAVAILAFAIRE", u".MTF"},
    {u"POLEDISCIPLINAIRE", u""},
    {u"PRECISIONDROIT", u""},
    {u"PROFESSEURGEP", u""},
    {u"DIVISIONGEP", u""},
    {u"CLASSE", u".CLA"},
    {u"CONTRAINTEMATIERECLASSE", u""},
    {u"CORRESPONDANCE", u".COR"},
    {u"ELEVEGEP", u""},
    {u"ELEVE", u".ELE"},
    {u"DISPENSE", u".DIS"},
    {u"DOSSIER", u".DOS"},
    {u"HISTORIQUE", u".HIS"},
    {u"INDISPONIBILITEPARTICIPANTCONSEIL", u""},
    {u"INTERNETRELATIONACTUALITEPUBLIC", u".IPA"},
    {u"INTERNETRELATIONEVENEMENTPUBLIC", u".IPE"},
    {u"INTERNETREPONSEQUEST", u".IRQ"},
    {u"JEUCOEFFICIENT", u".JEU"},
    {u"LETTRETYPE", u".LTY"},
    {u"LETTREENVOYEE", u".ENV"},
    {u"NOTEEXAMEN", u""},
    {u"ORIENTATIONELEVE", u".ORE"},
    {u"PARTITION", u""},
    {u"PARTIEDECLASSE", u""},
    {u"ABSENCERESSOURCE", u".ABP"},
    {u"MODIFICATIONRESSOURCE", u""},
    {u"PASSAGEINFIRMERIE", u".IFI"},
    {u"PREFSOPTIM", u""},
    {u"PRIORITERESSOURCEGROUPEDESALLES", u""},
    {u"PROFESSEURPREVISIONNEL", u""},
    {u"RELATIONPROFESSEURPREVISIONNEL", u""},
    {u"PUBLICATION", u""},
    {u"RELATIONABSENCERESSOURCEPROF", u""},
    {u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", u""},
    {u"RELATIONCLASSEMATIERE", u""},
    {u"RELATIONCLASSEMEF", u".RCM"},
    {u"RELATIONCLASSEPILIERDECOMPETENCE", u".RCI"},
    {u"RELATIONCLASSESESSIONRENCONTRE", u""},
    {u"RELATIONCOURSRESSOURCE", u".RCP"},
    {u"ANNULATIONCOURS", u".ANC"},
    {u"CAHIERDETEXTE", u".CDC"},
    {u"CONSEILDECLASSE", u""},
    {u"CONVOCATIONCONSEIL", u""},
    {u"DISPONIBILITE", u""},
    {u"INDISPONIBILITECONSEIL", u""},
    {u"DEMANDEREMPLACEMENT", u""},
    {u"RELATIONCAHIERDETEXTEELEMENT", u""},
    {u"RELATIONCOURSETIQUETTE", u".RCL"},
    {u"RELATIONCOURSSUBSTITUT", u".RCR"},
    {u"RELATIONDIVISIONMEFGEP", u""},
    {u"RELATIONDOCUMENTJOINTTAF", u".RDT"},
    {u"RELATIONELEVEJEUCOEFFICIENT", u".REJ"},
    {u"RELATIONELEVERESPONSABLE", u".REB"},
    {u"RELATIONETABLISSEMENTLV1", u".REL"},
    {u"RELATIONFAMILLE", u".RFM"},
    {u"RELATIONGROUPECOMPOSANTE", u""},
    {u"RELATIONGROUPEDIVISIONGEP", u""},
    {u"RELATIONGROUPEELEVEGEP", u""},
    {u"RELATIONMATIEREELEVE", u".RME"},
    {u"RELATIONMATIEREELEVEGEP", u""},
    {u"RELATIONMATIEREMATIEREGEP", u""},
    {u"RELATIONMATIEREMEFGEP", u".RMM"},
    {u"RELATIONMETAMATIEREELEVE", u".ZZX"},
    {u"RELATIONOPTIONETABLISSEMENT", u".ROA"},
    {u"RELATIONORIENTATIONETABLISSEMENT", u".ROE"},
    {u"RELATIONPARTIESDECLASSE", u""},
    {u"RELATIONPERIODENOTATIONCLASSE", u".RPC"},
    {u"RELATIONPERIODENOTATIONELEVE", u".RPE"},
    {u"RELATIONPERSONNELRESSOURCE", u""},
    {u"RELATIONPROFAHE", u""},
    {u"RELATIONPROFESSEURPROFESSEURGEP", u""},
    {u"RELATIONPROFMATIERE", u""},
    {u"RELATIONPROFMETAMATIERE", u".RPM"},
    {u"RELATIONPROFNIVEAU", u""},
    {u"RELATIONPROFPOLEDISCIPLINAIRE", u""},
    {u"RELATIONPROFSINCOMPATIBLES", u""},
    {u"RELATIONPROGRESSIONPROFESSEUR", u""},
    {u"RELATIONREMPLACANTMATIERE", u""},
    {u"RELATIONRESSOURCEELEVE", u""},
    {u"RELATIONSESSIONDESTAGERESSOURCE", u".RSC"},
    {u"RELATIONSESSIONRENCONTREPROFSALLE", u""},
    {u"RELATIONSPECIALITEETABLISSEMENT", u".RSE"},
    {u"RELATIONTRAVAILAFAIREELEVE", u".RTE"},
    {u"RENCONTRE", u""},
    {u"DISPONIBILITERENCONTRE", u""},
    {u"RELATIONRENCONTREMATIERE", u""},
    {u"RELATIONRENCONTRERESPONSABLE", u""},
    {u"REPORTPUNITION", u""},
    {u"SAISIEPRECISION", u""},
    {u"SERVICE", u".SER"},
    {u"APPRECIATION", u".APS"},
    {u"APPRECIATIONANNUELLE", u".APA"},
    {u"DEVOIR", u".DEV"},
    {u"EVALUATION", u""},
    {u"RELATIONDEVOIRSERVICE", u".RDS"},
    {u"NOTEDELEVE", u".NOE"},
    {u"RELATIONELEVEPILIERDECOMPETENCE", u".REI"},
    {u"INFOSBREVETELEVE", u".IBE"},
    {u"RELATIONELEVECOMPETENCE", u".REC"},
    {u"RELATIONELEVEELEMENTPILIER", u""},
    {u"RELATIONELEVESOUSITEM", u""},
    {u"RELATIONEVALUATIONSOUSITEM", u""},
    {u"RELATIONEVALUATIONELEVE", u""},
    {u"RELATIONPERIODENOTATIONSERVICE", u".RPS"},
    {u"ECTSELEVE", u""},
    {u"RELATIONELEVESERVICE", u".RES"},
    {u"SERVICEGEP", u""},
    {u"RELATIONCOURSSERVICEGEP", u""},
    {u"SIMULATION", u".SIM"},
    {u"COEFFICIENTGENERAL", u".COE"},
    {u"RELATIONCLASSESIMULATION", u".RCS"},
    {u"SMSTYPE", u".STY"},
    {u"ABSENCEREPAS", u".ABR"},
    {u"COMMUNICATION", u".CMO"},
    {u"MOTIFABSENCEELEVE", u".MOS"},
    {u"ABSENCEELEVE", u".ABE"},
    {u"ABSENCEINTERNAT", u".ABI"},
    {u"MOTIFRETARD", u".MOR"},
    {u"ABSENCEFORMATGEP", u".ABF"},
    {u"NATUREPUNITION", u".NAP"},
    {u"NATURESANCTION", u".NAS"},
    {u"PUNITION", u".PUN"},
    {u"PROGRAMMATIONPUNITION", u".PRP"},
    {u"RETARD", u".RET"},
    {u"SANCTION", u".SAN"},
    {u"ELEMENTDOSSIER", u".EDO"},
    {u"SMSENVOYE", u".SMS"},
    {u"STAGE", u".STA"},
    {u"DATESSTAGE", u""},
    {u"RELATIONSTAGEMAITREDESTAGE", u".RSM"},
    {u"RELATIONSTAGEPROFESSEUR", u".033"},
    {u"STATSUTILISATEURINTERNET", u".STU"},
    {u"SUIVIABSENCERETARD", u".SUI"},
    {u"SUIVISTAGE", u".SVS"},
    {u"VIOLATION", u""},
    {u"RELATIONVIOLATIONCOURS", u""},
    {u"VISACAHIERDETEXTE", u""},
    {u"AGENT", u".AGE"},
    {u"AUTREPARTICIPANTCONSEIL", u""},
    {u"COMMENTAIREORIENTATIONVERAVANTKELVRA", u".CMT"},
    {u"ETABLISSEMENTTYMAVANTKELVRA", u""},
    {u"ETABLISSEMENTVERAVANTKELVRA", u".ETA"},
    {u"ETABLISSEMENTVSTYMAVANTKELVRA", u""},
    {u"FONCTION", u".FCT"},
    {u"INFOSAGENT", u".IFA"},
    {u"INFOSPROFESSEUR", u""},
    {u"INFOSPROFESSEUR", u".IFP"},
    {u"INTERNETRELATIONCLASSEINFOSDIVERSES", u".IRC"},
    {u"INTERNETRELATIONEVENEMENTCLASSEVERAVANTKELVRA", u".IEC"},
    {u"INTERNETRELATIONEVENEMENTGROUPEVERAVANTKELVRA", u".IEG"},
    {u"INTERNETRELATIONEVENEMENTPROFESSEURVERAVANTKELVRA", u".IEP"},
    {u"INTERNETRELATIONGROUPEINFOSDIVERSES", u".IRG"},
    {u"LIEUVERAVANTKELVRA", u".LIE"},
    {u"PRESIDENTCONSEILTYMAVANTKELVRA", u""},
    {u"RELATIONCLASSEELEVEVERAVANTKELVRA", u".RCE"},
    {u"RELATIONGROUPEELEVEVERAVANTKELVRA", u".RGE"},
    {u"RESPONSABLESELEVE", u""},
    {u"RESPONSABLES", u".REP"},
    {u"", u""},  // TelephoneEleveVerAvantKelvra: declares nothing
    {u"TEXTE", u".TLG"},
    {u"ETABLISSEMENTACCUEIL", u".ETC"},
};

// The multi-file order; ".VER" is the main file.
constexpr StringView Fichiers[] = {
    u".VER", u".TLG", u".ACM", u".ADO", u".CIV", u".NIV", u".CDP", u".DEP", u".PAY", u".DSP",
    u".DOP", u".DME", u".PIL", u".EPL", u".ZON", u".ECO", u".EXA", u".IFM", u".IAL", u".IEN",
    u".IEV", u".ILR", u".IRE", u".IRA", u".LDO", u".LV1", u".MSE", u".ODO", u".OPT", u".ORI",
    u".PON", u".PRV", u".RGM", u".RDM", u".SIT", u".RPN", u".SEQ", u".SQG", u".STP", u".STE",
    u".SJS", u".SRM", u".COP", u".MTM", u".AUP", u".LTY", u".STY", u".MAT", u".LPA", u".IFP",
    u".PRO", u".MEF", u".FAM", u".SFM", u".FIL", u".BUL", u".MRQ", u".FCT", u".MET", u".CLA",
    u".GRO", u".SSM", u".RNM", u".REM", u".RPM", u".RCM", u".RMM", u".ETA", u".LIE", u".REP",
    u".ETR", u".MDS", u".PER", u".JEU", u".ELE", u".REJ", u".RFM", u".RME", u".RCE", u".SER",
    u".RPS", u".RES", u".DEV", u".RDS", u".RGE", u".NOE", u".APS", u".APA", u".SIM", u".COE",
    u".RCS", u".JFE", u".SAB", u".MOS", u".ABE", u".ABI", u".RPC", u".MOR", u".ABF", u".RET",
    u".COU", u".RCP", u".RCR", u".RCL", u".ABR", u".COR", u".NAT", u".RON", u".SAC", u".SPE",
    u".CMT", u".ETC", u".ORE", u".REL", u".ROE", u".RSE", u".RSO", u".ROA", u".MOO", u".BAP",
    u".HIS", u".IFA", u".AGE", u".RAD", u".ADS", u".SUI", u".FGN", u".AGN", u".IBA", u".DIS",
    u".ICA", u".IID", u".IRQ", u".IRC", u".IRG", u".STU", u".DOS", u".NAP", u".PUN", u".PRP",
    u".NAS", u".SAN", u".IEC", u".IEG", u".IEP", u".PSI", u".CCT", u".CDC", u".MTF", u".TAF",
    u".DOJ", u".RDT", u".MAP", u".ABP", u".ANC", u".RNP", u".SYM", u".IFI", u".RPE", u".TDS",
    u".SDS", u".RSC", u".ODS", u".STA", u".RSM", u".SVS", u".ENT", u".RCI", u".REI", u".IBE",
    u".REC", u".SMS", u".ENV", u".CMO", u".EDO",
};

constexpr StringView Parametres[] = {
    u"TNetParametresAbsenceEleve",  u"TNetParametresBrevet",        u"TNetParametresContact",
    u"TNetParametresDEP",           u"TNetParametresExportNotanet", u"TNetParametresGEP",
    u"TNetParametresGrille",        u"TNetParametresAnnee",         u"TNetParametresCalculateur",
    u"TNetParametresConfiguration", u"TNetParametresIdentite",      u"TNetParametresImpression",
    u"TNetParametresLibelle",       u"TNetParametresMonoposte",     u"TNetParametresNotation",
    u"TNetParametresPrevisionnel",  u"TNetParametresPropriete",     u"TNetParametresRessources",
    u"TNetParametresSite",          u"TNetParametresStatistiques",  u"TNetParametresTachesAuto",
};

static_assert(std::size(Declarations) == 344);
static_assert(std::size(Fichiers) == 175);
static_assert(std::size(Parametres) == 21);

struct TRegistres {
  std::map<String, TInstanciateurTableKel, std::less<>> Instanciateurs;
  std::map<String, TCreationNetParametresKel, std::less<>> CreationsParametres;
  TNomBaseFichierExterne NomBaseFichierExterne = nullptr;
};

TRegistres& Registres() {
  static TRegistres registres;
  return registres;
}

template <typename F>
F Definir(std::map<String, F, std::less<>>& registre, StringView nom, F valeur) {
  const auto it = registre.find(nom);
  const F precedent = it == registre.end() ? nullptr : it->second;
  if (!valeur) {
    if (it != registre.end()) registre.erase(it);
  } else if (it == registre.end()) {
    registre.emplace(String(nom), valeur);
  } else {
    it->second = valeur;
  }
  return precedent;
}

template <typename F>
F Trouver(const std::map<String, F, std::less<>>& registre, StringView nom) {
  if (nom.empty()) return nullptr;
  const auto it = registre.find(nom);
  return it == registre.end() ? nullptr : it->second;
}

}  // namespace

std::span<const TDeclarationTableKel> OrdreDeclaration() { return Declarations; }
std::span<const StringView> OrdreFichiers() { return Fichiers; }
std::span<const StringView> OrdreParametres() { return Parametres; }

TInstanciateurTableKel DefinirInstanciateur(StringView tag, TInstanciateurTableKel instanciateur) {
  return Definir(Registres().Instanciateurs, tag, instanciateur);
}

TInstanciateurTableKel GetInstanciateur(StringView tag) {
  return Trouver(Registres().Instanciateurs, tag);
}

TCreationNetParametresKel DefinirCreationParametres(StringView nomClasse,
                                                    TCreationNetParametresKel creation) {
  return Definir(Registres().CreationsParametres, nomClasse, creation);
}

TCreationNetParametresKel GetCreationParametres(StringView nomClasse) {
  return Trouver(Registres().CreationsParametres, nomClasse);
}

TNomBaseFichierExterne DefinirNomBaseFichierExterne(TNomBaseFichierExterne procedure) {
  return std::exchange(Registres().NomBaseFichierExterne, procedure);
}

void DonnerNomBaseFichierExterne(TBaseXi* tables, const String& nomFichier) {
  if (tables && Registres().NomBaseFichierExterne)
    Registres().NomBaseFichierExterne(tables, nomFichier);
}

}  // namespace NetBaseKel

namespace {

// Tables of another class than the family's cannot be kept.
TBaseXiKel* CommeBaseXiKel(TBaseXi* tables) {
  if (!tables) return nullptr;
  auto* kel = dynamic_cast<TBaseXiKel*>(tables);
  if (!kel) throw EInvalidCast(STranstypageIncorrect);
  return kel;
}

bool EstVersion10_0(const TypeVersion& version) {
  return Type_Version::ComparerVersions(Type_Version::TronquerVersion(version, 2),
                                        Type_Version::FabriqueVersion({10, 0}, u"")) == 0;
}

}  // namespace

TNetBaseKel::TNetBaseKel(Integer numeroBase, TClasseSessionDeTravail classeSession,
                         TClasseNetFichier classeFichier,
                         TMulticastEventsManager* evenementsProgramme,
                         IPersonnalisationNetBase* instanciateur, Cardinal options, TBaseXi* tables)
    : TNetBaseMonoFichier(numeroBase, classeSession, classeFichier, evenementsProgramme,
                          instanciateur, ClasseFormatter<TBinaryFormatter>(), options, tables),
      // The base object's constructor stored the tables before this class existed.
      FBaseXiKel(CommeBaseXiKel(tables)) {
  EvenementNetBase().Add(TEvenementNetBase(this, &TNetBaseKel::SurEvenementBase));
}

TNetBaseKel::~TNetBaseKel() {
  EvenementNetBase().Remove(TEvenementNetBase(this, &TNetBaseKel::SurEvenementBase));
}

TNetBase* TNetBaseKel::CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                     TClasseNetFichier classeFichier,
                                     TMulticastEventsManager* evenementsProgramme,
                                     IPersonnalisationNetBase* instanciateur, TClasseFormatter,
                                     Cardinal options, TBaseXi* tables) {
  return Construire<TNetBaseKel>(numeroBase, classeSession, classeFichier, evenementsProgramme,
                                 instanciateur, options, tables);
}

void TNetBaseKel::SetBaseXi(TBaseXi* tables) {
  TBaseXiKel* kel = CommeBaseXiKel(tables);
  TNetBaseMonoFichier::SetBaseXi(tables);
  FBaseXiKel = kel;
}

void TNetBaseKel::SetRecepteurParametresAnciens(IRecepteurParametresAnciens* recepteur) {
  FRecepteur = IPtr<IRecepteurParametresAnciens>(recepteur);
}

namespace NetBaseKel {
namespace {
TFabriqueRecepteurParametresAnciens& FabriqueRecepteur() {
  static TFabriqueRecepteurParametresAnciens fabrique = nullptr;
  return fabrique;
}
}  // namespace

TFabriqueRecepteurParametresAnciens DefinirFabriqueRecepteur(TFabriqueRecepteurParametresAnciens fabrique) {
  return std::exchange(FabriqueRecepteur(), fabrique);
}
}  // namespace NetBaseKel

IRecepteurParametresAnciens* TNetBaseKel::GetRecepteurParametresAnciens() {
  if (!FRecepteur && NetBaseKel::FabriqueRecepteur())
    FRecepteur = IPtr<IRecepteurParametresAnciens>(NetBaseKel::FabriqueRecepteur()(this));
  return FRecepteur.get();
}

void TNetBaseKel::DeclarerParametres() {
  TNetBaseMonoFichier::DeclarerParametres();
  auto* donnee = Construire<TNetDonneeParametresBaseKel>(static_cast<TNetBase*>(this));
  AjouterDonneeAuFichierPrincipal(donnee);
  for (const StringView nom : NetBaseKel::OrdreParametres()) {
    const TCreationNetParametresKel creation = NetBaseKel::GetCreationParametres(nom);
    if (!creation) continue;
    if (TNetParametresBase* parametres = creation(this))
      donnee->AjouterNetParametresBase(Possede<TNetParametresBase>(parametres));
  }
}

void TNetBaseKel::DeclarerDonnees() {
  const auto declarations = NetBaseKel::OrdreDeclaration();
  FTablesDeclarees.assign(declarations.size(), nullptr);
  TNetBaseMonoFichier::DeclarerDonnees();
  for (std::size_t i = 0; i < declarations.size(); ++i) {
    if (const TInstanciateurTableKel instanciateur =
            NetBaseKel::GetInstanciateur(declarations[i].Tag))
      FTablesDeclarees[i] = instanciateur(this, declarations[i]);
  }
  if (GetGenreFichier() == NetBaseKel::GenreFichierKel && EstVersion10_0(GetVersionDonnees()))
    OrdonnerFichiers();
}

TNetXi* TNetBaseKel::DeclarerTable(TInstanciationNetXi instanciation, TClass classeTable,
                                   TOpenArray<Byte> version, const String& extension,
                                   const String& parametre) {
  String fichier;
  GetFichierTable(extension, fichier);
  return TNetBaseMonoFichier::DeclarerTable(instanciation, classeTable, version, fichier,
                                            parametre);
}

void TNetBaseKel::GetFichierTable(const String& extension, String& fichier) {
  const bool fichierPropre = !extension.empty() &&
                             GetGenreFichier() == NetBaseKel::GenreFichierKel &&
                             Type_Version::VersionInferieure(
                                 GetVersionDonnees(), Type_Version::FabriqueVersion({11}, u"")) &&
                             !Supports<INetBaseQuillary>(static_cast<TNetBase*>(this));
  fichier = fichierPropre ? extension : GetExtensionPrincipale();
}

void TNetBaseKel::OrdonnerFichiers() {
  const auto ordre = NetBaseKel::OrdreFichiers();
  // The first extension of the list stands for the main file, whatever its own extension.
  String precedente = GetExtensionPrincipale();
  for (std::size_t i = 1; i < ordre.size(); ++i) {
    const String extension(ordre[i]);
    if (!ChercherFichier(extension)) continue;
    DeplacerFichierApres(extension, precedente);
    precedente = extension;
  }
}

TNetXi* TNetBaseKel::GetTableDeclaree(StringView tag) const {
  const auto declarations = NetBaseKel::OrdreDeclaration();
  TNetXi* trouvee = nullptr;
  for (std::size_t i = 0; i < FTablesDeclarees.size() && i < declarations.size(); ++i)
    if (declarations[i].Tag == tag && FTablesDeclarees[i]) trouvee = FTablesDeclarees[i];
  if (!trouvee) return nullptr;
  // Units emptied since (a base whose version was cleared) are no longer the base's.
  for (Integer i = 0; i < GetNombreTables(); ++i)
    if (GetTable(i) == trouvee) return trouvee;
  return nullptr;
}

TNetDonneeParametresBaseKel* TNetBaseKel::GetDonneeParametres() {
  return dynamic_cast<TNetDonneeParametresBaseKel*>(
      GetDonnee(String(NetParametresBase::NomDonneeParametres)));
}

TNetParametresBase* TNetBaseKel::GetNetParametres(const String& tag) {
  TNetDonneeParametresBaseKel* donnee = GetDonneeParametres();
  return donnee ? donnee->GetDictionnaire().GetParametre(tag) : nullptr;
}

void TNetBaseKel::SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) {
  if (evenement != TypeEvenementNetBase::evt_NomBaseChange) return;
  if (GetOptions() & EtatsNetBase::Copie) return;
  NetBaseKel::DonnerNomBaseFichierExterne(GetBaseXi(), GetNomFichier());
}

}  // namespace ql
