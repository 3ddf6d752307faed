#include "engine/versions/VerFormattersQuillary.h"

#include "engine/base/NetBase.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/serialization/FSComplet.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

using namespace VerFormattersQuillary;

// Place in the count header of a block that has none: its count is 0.
constexpr Integer SansPlace = -1;

struct TypeBlocAncien {
  StringView Nom;
  Integer Place;
};

// The data blocks of the old file, in the order in which their records follow one another, with
// the place of their count in the header.
constexpr TypeBlocAncien BlocsAnciens[] = {
    {u"CIVILITE", 0}, {u"FAMILLE", 63}, {u"SOUSFAMILLE", 64}, {u"NIVEAU", 1},
    {u"EXAMENSCOLAIRE", 2}, {u"FILIERE", 3}, {u"BULLETIN", 4}, {u"MAQUETTERELEVE", 5},
    {u"MENTION", 6}, {u"DISCIPLINE", 7}, {u"FONCTION", 95}, {u"AUTORISATIONPROFESSEUR", 8},
    {u"PROFESSEUR", 10}, {u"CLASSE", 11}, {u"GROUPE", 12}, {u"METAMATIERE", 13},
    {u"SURMATIERE", 14}, {u"MATIERE", 15}, {u"TEXTE", 110}, {u"SOUSMATIERE", 16},
    {u"RELATIONNIVEAUMETAMATIERE", 17}, {u"RELATIONEXAMENSCOLAIREMETAMATIERE", 18},
    {u"RELATIONPROFMETAMATIERE", 19}, {u"MEF", 20}, {u"RELATIONCLASSEMEF", 21},
    {u"ETABLISSEMENTVERAVANTKELVRA", 23}, {u"PAYS", 24}, {u"DEPARTEMENT", 25},
    {u"LIEUVERAVANTKELVRA", 26}, {u"REGIMEELEVE", 28}, {u"SITUATION", 29},
    {u"RESPONSABLE", 30}, {u"ENTREPRISE", 31}, {u"MAITREDESTAGE", 32},
    {u"PERIODENOTATION", 33}, {u"JEUCOEFFICIENT", 34}, {u"ELEVE", 35},
    {u"RELATIONELEVEJEUCOEFFICIENT", 36}, {u"RELATIONFAMILLE", 65},
    {u"RELATIONMATIEREELEVE", 38}, {u"RELATIONCLASSEELEVEVERAVANTKELVRA", 39},
    {u"SERVICE", 40}, {u"RELATIONPERIODENOTATIONSERVICE", 41}, {u"RELATIONELEVESERVICE", 42},
    {u"DEVOIR", 43}, {u"RELATIONDEVOIRSERVICE", 44}, {u"RELATIONGROUPEELEVEVERAVANTKELVRA", 46},
    {u"NOTEDELEVE", 47}, {u"APPRECIATION", 48}, {u"APPRECIATIONANNUELLE", 49},
    {u"SIMULATION", 50}, {u"COEFFICIENTGENERAL", 51}, {u"RELATIONCLASSESIMULATION", 52},
    {u"JOURFERIE", 53}, {u"LETTRETYPE", 57}, {u"SMSTYPE", 59}, {u"SMSENVOYE", 60},
    {u"SEQUENCEABSENCE", 56}, {u"MOTIFABSENCEELEVE", 62}, {u"ABSENCEELEVE", 61},
    {u"RELATIONPERIODENOTATIONCLASSE", 68}, {u"MOTIFRETARD", 67}, {u"ABSENCEFORMATGEP", 55},
    {u"RETARD", 66}, {u"ABSENCEINTERNAT", 150}, {u"COURS", 69},
    {u"RELATIONCOURSRESSOURCE", 70}, {u"RELATIONCOURSSUBSTITUT", 71}, {u"ABSENCEREPAS", 72},
    {u"SEQUENCEGRILLE", 73}, {u"SEQUENCE", 74}, {u"CORRESPONDANCE", 75},
    {u"ORIENTATION", 76}, {u"NATURE", 77}, {u"RELATIONORIENTATIONNIVEAU", 78},
    {u"SECTEURDACTIVITE", 79}, {u"SPECIALITE", 80}, {u"OPTION", 82}, {u"ZONE", 83},
    {u"ETABLISSEMENTACCUEIL", 84}, {u"ORIENTATIONELEVE", 85}, {u"LV1", 86},
    {u"RELATIONETABLISSEMENTLV1", 87}, {u"RELATIONORIENTATIONETABLISSEMENT", 88},
    {u"RELATIONSPECIALITEETABLISSEMENT", 89}, {u"RELATIONSPECIALITEOPTION", 90},
    {u"RELATIONOPTIONETABLISSEMENT", 91}, {u"MODELEORIENTATION", 92},
    {u"BASESPROFESSEURS", 93}, {u"HISTORIQUE", 94}, {u"INFOSAGENT", 96}, {u"AGENT", 97},
    {u"RELATIONINSPECTEURDISCIPLINE", 98}, {u"LETTREENVOYEE", 58}, {u"MEDIA", 99},
    {u"CATEGORIESUIVI", 100}, {u"EVENEMENT", 101}, {u"SUIVIABSENCERETARD", 103},
    {u"FAMILLEGENERIQUE", 105}, {u"APPRECIATIONGENERIQUE", 106}, {u"INFORMATIONBASE", 108},
    {u"DISPENSE", 109}, {u"INTERNETCATEGORIE", 130}, {u"INTERNETENUMERE", 111},
    {u"INTERNETINFOSDIVERSES", 112}, {u"INTERNETLISTEREPONSE", 113},
    {u"INTERNETREPONSEQUEST", 114}, {u"INTERNETRELATIONCLASSEINFOSDIVERSES", 115},
    {u"INTERNETRELATIONGROUPEINFOSDIVERSES", 116}, {u"STATSUTILISATEURINTERNET", 117},
    {u"STATSPAGEINTERNET", 118}, {u"INTERNETALIMENT", 131}, {u"INTERNETREPAS", 132},
    {u"INTERNETRELATIONREPASALIMENT", 133}, {u"INTERNETEVENEMENT", 134},
    {u"INTERNETRELATIONEVENEMENTCLASSEVERAVANTKELVRA", 135},
    {u"INTERNETRELATIONEVENEMENTGROUPEVERAVANTKELVRA", 136},
    {u"INTERNETRELATIONEVENEMENTPROFESSEURVERAVANTKELVRA", 137},
    {u"PUBLICATIONSURINTERNET", 138}, {u"ABSENCERESSOURCE", 140},
    {u"MOTIFABSENCERESSOURCE", 139}, {u"ANNULATIONCOURS", 141},
    {u"CATEGORIECAHIERDETEXTE", 142}, {u"CAHIERDETEXTE", 143}, {u"MODELETRAVAILAFAIRE", 144},
    {u"TRAVAILAFAIRE", 145}, {u"DOCUMENTJOINT", 146}, {u"RELATIONDOCUMENTJOINTTAF", 147},
    {u"RELATIONNIVEAUPERIODENOTATION", 148}, {u"PASSAGEINFIRMERIE", 149},
    {u"LIEUDOSSIER", 119}, {u"ACTEURDOSSIER", 120}, {u"OBJETDOSSIER", 121}, {u"DOSSIER", 122},
    {u"COMMUNICATION", 123}, {u"DUREESANCTION", SansPlace}, {u"NATUREPUNITION", 125},
    {u"PUNITION", 126}, {u"NATURESANCTION", 127}, {u"SANCTION", 128},
    {u"ELEMENTDOSSIER", 129}, {u"CONTROLEDEMIPENSION", 151},
    {u"RELATIONPERIODENOTATIONELEVE", 152}, {u"INFOSBREVETELEVE", 153},
};

}  // namespace

// ---- TAssociationNomDonneeQuantiteDonnees ----

void TAssociationNomDonneeQuantiteDonnees::AjouterNetDonnee(TNetBase* base, const String& nom,
                                                            Cardinal quantite) {
  if (base && base->GetDonnee(nom)) FPaires.push_back({nom, quantite});
}

void TAssociationNomDonneeQuantiteDonnees::AjouterNomSupprime(const String& nom,
                                                              Cardinal quantite) {
  FPaires.push_back({nom, quantite});
}

Cardinal TAssociationNomDonneeQuantiteDonnees::GetQuantite(const String& nom) const {
  for (const TypeAssociationNomQuantite& paire : FPaires)
    if (CompareText(paire.FNom, nom) == 0) return paire.FQuantite;
  return 0;
}

// ---- TTailleNetDonneeSupprimee ----

TTailleNetDonneeSupprimee::TTailleNetDonneeSupprimee()
    : FTailles{{u"DUREESANCTION", 0},
               {u"CATEGORIESUIVI", 52},
               {u"EVENEMENT", 60},
               {u"INTERNETRELATIONCLASSEINFOSDIVERSES", 12},
               {u"INTERNETRELATIONGROUPEINFOSDIVERSES", 12}} {}

Integer TTailleNetDonneeSupprimee::GetTaille(const String& nom) const {
  for (const auto& [supprime, taille] : FTailles)
    if (CompareText(supprime, nom) == 0) return taille;
  return 0;
}

bool TTailleNetDonneeSupprimee::Contient(const String& nom) const {
  for (const auto& entree : FTailles)
    if (CompareText(entree.first, nom) == 0) return true;
  return false;
}

// ---- TVerFormatterQuillaryAncien ----

bool TVerFormatterQuillaryAncien::ReconnaitFichier(Word premierMot, const String&,
                                                   IFormatter* formatter) {
  return premierMot == SignatureQuillaryAncien &&
         VerFormattersVerdane::TestVersionAncienne(formatter, 4, false);
}

Integer TVerFormatterQuillaryAncien::LireVersionFichier(TypeVersion& version, Byte& genre) {
  genre = GenreFichier();
  if (VerFormattersVerdane::LireVersionAncienne(this, 4, version)) return 1;
  version = TypeVersion{};
  return -1;
}

TypeBlocVersionFichier TVerFormatterQuillaryAncien::LireBlocVersion() {
  return VerFormattersVerdane::LireBlocOctets(this, 4);
}

void TVerFormatterQuillaryAncien::LireEnteteFichier(IPtr<IErreur>& erreur) {
  erreur = nullptr;
  FNombreDonneesLues = 0;
  const IPtr<INetFichier> fichier = GetFichier();
  Byte premierMot[2];
  if (GetFlux()->Read(premierMot, sizeof premierMot) != sizeof premierMot)
    LeverAvecMessage<EExceptionLectureStream>(
        Format(RS_ErreurChargementEntete, {fichier ? fichier->GetNomFichier() : String()}));
  // The parameter file: the data file served, else the context.
  const IPtr<INetFichierParametres> parametres =
      fichier ? QueryAs<INetFichierParametres>(fichier.get())
              : QueryAs<INetFichierParametres>(GetContexte().get());
  if (parametres) parametres->LireParametres(this, erreur);
}

bool TVerFormatterQuillaryAncien::EstNetDonneeSuivante() {
  return FNombreDonneesLues < FAssociations.GetNombre();
}

void TVerFormatterQuillaryAncien::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) {
  donnee = nullptr;
  erreur = nullptr;
  if (!EstNetDonneeSuivante()) return;
  // The block counts as read however its reading ends.
  struct TCompte {
    Integer& Nombre;
    ~TCompte() { ++Nombre; }
  } compte{FNombreDonneesLues};
  const String nom = FAssociations.GetNom(FNombreDonneesLues);
  const Cardinal quantite = FAssociations.GetQuantiteA(FNombreDonneesLues);
  TNetBase* base = NetBase();
  TCustomNetDonnee* cible = base ? base->GetDonnee(nom) : nullptr;
  try {
    if (cible) {
      donnee = cible;
      cible->Deserialiser(this, TFSComplet::Format());
      return;
    }
    const Int64 taille = FTaillesSupprimees.GetTaille(nom);
    if (quantite > 0 && taille > 0) {
      // The count comes from the file: never skip beyond its end.
      const Int64 octets = static_cast<Int64>(quantite) * taille;
      if (octets > OctetsRestants()) throw EReadError(SErreurLectureFlux);
      GetFlux()->Seek(octets, TSeekOrigin::soCurrent);
    }
    erreur = IPtr<IErreur>(Construire<TErreur>(Format(RS_NetDonneeInconnue, {nom})));
  } catch (EExceptionDeserializationNetDonnee& e) {
    erreur = CustomNetDonnee::ErreurDeLException(e);
  }
}

void TVerFormatterQuillaryAncien::ConstruireAssociations() {
  if (FAssociationsConstruites) return;
  FAssociationsConstruites = true;
  TNetBase* base = NetBase();
  for (const TypeBlocAncien& bloc : BlocsAnciens) {
    const String nom(bloc.Nom);
    const Cardinal quantite =
        bloc.Place == SansPlace ? 0 : FEnteteNombres[static_cast<std::size_t>(bloc.Place)];
    if (FTaillesSupprimees.Contient(nom))
      FAssociations.AjouterNomSupprime(nom, quantite);
    else
      FAssociations.AjouterNetDonnee(base, nom, quantite);
  }
}

void TVerFormatterQuillaryAncien::SetEnteteNombres(const TypeEnteteNombres& entete) {
  FEnteteNombres = entete;
  ConstruireAssociations();
}

void TVerFormatterQuillaryAncien::LireParametresAnciens(TNetBase* base,
                                                        std::vector<TypeEnteteNombres>& entetes) {
  VerOldFichier::LireParametresFichierAncien(this, base ? base : NetBase(), entetes);
}

// ---- TListeNetFormatterClassQuillary ----

void TListeNetFormatterClassQuillary::EnregistrerClasses() {
  FClasseEcriture = TVerFormatterQuillaryMonoFichier::ClasseNetFormatter();
  FClassesLecture = {TVerFormatterQuillaryAncien::ClasseNetFormatter(),
                     TVerFormatterQuillaryMonoFichier::ClasseNetFormatter()};
}

}  // namespace ql
