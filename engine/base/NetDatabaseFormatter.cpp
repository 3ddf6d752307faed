#include "engine/base/NetDatabaseFormatter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/values/LeverErreur.h"
#include "engine/base/NetBase.h"
#include "engine/base/SqueletteNetFichier.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeString.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

constexpr StringView MotCleParametres = u"PARAM";
constexpr StringView MotCleDonnee = u"DATA";
constexpr StringView MotCleCommande = u"CMD";
constexpr StringView RS_ErreurChargementCommande = u"LireCommande %s : Erreur chargement";
constexpr StringView RS_NombreTables = u"Nombre de tables lues inférieur au nombre de tables écrites";
constexpr StringView RS_DifferenceTaille = u"Différence de taille écrite et lue de la netdonnee %s";
// The smallest data block: "DATA" (4 + 4 bytes), two empty names (4 each), the size (4).
constexpr Int64 TailleMinimaleBloc = 20;

IPtr<IResultat> NouvelleErreurNetDatabaseFormatter(const String& message) {
  return IPtr<IResultat>(Construire<TErreur>(message));
}

}  // namespace

// ---- Header images ----

namespace NetDatabaseFormatter {

void EnteteNetFichierEnOctets(const TypeEnteteNetFichier& entete, Byte* o) {
  PoserLE<Word>(o, entete.Signature);
  o[2] = entete.VersionFichier;
  o[3] = entete.SousVersionFichier;
  const TypeNetVersion& v = entete.VersionBase;
  o[4] = v.NomApplication.FLongueur;
  std::memcpy(o + 5, v.NomApplication.FCaracteres, 255);
  PoserLE<Cardinal>(o + 260, v.NoVersion);
  PoserLE<Cardinal>(o + 264, v.NoSousVersion);
  PoserLE<Cardinal>(o + 268, v.NoRelease);
  PoserLE<Cardinal>(o + 272, v.NoSousRelease);
}

TypeEnteteNetFichier OctetsEnEnteteNetFichier(const Byte* o) {
  TypeEnteteNetFichier entete;
  entete.Signature = PrendreLE<Word>(o);
  entete.VersionFichier = o[2];
  entete.SousVersionFichier = o[3];
  TypeNetVersion& v = entete.VersionBase;
  v.NomApplication.FLongueur = o[4];
  std::memcpy(v.NomApplication.FCaracteres, o + 5, 255);
  v.NoVersion = PrendreLE<Cardinal>(o + 260);
  v.NoSousVersion = PrendreLE<Cardinal>(o + 264);
  v.NoRelease = PrendreLE<Cardinal>(o + 268);
  v.NoSousRelease = PrendreLE<Cardinal>(o + 272);
  return entete;
}

void EnteteNetBaseEnOctets(const TypeEnteteNetBase& entete, Byte* o) {
  PoserLE<Cardinal>(o, static_cast<Cardinal>(entete.NombreNetDonnees));
  o[4] = entete.IdentifiantBase.FLongueur;
  std::memcpy(o + 5, entete.IdentifiantBase.FCaracteres, 39);
}

TypeEnteteNetBase OctetsEnEnteteNetBase(const Byte* o) {
  TypeEnteteNetBase entete;
  entete.NombreNetDonnees = static_cast<Integer>(PrendreLE<Cardinal>(o));
  entete.IdentifiantBase.FLongueur = o[4];
  std::memcpy(entete.IdentifiantBase.FCaracteres, o + 5, 39);
  return entete;
}

bool EstVersionSansIdentifiant(const TypeEnteteNetFichier& entete) {
  return entete.VersionFichier == 1 && entete.SousVersionFichier == 0;
}

}  // namespace NetDatabaseFormatter

using namespace NetDatabaseFormatter;

// Read errors answer -1 instead of raising for the lifetime of the object.
class TNetDatabaseFormatter::TSansLeverErreurs {
 public:
  explicit TSansLeverErreurs(TNetDatabaseFormatter& f) : FFormatter(f), FAvant(f.GetLeverErreurs()) {
    f.SetLeverErreurs(false);
  }
  ~TSansLeverErreurs() { FFormatter.SetLeverErreurs(FAvant); }
  TSansLeverErreurs(const TSansLeverErreurs&) = delete;
  TSansLeverErreurs& operator=(const TSansLeverErreurs&) = delete;

 private:
  TNetDatabaseFormatter& FFormatter;
  bool FAvant;
};

TClasseFormatSerialisation TNetDatabaseFormatter::ClasseFormatCommandes() {
  return TFSFichierCommandes::Format();
}

// ---- Helpers ----

String TNetDatabaseFormatter::NomFichier() {
  if (const IPtr<INetFichier> fichier = GetFichier()) return fichier->GetNomFichier();
  if (TNetBase* base = NetBase()) return base->GetNomFichier();
  return {};
}

IPtr<INetFichierParametres> TNetDatabaseFormatter::Parametres() {
  if (const IPtr<INetFichier> fichier = GetFichier())
    return QueryAs<INetFichierParametres>(fichier.get());
  return QueryAs<INetFichierParametres>(GetContexte().get());
}

Int64 TNetDatabaseFormatter::Position() { return GetFlux()->GetPosition(); }

Int64 TNetDatabaseFormatter::Restants() { return OctetsRestants(); }

bool TNetDatabaseFormatter::LireChaineSansErreur(String& valeur) {
  TSansLeverErreurs sansErreurs(*this);
  return LireString(valeur) >= 0;
}

bool TNetDatabaseFormatter::LireEntierSansErreur(Integer& valeur) {
  TSansLeverErreurs sansErreurs(*this);
  return LireInteger(valeur) >= 0;
}

void TNetDatabaseFormatter::EcrireChaine(const String& valeur) {
  Integer r = -1;
  try {
    r = EcrireString(valeur);
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
  }
  if (r < 0) LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
}

Int64 TNetDatabaseFormatter::ReserverTaille() {
  const Int64 position = Position();
  const Byte zero[4] = {};
  if (GetFlux()->Write(zero, 4) != 4) LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
  return position;
}

void TNetDatabaseFormatter::CorrigerTaille(Int64 position) {
  TStream* flux = GetFlux();
  const Int64 fin = flux->GetPosition();
  const Int64 taille = fin - position - 4;
  // A block the 32-bit size cannot hold cannot be stored.
  if (taille < 0 || taille > std::numeric_limits<Integer>::max())
    LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
  if (flux->Seek(position, TSeekOrigin::soBeginning) != position)
    LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
  Byte octets[4];
  PoserLE<Cardinal>(octets, static_cast<Cardinal>(taille));
  const bool ecrit = flux->Write(octets, 4) == 4;
  flux->Seek(fin, TSeekOrigin::soBeginning);
  if (!ecrit) LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
}

// A size-prefixed block: the size is reserved, then patched after the content, also when the
// content writer raises, so that the block stays well-formed.
template <typename F>
void TNetDatabaseFormatter::EcrireBloc(F&& contenu) {
  const Int64 position = ReserverTaille();
  try {
    contenu();
  } catch (...) {
    try {
      CorrigerTaille(position);
    } catch (...) {
      // The content's exception is the one reported.
    }
    throw;
  }
  CorrigerTaille(position);
}

void TNetDatabaseFormatter::CopierVers(TStream* cible, Int64 debut, Int64 taille) {
  TStream* source = GetFlux();
  if (debut < 0 || taille < 0 || taille > source->GetSize() - debut ||
      source->Seek(debut, TSeekOrigin::soBeginning) != debut)
    LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
  std::vector<Byte> tampon(static_cast<std::size_t>(std::clamp<Int64>(taille, 1, 64 * 1024)));
  Int64 copies = 0;
  while (copies < taille) {
    const Int64 n = std::min<Int64>(taille - copies, static_cast<Int64>(tampon.size()));
    if (source->Read(tampon.data(), n) != n || cible->Write(tampon.data(), n) != n)
      LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
    copies += n;
  }
}

// ---- Metadata under alias ----

Integer TNetDatabaseFormatter::EcrireMetaInfo(IMetaInfo* metaInfo) {
  IPtr<IAvecAliasCommande> avecAlias;
  if (metaInfo && Supports<IAvecAliasCommande>(metaInfo, avecAlias)) {
    if (const IPtr<IMetaInfo> alias = avecAlias->GetMetaInfoAlias())
      return TNetFormatter::EcrireMetaInfo(alias.get());
  }
  return TNetFormatter::EcrireMetaInfo(metaInfo);
}

Integer TNetDatabaseFormatter::LireMetaInfo(IPtr<IMetaInfo>& metaInfo) {
  const Integer r = TNetFormatter::LireMetaInfo(metaInfo);
  IPtr<IAliasCommande> alias;
  if (metaInfo && Supports<IAliasCommande>(metaInfo.get(), alias)) {
    if (const IPtr<IMetaInfo> commande = alias->GetMetaInfoCommande()) metaInfo = commande;
  }
  return r;
}

// ---- Reading ----

void TNetDatabaseFormatter::LireEnteteFichier(IPtr<IErreur>& erreur) {
  LireEnteteFichier(nullptr, erreur);
}

void TNetDatabaseFormatter::LireEnteteFichier(TConstructeurSquelette* constructeur,
                                              IPtr<IErreur>& erreur) {
  erreur = nullptr;
  FNombreNetDonneesLues = 0;
  const String message = Format(RS_ErreurChargementEntete, {NomFichier()});
  TStream* flux = GetFlux();

  Byte octets[TailleEnteteNetFichier];
  if (flux->Read(octets, TailleEnteteNetFichier) != TailleEnteteNetFichier)
    LeverAvecMessage<EExceptionLectureStream>(message);
  FEnteteNetFichier = OctetsEnEnteteNetFichier(octets);

  TNetBase* base = constructeur ? nullptr : NetBase();
  if (GetGestionEnteteNetBase()) {
    if (EstVersionSansIdentifiant(FEnteteNetFichier)) {
      FEnteteNetBase = TypeEnteteNetBase{};
      if (flux->Read(octets, 4) != 4) LeverAvecMessage<EExceptionLectureStream>(message);
      FEnteteNetBase.NombreNetDonnees = static_cast<Integer>(PrendreLE<Cardinal>(octets));
    } else {
      if (flux->Read(octets, TailleEnteteNetBase) != TailleEnteteNetBase)
        LeverAvecMessage<EExceptionLectureStream>(message);
      FEnteteNetBase = OctetsEnEnteteNetBase(octets);
    }
    // A count that is negative or that the rest of the file cannot hold is a damaged header.
    if (FEnteteNetBase.NombreNetDonnees < 0 ||
        FEnteteNetBase.NombreNetDonnees > Restants() / TailleMinimaleBloc)
      LeverAvecMessage<EExceptionLectureStream>(message);
    if (base)
      base->SetIdentifiantBase(
          ChaineCourte::TexteChaineCourteAnsi(&FEnteteNetBase.IdentifiantBase, 39));
  }

  if (constructeur) {
    constructeur->GererEnteteFichier(FEnteteNetFichier, GetGestionEnteteNetBase(), FEnteteNetBase);
  } else if (base) {
    base->SetVersionFichier(Type_ChaineCourte255::NetVersionEnVersion(FEnteteNetFichier.VersionBase));
    if ((base->GetOptions() & EtatsNetBase::LectureFlux) != 0) base->OuvrirBaseXi();
  }

  const Int64 p0 = Position();
  String motCle;
  if (!LireChaineSansErreur(motCle) || motCle != MotCleParametres)
    LeverAvecMessage<EExceptionLectureStream>(message);
  Integer taille = 0;
  if (!LireEntierSansErreur(taille) || taille < 0 || taille > Restants())
    LeverAvecMessage<EExceptionLectureStream>(message);
  const Int64 p1 = Position();

  if (constructeur) {
    constructeur->GererParametresBase(this, taille, p1 - p0, p0);
  } else if (const IPtr<INetFichierParametres> parametres = Parametres()) {
    parametres->LireParametres(this, erreur);
  }
  if (Position() != p1 + taille) LeverAvecMessage<EExceptionLectureStream>(message);
}

bool TNetDatabaseFormatter::EstMotCleSuivant(StringView motCle) {
  const Int64 position = Position();
  String lu;
  const bool trouve = LireChaineSansErreur(lu) && lu == motCle;
  if (!trouve) GetFlux()->SetPosition(position);
  return trouve;
}

bool TNetDatabaseFormatter::EstNetDonneeSuivante() {
  if (EstMotCleSuivant(MotCleDonnee)) return true;
  if (GetGestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNombreNetDonneesLues)
    LeverAvecMessage<EExceptionLectureStream>(String(RS_NombreTables));
  return false;
}

bool TNetDatabaseFormatter::EstCommandeSuivante() { return EstMotCleSuivant(MotCleCommande); }

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) {
  LireNetDonnee(nullptr, donnee, erreur);
}

void TNetDatabaseFormatter::LireNetDonnee(TConstructeurSquelette* constructeur,
                                          TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) {
  donnee = nullptr;
  erreur = nullptr;
  const Int64 p0 = Position();
  TypeEnteteNetDonnee entete;
  LireString(entete.NomDonnee);
  LireString(entete.NomDeLaClasse);
  const String message = Format(RS_DifferenceTaille, {entete.NomDonnee});
  Integer taille = 0;
  LireInteger(taille);
  // Checked before anything is read or skipped: never backwards, never past the end.
  if (taille < 0 || taille > Restants()) LeverAvecMessage<EExceptionLectureStream>(message);
  const Int64 p1 = Position();

  if (constructeur) {
    constructeur->GererNetDonnee(this, entete.NomDonnee, taille, p1 - p0, p0);
  } else {
    TNetBase* base = NetBase();
    TCustomNetDonnee* trouvee = base ? base->GetDonnee(entete.NomDonnee) : nullptr;
    if (trouvee) {
      donnee = trouvee;
      try {
        TFSComplet::Format()->DeserialiserObjet(trouvee, this);
      } catch (EExceptionDeserializationNetDonnee& e) {
        erreur = CustomNetDonnee::ErreurDeLException(e);
      }
    } else {
      GetFlux()->Seek(taille, TSeekOrigin::soCurrent);
      erreur = IPtr<IErreur>(Construire<TErreur>(Format(RS_NetDonneeInconnue, {entete.NomDonnee})));
    }
  }
  ++FNombreNetDonneesLues;
  if (Position() != p1 + taille) LeverAvecMessage<EExceptionLectureStream>(message);
}

void TNetDatabaseFormatter::LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) {
  LireCommande(nullptr, commande, erreur);
}

void TNetDatabaseFormatter::LireCommande(TConstructeurSquelette* constructeur,
                                         TCommandeModification*& commande, IPtr<IErreur>& erreur) {
  commande = nullptr;
  erreur = nullptr;
  const String message = Format(RS_ErreurChargementCommande, {NomFichier()});
  const Int64 p0 = Position();
  Integer taille = 0;
  if (!LireEntierSansErreur(taille) || taille < 0 || taille > Restants())
    LeverAvecMessage<EExceptionLectureStream>(message);
  const Int64 p1 = Position();

  Possede<TCommandeModification> lue;
  if (constructeur) {
    constructeur->GererCommande(this, taille, p1 - p0, p0);
  } else {
    Possede<TObject> objet(LireObjet(GetClasseFormatCommandes()));
    if (objet) {
      // The class chain answers without a dynamic cast per order.
      if (!EstDeClasse<TCommandeModification>(objet.get())) throw EInvalidCast(STranstypageIncorrect);
      auto* ordre = static_cast<TCommandeModification*>(objet.get());
      objet.release();
      lue.reset(ordre);
    }
  }
  if (Position() != p1 + taille) LeverAvecMessage<EExceptionLectureStream>(message);
  commande = lue.release();
}

Integer TNetDatabaseFormatter::LireVersionFichier(TypeVersion& version, Byte& genre) {
  version = TypeVersion{};
  genre = GetClasseNetFormatter()->GenreFichier();
  TStream* flux = GetFlux();
  const Int64 position = flux->GetPosition();
  Integer resultat = -1;
  try {
    Byte octets[TailleEnteteNetFichier];
    if (flux->Seek(0, TSeekOrigin::soBeginning) == 0 &&
        flux->Read(octets, TailleEnteteNetFichier) == TailleEnteteNetFichier) {
      version = Type_ChaineCourte255::NetVersionEnVersion(OctetsEnEnteteNetFichier(octets).VersionBase);
      resultat = 1;
    }
  } catch (std::exception&) {
    version = TypeVersion{};
    resultat = -1;
  }
  flux->SetPosition(position);
  return resultat;
}

// ---- Writing ----

void TNetDatabaseFormatter::EcrireEnteteFichier(IPtr<IErreur>& erreur) {
  erreur = nullptr;
  TNetBase* base = NetBase();
  TStream* flux = GetFlux();

  FEnteteNetFichier = TypeEnteteNetFichier{};
  FEnteteNetFichier.Signature = GetSignature();
  FEnteteNetFichier.VersionFichier = 1;
  FEnteteNetFichier.SousVersionFichier = 1;
  FEnteteNetFichier.VersionBase =
      Type_ChaineCourte255::VersionEnNetVersion(base ? base->GetVersionDonnees() : TypeVersion{});
  Byte octets[TailleEnteteNetFichier] = {};
  EnteteNetFichierEnOctets(FEnteteNetFichier, octets);
  if (flux->Write(octets, TailleEnteteNetFichier) != TailleEnteteNetFichier)
    LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));

  if (GetGestionEnteteNetBase()) {
    FEnteteNetBase = TypeEnteteNetBase{};
    FEnteteNetBase.NombreNetDonnees = base ? base->GetNombreDonnees() : 0;
    if (base)
      ChaineCourte::ChaineEnChaineCourteAnsi(&FEnteteNetBase.IdentifiantBase,
                                              base->GetIdentifiantBase(), LongueurMaxIdentifiant);
    EnteteNetBaseEnOctets(FEnteteNetBase, octets);
    if (flux->Write(octets, TailleEnteteNetBase) != TailleEnteteNetBase)
      LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
  }

  if (const IPtr<INetFichierParametres> parametres = Parametres()) {
    EcrireChaine(String(MotCleParametres));
    EcrireBloc([&] { parametres->EcrireParametres(this, erreur); });
  }
}

void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  EcrireChaine(String(MotCleDonnee));
  EcrireChaine(donnee->GetNom());
  EcrireChaine(donnee->ClassName());
  try {
    EcrireBloc([&] { TFSComplet::Format()->SerialiserObjet(donnee, this); });
  } catch (EExceptionSerializationNetDonnee& e) {
    erreur = CustomNetDonnee::ErreurDeLException(e);
  }
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* commande,
                                           IPtr<IErreur>& erreur) {
  erreur = nullptr;
  try {
    GetFlux()->Seek(0, TSeekOrigin::soEnd);
    EcrireChaine(String(MotCleCommande));
    EcrireBloc([&] { EcrireObjet(commande, GetClasseFormatCommandes()); });
  } catch (EExceptionNet& e) {
    EExceptionEcritureCommande remplacement;
    remplacement.AjouterResultatParent(e.GetResultat().get());
    if (!remplacement.GetResultat()) remplacement.AjouterResultatParent(NouvelleErreurNetDatabaseFormatter(e.Message()).get());
    throw remplacement;
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionEcritureCommande>(MessageException(e));
  }
}

// ---- Skeleton ----

TSqueletteNetFichier* TNetDatabaseFormatter::ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) {
  TStream* flux = GetFlux();
  const Int64 position = flux->GetPosition();
  Possede<TSqueletteNetFichier> squelette(Construire<TSqueletteNetFichier>());
  try {
    Possede<TConstructeurSquelette> constructeur(
        Construire<TConstructeurSquelette>(squelette.get(), decoupeur));
    flux->SetPosition(0);
    IPtr<IErreur> erreur;
    LireEnteteFichier(constructeur.get(), erreur);
    for (;;) {
      constructeur->SetPositionSignature(Position());
      if (!EstNetDonneeSuivante()) break;
      TCustomNetDonnee* donnee = nullptr;
      LireNetDonnee(constructeur.get(), donnee, erreur);
    }
    while (EstCommandeSuivante()) {
      TCommandeModification* commande = nullptr;
      LireCommande(constructeur.get(), commande, erreur);
      constructeur->SetPositionSignature(Position());
    }
  } catch (...) {
    flux->SetPosition(position);
    throw;
  }
  flux->SetPosition(position);
  return squelette.release();
}

void TNetDatabaseFormatter::CopierElementsSquelette(TSqueletteNetFichier* squelette,
                                                    IBinaryFormatter* cible,
                                                    TypeEnsembleGenreElementSquelette genres,
                                                    const TypeListeString& nomsExclus) {
  using G = TypeGenreElementSquelette;
  TStream* flux = GetFlux();
  TStream* sortie = cible->GetFlux();
  const Int64 position = flux->GetPosition();
  const bool tout = genres.Empty();
  auto exclu = [&](const TElementSquelette* element) {
    return element->GetGenre() == G::GES_NetDonnee && nomsExclus.Contient(element->GetNom());
  };
  try {
    const TypeEnteteNetFichier& enteteFichier = squelette->GetEnteteNetFichier();
    if (tout || genres.Contains(G::GES_EnteteNetFichier)) {
      Byte octets[TailleEnteteNetFichier];
      EnteteNetFichierEnOctets(enteteFichier, octets);
      if (sortie->Write(octets, TailleEnteteNetFichier) != TailleEnteteNetFichier)
        LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
    }
    if ((tout || genres.Contains(G::GES_EnteteNetBase)) && squelette->GetGestionEnteteNetBase()) {
      // The count is that of the blocks actually copied, so that the copy reads back.
      Integer exclus = 0;
      for (Integer i = 0; i < squelette->GetNombreElements(); ++i)
        if (exclu(squelette->GetElement(i))) ++exclus;
      TypeEnteteNetBase enteteBase = squelette->GetEnteteNetBase();
      enteteBase.NombreNetDonnees = squelette->GetNombreElements({G::GES_NetDonnee}) - exclus;
      Byte octets[TailleEnteteNetBase];
      EnteteNetBaseEnOctets(enteteBase, octets);
      // A layout 1.0 file keeps its 4-byte base header.
      const Integer taille = EstVersionSansIdentifiant(enteteFichier) ? 4 : TailleEnteteNetBase;
      if (sortie->Write(octets, taille) != taille)
        LeverAvecMessage<EExceptionEcritureFichier>(String(SErreurEcritureFlux));
    }
    for (Integer i = 0; i < squelette->GetNombreElements(); ++i) {
      const TElementSquelette* element = squelette->GetElement(i);
      if ((tout || genres.Contains(element->GetGenre())) && !exclu(element))
        CopierVers(sortie, element->GetDebut(), element->GetTaille());
    }
  } catch (...) {
    flux->SetPosition(position);
    throw;
  }
  flux->SetPosition(position);
}

}  // namespace ql
