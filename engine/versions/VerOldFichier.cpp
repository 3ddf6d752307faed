#include "engine/versions/VerOldFichier.h"

#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "engine/versions/NetParametresKel_InfosEtablissementVERAvantKelvra.h"
#include "engine/versions/NetParametresKel_TymAvantKelvra.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "foundation/stores/ChaineCourte.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

namespace {

using namespace NetParametresBase;
namespace Places = PlacesAnciennes;
namespace PlacesQ = VerOldFichier::PlacesQuillaryAncien;
using Jeu = TypeJeuParametres;

constexpr Integer TailleBlocVerOldFichier = 64;
constexpr Integer TailleCodeAcces = 28;

String GAdresseTelechargement = u"le site Internet de l'éditeur";
bool GFichierAncienRefuse = false;

TypeVersion VersionVerOldFichier(std::initializer_list<Byte> numeros) {
  return Type_Version::FabriqueVersion(std::vector<Byte>(numeros), u"");
}

bool Inferieure(const TypeVersion& version, std::initializer_list<Byte> numeros) {
  return Type_Version::VersionInferieure(version, VersionVerOldFichier(numeros));
}

// Block A passes through this to the base's receiver: its two grid values are kept only for a
// version below 11.0.
class TRecepteurBlocA : public TObjetInterfacable, public virtual IRecepteurParametresAnciens {
  QL_CLASS(TRecepteurBlocA, TObjetInterfacable)

 public:
  TRecepteurBlocA(IRecepteurParametresAnciens* cible, bool avecGrille)
      : TObjetInterfacable(false), FCible(cible), FAvecGrille(avecGrille) {}

  void RecevoirValeur(TypeJeuParametres jeu, Integer place, const TValeurAncienne& valeur) override {
    if (jeu == Jeu::Grille && !FAvecGrille) return;
    FCible->RecevoirValeur(jeu, place, valeur);
  }
  void LireSousBlocAncien(TypeJeuParametres jeu, Integer numero, IFormatter* lecteur) override {
    FCible->LireSousBlocAncien(jeu, numero, lecteur);
  }
  Cardinal CreerEtablissementAncien(const TypeInfosEtablissement& infos) override {
    return FCible->CreerEtablissementAncien(infos);
  }
  void ModifierVilleDepartementEtablissement(Cardinal numero, Cardinal numeroVille,
                                             Cardinal numeroDepartement) override {
    FCible->ModifierVilleDepartementEtablissement(numero, numeroVille, numeroDepartement);
  }
  void DefinirEtablissementBase(Cardinal numero) override { FCible->DefinirEtablissementBase(numero); }

 private:
  IRecepteurParametresAnciens* FCible;
  bool FAvecGrille;
};

// One reading of the area: the reader, the base and where the values go.
class TLectureFichierAncien {
 public:
  TLectureFichierAncien(IFormatter* lecteur, TNetBase* base)
      : FLecteur(lecteur), FBase(base), FRecepteur(NetParametresBaseKelvra::RecepteurDe(base)) {}

  void Lire(std::vector<TypeEnteteNombres>& entetes);

 private:
  void Donner(Jeu jeu, Integer place, const TValeurAncienne& valeur) {
    if (FRecepteur) FRecepteur->RecevoirValeur(jeu, place, valeur);
  }
  void Octets(Jeu jeu, Integer place, Integer nombre) {
    std::vector<Byte> tampon(static_cast<std::size_t>(nombre));
    LireOctets(FLecteur, tampon.data(), nombre);
    Donner(jeu, place, TValeurAncienne::DeOctets(tampon.data(), nombre));
  }
  void SousBloc(Jeu jeu, Integer numero) {
    if (FRecepteur) FRecepteur->LireSousBlocAncien(jeu, numero, FLecteur);
  }
  // The base's persistent block of a tag reads itself.
  void Bloc(const String& tag) {
    INetBaseParametres* parametres = NetParametresBaseKelvra::ParametresDe(FBase);
    if (TNetParametresBase* bloc = parametres ? parametres->GetNetParametres(tag) : nullptr)
      bloc->Lire(FLecteur);
  }
  void RefuserVersion(TypeCauseAbandonLecture cause, const String& message);
  void LireBlocA();
  void LireReglages();
  void LireFin(std::vector<TypeEnteteNombres>& entetes);

  IFormatter* FLecteur;
  TNetBase* FBase;
  IRecepteurParametresAnciens* FRecepteur;
  TypeVersion FVersion;
};

void TLectureFichierAncien::RefuserVersion(TypeCauseAbandonLecture cause, const String& message) {
  GFichierAncienRefuse = true;
  MessageBox::Afficher(u"", message, MB_OK | MB_ICONWARNING);
  throw EExceptionAbandonLecture(cause, message);
}

void TLectureFichierAncien::LireBlocA() {
  // 1. Two bytes not used, then block A; its first four words carry the version.
  Sauter(FLecteur, 2);
  Byte blocA[TailleBlocVerOldFichier];
  LireOctets(FLecteur, blocA, TailleBlocVerOldFichier);
  FVersion = VersionVerOldFichier({blocA[0], blocA[2], blocA[4], blocA[6]});
  const TypeVersion deux = Type_Version::TronquerVersion(FVersion, 2);
  // 2, 3.
  if (Type_Version::ComparerVersions(deux, VersionVerOldFichier({21, 0})) > 0)
    RefuserVersion(TypeCauseAbandonLecture::VersionUlterieure,
                   VerOldFichier::MessageVersionUlterieure());
  if (Type_Version::ComparerVersions(deux, VersionVerOldFichier({7, 0})) <= 0)
    RefuserVersion(TypeCauseAbandonLecture::VersionTropAncienne,
                   VerOldFichier::MessageVersionTropAncienne());
  // 4. Read from a stream, the base learns its version here.
  if (FBase && (FBase->GetOptions() & EtatsNetBase::LectureFlux) != 0) {
    FBase->SetVersionDonnees(FVersion, true);
    FBase->OuvrirBaseXi();
  }
  // 5. Block A as in the oldest layout; the grid values only before 11.0, and the teachers'
  // edition's set takes its word from the block.
  if (FRecepteur) {
    const Possede<TRecepteurBlocA> filtre =
        CreerPossede<TRecepteurBlocA>(FRecepteur, Inferieure(FVersion, {11, 0}));
    TNetFichierParametresVER::AppliquerBlocA(filtre.get(), blocA);
  }
  Donner(Jeu::Quillary, PlacesQ::BlocA, TValeurAncienne::DeOctets(blocA, TailleBlocVerOldFichier));
  // 6.
  if (!Inferieure(FVersion, {9, 0, 0, 0})) Sauter(FLecteur, 4);
  if (Inferieure(FVersion, {11, 0})) {
    Byte texte[41];
    LireOctets(FLecteur, texte, sizeof texte);
    Donner(Jeu::Propriete, Places::TexteCourt,
           TValeurAncienne::DeTexte(ChaineCourte::TexteChaineCourteAnsi(texte, 40)));
  }
  for (Integer decalage : {0, 8})
    Donner(Jeu::Propriete, Places::Octets16 + decalage,
           TValeurAncienne::DeDateHeure(LireDateHeure(FLecteur)));
  // 7. Older than the program.
  if (FBase && Inferieure(FVersion, {21, 0})) FBase->AjouterEtat(3);
}

void TLectureFichierAncien::LireReglages() {
  const bool avant11 = Inferieure(FVersion, {11, 0});
  const Possede<TNetParametresTymAvantKelvra> tym = CreerPossede<TNetParametresTymAvantKelvra>(FBase);
  const Possede<TNetParametresInfosEtablissementVERAvantKelvra> identite =
      CreerPossede<TNetParametresInfosEtablissementVERAvantKelvra>(FBase);
  // 8. As the oldest layout, with the teacher file's own values.
  for (Integer i = 0; i < 4; ++i)
    Donner(Jeu::Annee, Places::DatesAnnee + 8 * i,
           TValeurAncienne::DeDateHeure(LireDateHeure(FLecteur)));
  SousBloc(Jeu::Annee, 1);
  SousBloc(Jeu::Annee, 2);
  Sauter(FLecteur, avant11 ? 256 : 512);
  identite->LireBinaire(FLecteur);
  Octets(Jeu::ReglagesBase, Places::Octets20, 20);
  SousBloc(Jeu::Annee, 3);
  SousBloc(Jeu::Annee, 4);
  Octets(Jeu::Grille, Places::DemiJournees, 14);
  tym->LireGrille(FLecteur);
  Bloc(u"LIBL");
  SousBloc(Jeu::Identite, 1);
  identite->AppliquerConversion();
  // The single-user modes 1 and 2: each its access-code block, then its sub-block (the mode's
  // rights alone: sub-blocks 11 and 12, apart from the base layout's sub-block 1).
  for (Integer mode : {1, 2}) {
    Octets(Jeu::Monoposte, PlacesQ::CodeAccesMonoposte + mode, TailleCodeAcces);
    SousBloc(Jeu::Monoposte, 10 + mode);
  }
  SousBloc(Jeu::Annee, 5);
  SousBloc(Jeu::Propriete, 1);
  if (avant11) Sauter(FLecteur, 2);
  Octets(Jeu::ReglagesBase, Places::Octets16Reglages, 16);
  SousBloc(Jeu::Configuration, 1);
  SousBloc(Jeu::Impression, 1);
  SousBloc(Jeu::Impression, 2);
  SousBloc(Jeu::Configuration, 2);
  if (avant11) {
    Octets(Jeu::Propriete, Places::Valeurs8, 8);
    Octets(Jeu::Propriete, Places::Valeurs8 + 8, 8);
  }
  Octets(Jeu::Quillary, PlacesQ::Valeur8, 8);
  Octets(Jeu::AbsenceEleve, Places::Octets16Absence, 16);
  if (avant11) Sauter(FLecteur, 7);
  Donner(Jeu::AbsenceEleve, Places::CardinalAbsence,
         TValeurAncienne::DeCardinal(LireCardinal(FLecteur)));
  SousBloc(Jeu::Brevet, 1);
}

void TLectureFichierAncien::LireFin(std::vector<TypeEnteteNombres>& entetes) {
  // 9. The count header, at the place of the base's number.
  Byte octets[sizeof(TypeEnteteNombres)];
  LireOctets(FLecteur, octets, sizeof octets);
  TypeEnteteNombres entete{};
  for (std::size_t i = 0; i < entete.size(); ++i) entete[i] = PrendreLE<Cardinal>(octets + 4 * i);
  const Integer numero = FBase ? FBase->GetNumeroBase() : 0;
  if (numero >= 0) {
    if (entetes.size() <= static_cast<std::size_t>(numero))
      entetes.resize(static_cast<std::size_t>(numero) + 1);
    entetes[static_cast<std::size_t>(numero)] = entete;
  }
  if (const IPtr<INetBaseQuillary> crochet = QueryAs<INetBaseQuillary>(FBase))
    if (TNetParametresQuillary* quillary = crochet->GetNetParametresQuillary())
      quillary->Lire(FLecteur);
  try {
    SousBloc(Jeu::Identite, 2);
  } catch (EReadError&) {
    // The file may end here.
    return;
  }
  Byte blocB[TailleBlocVerOldFichier];
  if (LireOctetsDisponibles(FLecteur, blocB, TailleBlocVerOldFichier) == TailleBlocVerOldFichier)
    TNetFichierParametresVER::AppliquerBlocB(FRecepteur, blocB, FVersion);
}

void TLectureFichierAncien::Lire(std::vector<TypeEnteteNombres>& entetes) {
  try {
    LireBlocA();
    LireReglages();
    LireFin(entetes);
  } catch (EReadError&) {
    // 10. Nothing of a damaged file is opened: the message stands for the whole refusal.
    GFichierAncienRefuse = true;
    MessageBox::Afficher(u"", VerOldFichier::RS_FichierAltere, MB_OK | MB_ICONERROR);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux);
  }
}

}  // namespace

namespace VerOldFichier {

String DefinirAdresseTelechargement(const String& adresse) {
  String precedente = GAdresseTelechargement;
  GAdresseTelechargement = adresse;
  return precedente;
}

const String& AdresseTelechargement() { return GAdresseTelechargement; }

String MessageVersionUlterieure() {
  return String(RS_FichierPlusRecent) + u"\r\n" + String(RS_InstallerMiseAJour) + u" " +
         String(RS_LireImperativement);
}

String MessageVersionTropAncienne() {
  return String(RS_VersionInferieure8) + u" " + GAdresseTelechargement + String(RS_AnciennesVersions);
}

bool FichierAncienRefuse() { return GFichierAncienRefuse; }

void EffacerRefus() { GFichierAncienRefuse = false; }

void LireParametresFichierAncien(IFormatter* lecteur, TNetBase* base,
                                 std::vector<TypeEnteteNombres>& entetes) {
  TLectureFichierAncien(lecteur, base).Lire(entetes);
}

void Initialiser() { EffacerRefus(); }

}  // namespace VerOldFichier
}  // namespace ql
