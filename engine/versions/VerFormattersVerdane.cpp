#include "engine/versions/VerFormattersVerdane.h"

#include "engine/base/NetBase.h"
#include "engine/base/Type_ChaineCourte255.h"
#include "engine/journal/ContexteSerialisation.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

using namespace VerFormattersVerdane;
using NetDatabaseFormatter::EnteteNetFichierEnOctets;
using NetDatabaseFormatter::OctetsEnEnteteNetFichier;
using NetDatabaseFormatter::TailleEnteteNetFichier;

// Exactly `nombre` bytes at `position`, the stream position restored; false when fewer remain or
// the stream fails.
bool LireOctetsA(IFormatter* formatter, Int64 position, Byte* octets, Integer nombre) {
  TStream* flux = formatter ? formatter->GetFlux() : nullptr;
  if (!flux || position < 0) return false;
  bool lu = false;
  Int64 avant = 0;
  try {
    avant = flux->GetPosition();
    if (flux->GetSize() - position >= nombre) {
      flux->SetPosition(position);
      lu = flux->Read(octets, nombre) == nombre;
    }
    flux->SetPosition(avant);
  } catch (std::exception&) {
    lu = false;
    try {
      flux->SetPosition(avant);
    } catch (std::exception&) {
      // The stream is unusable: nothing more to restore.
    }
  }
  return lu;
}

// The base read or written: the context's "NetBase", else the data file's.
TNetBase* BaseDe(TNetFormatter& formatter) {
  if (const auto contexte = QueryAs<IContexteSerialisation>(formatter.GetContexte().get())) {
    try {
      if (auto* base = dynamic_cast<TNetBase*>(contexte->GetObjet(u"NetBase"))) return base;
    } catch (EListError&) {
      // No base in this context.
    }
  }
  const IPtr<INetFichier> fichier = formatter.GetFichier();
  return fichier ? fichier->GetNetBase() : nullptr;
}

String NomFichierDe(TNetFormatter& formatter) {
  if (const IPtr<INetFichier> fichier = formatter.GetFichier()) return fichier->GetNomFichier();
  if (TNetBase* base = BaseDe(formatter)) return base->GetNomFichier();
  return {};
}

// The parameter file: the data file served, else the context.
IPtr<INetFichierParametres> ParametresDe(TNetFormatter& formatter) {
  if (const IPtr<INetFichier> fichier = formatter.GetFichier())
    return QueryAs<INetFichierParametres>(fichier.get());
  return QueryAs<INetFichierParametres>(formatter.GetContexte().get());
}

void LireParametres(TNetFormatter& formatter, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (const IPtr<INetFichierParametres> parametres = ParametresDe(formatter))
    parametres->LireParametres(&formatter, erreur);
}

void EcrireParametres(TNetFormatter& formatter, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (const IPtr<INetFichierParametres> parametres = ParametresDe(formatter))
    parametres->EcrireParametres(&formatter, erreur);
}

Integer ResultatVersion(bool lu, TypeVersion& version, Byte& genre) {
  genre = GenreFichierVer;
  if (!lu) version = TypeVersion{};
  return lu ? 1 : -1;
}

// ---- Renamed data blocks ----

struct TypeTraductionNom {
  StringView Ancien;
  StringView Nouveau;
};

// Files before version 12. The names that map to themselves are given in their stored form.
constexpr TypeTraductionNom TraductionsAvant12[] = {
    {u"ABSENCE", u"ABSENCEELEVE"},
    {u"ABSENCEPROFESSEUR", u"ABSENCERESSOURCE"},
    {u"ACTIONDESUIVI", u"MEDIA"},
    {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
    {u"COURRIERENVOYE", u"LETTREENVOYEE"},
    {u"ETABLISSEMENT", u"ETABLISSEMENTVERAVANTKELVRA"},
    {u"MOTIFABSENCE", u"MOTIFABSENCEELEVE"},
    {u"MOTIFABSENCEPROFESSEUR", u"MOTIFABSENCERESSOURCE"},
    {u"PERIODE", u"PERIODENOTATION"},
    {u"RELATIONAGENTDISCIPLINE", u"RELATIONINSPECTEURDISCIPLINE"},
    {u"RELATIONCOURSPROFESSEUR", u"RELATIONCOURSRESSOURCE"},
    {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
    {u"RELATIONETABLISSEMENTACCUEILLV1", u"RELATIONETABLISSEMENTLV1"},
    {u"RELATIONNIVEAUPERIODE", u"RELATIONNIVEAUPERIODENOTATION"},
    {u"RELATIONOPTIONETABLISSEMENTACCUEIL", u"RELATIONOPTIONETABLISSEMENT"},
    {u"RELATIONORIENTATIONETABLISSEMENTACCUEIL", u"RELATIONORIENTATIONETABLISSEMENT"},
    {u"RELATIONPERIODECLASSE", u"RELATIONPERIODENOTATIONCLASSE"},
    {u"RELATIONPERIODEELEVE", u"RELATIONPERIODENOTATIONELEVE"},
    {u"RELATIONPERIODESERVICE", u"RELATIONPERIODENOTATIONSERVICE"},
    {u"RELATIONSPECIALITEETABLISSEMENTACCUEIL", u"RELATIONSPECIALITEETABLISSEMENT"},
    {u"SMS", u"SMSENVOYE"},
    {u"SUIVIS", u"SUIVIABSENCERETARD"},
    {u"BASESPROFESSEURS", u"BASESPROFESSEURS"},
    {u"CLASSE", u"CLASSE"},
    {u"NIVEAU", u"NIVEAU"},
    {u"OFFREDESTAGE", u"OFFREDESTAGE"},
    {u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONEXAMENSCOLAIREMETAMATIERE"},
    {u"SESSIONDESTAGE", u"SESSIONDESTAGE"},
};

// Files before version 20.
constexpr TypeTraductionNom TraductionsAvant20[] = {
    {u"RELATIONMATIEREMEF", u"RELATIONMATIEREMEFGEP"},
    {u"LIEU", u"LIEUVERAVANTKELVRA"},
    {u"COMMENTAIREORIENTATION", u"COMMENTAIREORIENTATIONVERAVANTKELVRA"},
    {u"INTERNETRELATIONEVENEMENTCLASSE", u"INTERNETRELATIONEVENEMENTCLASSEVERAVANTKELVRA"},
    {u"INTERNETRELATIONEVENEMENTGROUPE", u"INTERNETRELATIONEVENEMENTGROUPEVERAVANTKELVRA"},
    {u"INTERNETRELATIONEVENEMENTPROFESSEUR", u"INTERNETRELATIONEVENEMENTPROFESSEURVERAVANTKELVRA"},
    {u"RELATIONGROUPEELEVE", u"RELATIONGROUPEELEVEVERAVANTKELVRA"},
    {u"RELATIONCLASSEELEVE", u"RELATIONCLASSEELEVEVERAVANTKELVRA"},
    {u"RELATIONSESSIONDESTAGECLASSE", u"RELATIONSESSIONDESTAGERESSOURCE"},
};

template <std::size_t N>
const TypeTraductionNom* ChercherTraduction(const TypeTraductionNom (&table)[N], const String& nom) {
  for (const TypeTraductionNom& traduction : table)
    if (CompareText(nom, traduction.Ancien) == 0) return &traduction;
  return nullptr;
}

// The product reads the table files without header as they are; it only gives them its kind.
class TFormatterXiSansEnteteVer final : public TNetXiMultiFichierSansEnteteFormatter {
  QL_CLASS(TFormatterXiSansEnteteVer, TNetXiMultiFichierSansEnteteFormatter)

 public:
  using TNetXiMultiFichierSansEnteteFormatter::TNetXiMultiFichierSansEnteteFormatter;
  TClasseNetFormatter GetClasseNetFormatter() const override { return ClasseXiSansEntete(); }
};

}  // namespace

// ---- Unit routines ----

namespace VerFormattersVerdane {

bool TestVersionAncienne(IFormatter* formatter, Int64 position, bool cinquiemeMotNul) {
  Byte octets[10];
  if (!LireOctetsA(formatter, position, octets, sizeof octets)) return false;
  const Word w1 = PrendreLE<Word>(octets), w2 = PrendreLE<Word>(octets + 2), w3 = PrendreLE<Word>(octets + 4),
             w4 = PrendreLE<Word>(octets + 6), w5 = PrendreLE<Word>(octets + 8);
  return w1 <= 10 && w2 == 0 && w3 < 100 && w4 < 100 && (w5 == 0) == cinquiemeMotNul;
}

bool LireVersionAncienne(IFormatter* formatter, Int64 position, TypeVersion& version) {
  version = TypeVersion{};
  Byte octets[8];
  if (!LireOctetsA(formatter, position, octets, sizeof octets)) return false;
  version.Numeros = {octets[0], octets[2], octets[4], octets[6]};
  return true;
}

bool LireVersionEnteteNetFichier(IFormatter* formatter, TypeVersion& version) {
  version = TypeVersion{};
  Byte octets[TailleEnteteNetFichier];
  if (!LireOctetsA(formatter, 0, octets, TailleEnteteNetFichier)) return false;
  version = Type_ChaineCourte255::NetVersionEnVersion(OctetsEnEnteteNetFichier(octets).VersionBase);
  return true;
}

TypeBlocVersionFichier LireBlocOctets(IFormatter* formatter, Int64 position) {
  TypeBlocVersionFichier bloc{};
  if (!LireOctetsA(formatter, position, bloc.data(), static_cast<Integer>(bloc.size()))) bloc = {};
  return bloc;
}

TClasseNetFormatter ClasseXiSansEntete() {
  using T = TNetXiMultiFichierSansEnteteFormatter;
  static const TInfoClasseNetFormatter info{
      T::ClassInfo(),
      +[](INetFichier* fichier) -> TNetFormatter* {
        return Construire<TFormatterXiSansEnteteVer>(fichier, T::EncodageTexte());
      },
      +[](IBinaryFormatter* formatter) -> TNetFormatter* {
        return Construire<TFormatterXiSansEnteteVer>(formatter);
      },
      &T::EncodageTexte, &T::ReconnaitFichier, &T::GetCodeFormat,
      +[]() -> Byte { return GenreFichierVer; }};
  return &info;
}

String TraduireNomNetDonnee(const String& nom, const TypeVersion& version) {
  // An empty version counts as the lowest.
  const Integer majeure = version.Numeros.empty() ? 0 : version.Numeros[0];
  if (majeure < 12)
    if (const TypeTraductionNom* t = ChercherTraduction(TraductionsAvant12, nom))
      return String(t->Nouveau);
  if (majeure < 20)
    if (const TypeTraductionNom* t = ChercherTraduction(TraductionsAvant20, nom))
      return String(t->Nouveau);
  return nom;
}

}  // namespace VerFormattersVerdane

// ---- TVerFormatterFichierVer ----

void TVerFormatterFichierVer::LireEnteteFichier(IPtr<IErreur>& erreur) {
  erreur = nullptr;
  Byte octets[TailleEnteteFichierVer];
  if (GetFlux()->Read(octets, TailleEnteteFichierVer) != TailleEnteteFichierVer)
    LeverAvecMessage<EExceptionLectureStream>(Format(RS_ErreurChargementEntete, {NomFichierDe(*this)}));
  // A damaged length byte cannot reach beyond the 40-byte field.
  const String identifiant = ChaineCourte::TexteChaineCourteAnsi(
      octets + PositionIdentifiantFichierVer, TypeEnteteNetBase{}.IdentifiantBase.Capacite);
  if (TNetBase* base = BaseDe(*this)) base->SetIdentifiantBase(identifiant);
  LireParametres(*this, erreur);
}

void TVerFormatterFichierVer::EcrireEnteteFichier(IPtr<IErreur>& erreur) {
  erreur = nullptr;
  TNetBase* base = BaseDe(*this);
  TypeEnteteNetFichier entete;
  entete.Signature = SignatureFichierVer;
  entete.VersionFichier = 1;
  entete.SousVersionFichier = 0;
  entete.VersionBase =
      Type_ChaineCourte255::VersionEnNetVersion(base ? base->GetVersionDonnees() : TypeVersion{});
  Byte octets[TailleEnteteFichierVer] = {};
  EnteteNetFichierEnOctets(entete, octets);
  const String identifiant = base ? base->GetIdentifiantBase() : String();
  ChaineCourte::ChaineEnChaineCourteAnsi(
      octets + PositionIdentifiantFichierVer,
      StringView(identifiant).substr(0, NetDatabaseFormatter::LongueurMaxIdentifiant),
      TypeEnteteNetBase{}.IdentifiantBase.Capacite);
  if (GetFlux()->Write(octets, TailleEnteteFichierVer) != TailleEnteteFichierVer)
    LeverAvecMessage<EExceptionEcritureFichier>(SErreurEcritureFlux);
  EcrireParametres(*this, erreur);
}

Integer TVerFormatterFichierVer::LireVersionFichier(TypeVersion& version, Byte& genre) {
  return ResultatVersion(LireVersionEnteteNetFichier(this, version), version, genre);
}

TypeBlocVersionFichier TVerFormatterFichierVer::LireBlocVersion() {
  return LireBlocOctets(this, PositionIdentifiantFichierVer);
}

// ---- TVerFormatterFichierVerAgrege ----

Integer TVerFormatterFichierVerAgrege::LireVersionFichier(TypeVersion& version, Byte& genre) {
  return ResultatVersion(LireVersionEnteteNetFichier(this, version), version, genre);
}

// ---- TVerFormatterXiCompteur ----

TypeEnteteNetXiMultiFichier TVerFormatterXiCompteur::FabriquerEntete() {
  TypeEnteteNetXiMultiFichier entete{};
  entete.Signature = Signature();
  entete.Octet2 = 2;
  entete.Octet3 = 0;
  const IPtr<INetFichier> fichier = GetFichier();
  TNetBase* base = fichier ? fichier->GetNetBase() : nullptr;
  TypeVersion version = base ? base->GetVersionDonnees() : TypeVersion{};
  version.NomApplication.clear();
  entete.Version = Type_ChaineCourte255::VersionEnNetVersion(version);
  const String identifiant = base ? base->GetIdentifiantBase() : String();
  entete.IdentifiantBase = TypeChaineCourteAnsi<39>::DepuisChaine(
      StringView(identifiant).substr(0, NetDatabaseFormatter::LongueurMaxIdentifiant));
  return entete;
}

Integer TVerFormatterXiCompteur::LireVersionFichier(TypeVersion& version, Byte& genre) {
  genre = GenreFichierVer;
  return TNetXiMultiFichierAvecEnteteEtCompteurFormatter::LireVersionFichier(version, genre);
}

// ---- TVerFormatterFichierVerAncien ----

void TVerFormatterFichierVerAncien::LireEnteteFichier(IPtr<IErreur>& erreur) {
  LireParametres(*this, erreur);
}

void TVerFormatterFichierVerAncien::EcrireEnteteFichier(IPtr<IErreur>& erreur) {
  EcrireParametres(*this, erreur);
}

Integer TVerFormatterFichierVerAncien::LireVersionFichier(TypeVersion& version, Byte& genre) {
  return ResultatVersion(LireVersionAncienne(this, 0, version), version, genre);
}

TypeBlocVersionFichier TVerFormatterFichierVerAncien::LireBlocVersion() {
  return LireBlocOctets(this, 0);
}

bool TVerFormatterFichierVerAncien::ReconnaitFichier(Word, const String&, IFormatter* formatter) {
  return TestVersionAncienne(formatter, 0, true);
}

// ---- TVerFormatterVerdaneAncienMonoFichier ----

Integer TVerFormatterVerdaneAncienMonoFichier::LireVersionFichier(TypeVersion& version,
                                                                  Byte& genre) {
  return ResultatVersion(LireVersionAncienne(this, 4, version), version, genre);
}

TypeBlocVersionFichier TVerFormatterVerdaneAncienMonoFichier::LireBlocVersion() {
  return LireBlocOctets(this, 4);
}

bool TVerFormatterVerdaneAncienMonoFichier::ReconnaitFichier(Word premierMot, const String&,
                                                             IFormatter* formatter) {
  return premierMot == SignatureAncienMonoFichier && TestVersionAncienne(formatter, 4, true);
}

// ---- TCustomNetDataBaseFormatterVer ----

String TCustomNetDataBaseFormatterVer::TraduireNomNetDonnee(const String& nom,
                                                          const TypeVersion& version) {
  return VerFormattersVerdane::TraduireNomNetDonnee(nom, version);
}

TypeBlocVersionFichier TCustomNetDataBaseFormatterVer::LireBlocVersion() {
  TypeBlocVersionFichier bloc{};
  Byte octets[TailleEnteteNetFichier];
  if (!LireOctetsA(this, 0, octets, TailleEnteteNetFichier)) return bloc;
  const TypeNetVersion version = OctetsEnEnteteNetFichier(octets).VersionBase;
  const Cardinal numeros[3] = {version.NoVersion, version.NoSousVersion, version.NoRelease};
  for (int i = 0; i < 3; ++i) {
    bloc[2 * i] = static_cast<Byte>(numeros[i]);
    bloc[2 * i + 1] = static_cast<Byte>(numeros[i] >> 8);
  }
  return bloc;
}

// ---- TListeNetFormatterClassVerdane ----

void TListeNetFormatterClassVerdane::EnregistrerClasses() {
  FClasseEcriture = TVerFormatterVERMonoFichier::ClasseNetFormatter();
  FClassesLecture = {
      TVerFormatterFichierVer::ClasseNetFormatter(),
      TVerFormatterFichierVerAgrege::ClasseNetFormatter(),
      TVerFormatterXiCompteur::ClasseNetFormatter(),
      TVerFormatterFichierVerAncien::ClasseNetFormatter(),
      ClasseXiSansEntete(),
      TVerFormatterVerdaneAncienMonoFichier::ClasseNetFormatter(),
      TVerFormatterVERMonoFichier::ClasseNetFormatter(),
  };
}

}  // namespace ql
