#include "foundation/stores/DBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

// Header offsets.
constexpr Integer PosNombreEnregistrements = 4;
constexpr Integer PosLongueurEntete = 8;
constexpr Integer PosLongueurEnregistrement = 10;
// Descriptor offsets.
constexpr Integer PosType = 11;
constexpr Integer PosLongueur = 16;
constexpr Integer PosDecimales = 17;
constexpr Integer LongueurNomMax = 10;

constexpr Byte MarqueFin = 0x1A;
constexpr Byte MarqueSupprime = 0x2A;  // '*': this byte or above marks a record passed over
constexpr Integer LongueurMax16 = std::numeric_limits<Word>::max();


bool SousEspace(Char c) { return c < 33; }

String SansFin(String s) {
  while (!s.empty() && SousEspace(s.back())) s.pop_back();
  return s;
}

String SansDebut(const String& s) {
  std::size_t i = 0;
  while (i < s.size() && SousEspace(s[i])) ++i;
  return s.substr(i);
}

[[noreturn]] void EnteteNonConforme(const String& nomFichier, StringView raison) {
  throw EDBError(Format(u"En-tête du fichier dBase %s non conforme : %s.", {nomFichier, raison}));
}

const String& LibelleGenre(Integer genre) {
  static const String libelles[] = {u"Date", u"Boolean", u"Mémo", u"Chaîne de Caractère",
                                    u"Numérique"};
  static const String inconnu;
  return genre >= 0 && genre < 5 ? libelles[genre] : inconnu;
}

}  // namespace

// ---- TInfoChampDBase ----

TInfoChampDBase::TInfoChampDBase(TFichierDBase_* fichier, const TypeDescripteurDBase& descripteur,
                                 Integer offset)
    : TObjetInterfacable(true), FFichier(fichier), FOffset(offset), FDescripteur(descripteur) {
  const auto debut = reinterpret_cast<const char*>(FDescripteur.data());
  const auto fin = std::find(debut, debut + LongueurNomMax, '\0');
  FNom = TEncoding::ANSI()->GetString(std::string_view(debut, fin - debut));
}

TInfoChampDBase::TInfoChampDBase(TFichierDBase_* fichier, const String& nom, Integer longueur,
                                 Integer decimales, Integer offset, const String& description)
    : TObjetInterfacable(true),
      FFichier(fichier),
      FOffset(offset),
      FNom(nom),
      FDescription(description) {
  if (longueur < 1 || longueur > 255)
    throw EDBError(
        Format(u"Longueur %d impossible pour le champ dBase \"%s\" (1 à 255).", {longueur, nom}));
  if (decimales < 0 || decimales > 255)
    throw EDBError(
        Format(u"Nombre de décimales %d impossible pour le champ dBase \"%s\".", {decimales, nom}));
  std::string octets = TEncoding::ANSI()->GetBytes(nom);
  if (octets.size() > LongueurNomMax) octets.resize(LongueurNomMax);
  std::copy(octets.begin(), octets.end(), FDescripteur.begin());
  FDescripteur[PosLongueur] = static_cast<Byte>(longueur);
  FDescripteur[PosDecimales] = static_cast<Byte>(decimales);
}

TFichierDBase_& TInfoChampDBase::Fichier() const {
  if (!FFichier) throw EDBError(Format(u"Le fichier dBase du champ \"%s\" est fermé.", {FNom}));
  return *FFichier;
}

void TInfoChampDBase::EcrireTexte(StringView texte, bool cp850) {
  TFichierDBase_& fichier = Fichier();
  std::string octets =
      cp850 ? fichier.Encodage().CharToBytes(texte) : TEncoding::ANSI()->GetBytes(texte);
  octets.resize(static_cast<std::size_t>(Longueur()), ' ');
  fichier.Enregistrement().replace(static_cast<std::size_t>(FOffset), octets.size(), octets);
}

String TInfoChampDBase::LireTexte(bool cp850) const {
  const TFichierDBase_& fichier = Fichier();
  const std::string_view octets =
      std::string_view(fichier.Enregistrement())
          .substr(static_cast<std::size_t>(FOffset), static_cast<std::size_t>(Longueur()));
  String texte = SansFin(cp850 ? fichier.Encodage().BytesToChars(octets)
                               : TEncoding::ANSI()->GetString(octets));
  return Genre() == DBase::GenreChaine ? SansDebut(texte) : texte;
}

// ---- Setters ----

void TChampDBaseDate::SetDate(TDateTime valeur) {
  EcrireTexte(valeur.Valeur > 0 ? FormatDateTime(u"yyyymmdd", valeur) : String(), true);
}

void TChampDBaseDate::SetDateHeure(TDateTime valeur) {
  EcrireTexte(valeur.Valeur > 0 ? FormatDateTime(u"yyyymmddhhnnsszzz", valeur) : String(), true);
}

void TChampDBaseBool::SetValeur(bool valeur) { EcrireTexte(valeur ? u"T" : u"F", false); }

void TChampDBaseNum::SetValeur(Double valeur) {
  const String texte = std::isfinite(valeur)
                           ? FloatToStrF(valeur, TFloatFormat::ffFixed, 15, Decimales(),
                                         TFormatSettings::Invariant())
                           : String();
  const Integer longueur = Longueur();
  if (texte.empty() || static_cast<Integer>(texte.size()) > longueur)
    throw EDBError(Format(
        u"La valeur %s ne tient pas dans le champ numérique \"%s\" (%d caractères, %d décimales).",
        {FloatToStr(valeur), Nom(), longueur, Decimales()}));
  EcrireTexte(StringOfChar(u' ', longueur - static_cast<Integer>(texte.size())) + texte, true);
}

// ---- TFichierDBase_ ----

TFichierDBase_::TFichierDBase_(const String& nomFichier, Possede<TStream> flux,
                               bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique),
      FEncodage(CreerPossede<TEncodageDBase>()),
      FNomFichier(nomFichier),
      FFluxPossede(std::move(flux)),
      FFlux(FFluxPossede.get()) {
  LireEntete();
}

TFichierDBase_::TFichierDBase_(const String& nomFichier, TStream& flux, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique),
      FEncodage(CreerPossede<TEncodageDBase>()),
      FNomFichier(nomFichier),
      FFlux(&flux) {
  LireEntete();
}

TFichierDBase_::TFichierDBase_(const String& nomFichier, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique),
      FEncodage(CreerPossede<TEncodageDBase>()),
      FEnregistrement(1, ' '),
      FNomFichier(nomFichier) {
  // Version 3 and the fixed date of last change that every written file carries.
  FEntete[0] = 0x03;
  FEntete[1] = 0x5F;
  FEntete[2] = 0x04;
  FEntete[3] = 0x1C;
  PoserLE<Word>(&FEntete[PosLongueurEntete], DBase::TailleEntete + 2);
  PoserLE<Word>(&FEntete[PosLongueurEnregistrement], 1);
}

TFichierDBase_::~TFichierDBase_() {
  // Fields that callers still hold outlive the file: they must no longer reach it.
  for (TInfoChampDBase* champ : FChamps) champ->FFichier = nullptr;
}

void TFichierDBase_::LireEntete() {
  FFlux->ReadBuffer(FEntete.data(), DBase::TailleEntete);
  const Integer longueurEnregistrement = LongueurEnregistrement();
  const Integer longueurEntete = LongueurEntete();
  if (longueurEnregistrement < 1) EnteteNonConforme(FNomFichier, u"enregistrements vides");
  FEnregistrement.assign(static_cast<std::size_t>(longueurEnregistrement), ' ');
  // The fields follow from the record length: descriptors are read until their lengths fill
  // the record. Each read is checked by the stream, so a short file ends here.
  Integer offset = 1;
  while (offset < longueurEnregistrement) {
    TypeDescripteurDBase descripteur;
    FFlux->ReadBuffer(descripteur.data(), DBase::TailleDescripteur);
    const Integer longueur = descripteur[PosLongueur];
    if (longueur == 0) EnteteNonConforme(FNomFichier, u"champ de longueur nulle");
    if (offset + longueur > longueurEnregistrement)
      EnteteNonConforme(FNomFichier, u"champs plus longs que l'enregistrement");
    TInfoChampDBase* champ = nullptr;
    switch (descripteur[PosType]) {
      case 'D':
        champ = Construire<TChampDBaseDate>(this, descripteur, offset);
        break;
      case 'L':
        champ = Construire<TChampDBaseBool>(this, descripteur, offset);
        break;
      case 'M':
        champ = Construire<TChampDBaseMemo>(this, descripteur, offset);
        break;
      case 'C':
        champ = Construire<TChampDBaseChaine>(this, descripteur, offset);
        break;
      case 'N':
        champ = Construire<TChampDBaseNum>(this, descripteur, offset);
        break;
      default:
        EnteteNonConforme(FNomFichier, u"type de champ inconnu");
    }
    FReferencesChamps.emplace_back(champ);
    FChamps.push_back(champ);
    offset += longueur;
  }
  FFlux->ReadBuffer(FTerminateur.data(), 2);
  // The records must not overlap the descriptors, and must start inside the stream.
  if (longueurEntete < DBase::TailleEntete + DBase::TailleDescripteur * NombreChamps())
    EnteteNonConforme(FNomFichier, u"longueur d'en-tête trop courte");
  if (longueurEntete > FFlux->GetSize())
    EnteteNonConforme(FNomFichier, u"longueur d'en-tête au-delà de la fin du fichier");
  FFlux->Seek(longueurEntete, TSeekOrigin::soBeginning);
}

void TFichierDBase_::Parcourir(const TypeActionDBase& action) {
  if (!FFlux) return;
  FFlux->Seek(LongueurEntete(), TSeekOrigin::soBeginning);
  auto* fichier = dynamic_cast<TFichierDBase*>(this);
  // The count is unsigned in the header: a count beyond 2^31 is as wrong as any other.
  const Cardinal nombre = PrendreLE<Cardinal>(&FEntete[PosNombreEnregistrements]);
  const auto longueur = static_cast<Int64>(FEnregistrement.size());
  // The loop ends at the first short read, so an inflated count costs nothing; the caller must
  // still learn that the file did not hold what it announced.
  for (Cardinal i = 0; i < nombre; ++i) {
    if (FFlux->Read(FEnregistrement.data(), longueur) != longueur)
      throw EDBFichierIncomplet(
          Format(u"Le fichier dBase %s est incomplet : %u enregistrement(s) lu(s) sur %u annoncé(s).",
                 {FNomFichier, i, nombre}));
    if (static_cast<Byte>(FEnregistrement[0]) >= MarqueSupprime) continue;
    if (action(fichier)) break;
  }
}

TInfoChampDBase* TFichierDBase_::ChercherChamp(const String& nom) {
  if (FCacheChamps.Contient(nom)) return static_cast<TInfoChampDBase*>(FCacheChamps.GetValeur(nom));
  const String cherche = TEncoding::ANSI()->GetString(TEncoding::ANSI()->GetBytes(nom));
  TInfoChampDBase* trouve = nullptr;
  for (TInfoChampDBase* champ : FChamps) {
    if (AnsiCompareStr(champ->Nom(), cherche) == 0) {
      trouve = champ;
      break;
    }
  }
  FCacheChamps.Associer(nom, trouve);
  return trouve;
}

TInfoChampDBase* TFichierDBase_::ChampDeGenre(const String& nom, Integer genre,
                                              StringView message) {
  TInfoChampDBase* champ = ChercherChamp(nom);
  if (champ && champ->Genre() != genre)
    throw EDBError(String(message) + u"\r\n" +
                   Format(u"Fichier : %0:s; Champ = \"%1:s\"", {FNomFichier, champ->Nom()}));
  return champ;
}

String TFichierDBase_::LireValeurChaine(const String& nom, bool cp850) {
  const TInfoChampDBase* champ =
      ChampDeGenre(nom, DBase::GenreChaine, u"Conversion en chaîne impossible.");
  return champ ? champ->LireTexte(cp850) : String();
}

bool TFichierDBase_::LireValeurBooleen(const String& nom) {
  const TInfoChampDBase* champ =
      ChampDeGenre(nom, DBase::GenreBool, u"Conversion en bouléen impossible.");
  if (!champ) return false;
  const String texte = champ->LireTexte(true);
  if (texte.empty()) return false;
  const Char c = texte[0];
  return c == u'1' || c == u'T' || c == u'V' || c == u'\x01';
}

TDateTime TFichierDBase_::LireValeurDate(const String& nom) {
  const TInfoChampDBase* champ =
      ChampDeGenre(nom, DBase::GenreDate, u"Conversion en date impossible.");
  if (!champ) return TDateTime();
  const String t = champ->LireTexte(true);
  if (t.empty()) return TDateTime();
  return EncodeDate(static_cast<Word>(StrToInt(Copy(t, 1, 4))),
                    static_cast<Word>(StrToInt(Copy(t, 5, 2))),
                    static_cast<Word>(StrToInt(Copy(t, 7, 2))));
}

TDateTime TFichierDBase_::LireValeurDateHeure(const String& nom) {
  const TInfoChampDBase* champ =
      ChampDeGenre(nom, DBase::GenreDate, u"Conversion en date impossible.");
  if (!champ) return TDateTime();
  const String t = champ->LireTexte(true);
  if (t.empty()) return TDateTime();
  const auto nombre = [&t](Integer debut, Integer longueur) {
    return static_cast<Word>(StrToInt(Copy(t, debut, longueur)));
  };
  return EncodeDateTime(nombre(1, 4), nombre(5, 2), nombre(7, 2), nombre(9, 2), nombre(11, 2),
                        nombre(13, 2), nombre(15, 3));
}

Double TFichierDBase_::LireValeurReel(const String& nom) {
  const TInfoChampDBase* champ =
      ChampDeGenre(nom, DBase::GenreNum, u"Conversion en nombre impossible.");
  if (!champ) return 0;
  const String t = champ->LireTexte(true);
  if (t.empty()) return 0;
  return static_cast<Double>(StrToFloat(t, TFormatSettings::Invariant()));
}

TInfoChampDBase* TFichierDBase_::CreerChamp(const String& nom, Integer genre, Integer longueur,
                                            Integer decimales, const String& description) {
  const Integer offset = LongueurEnregistrement();
  TInfoChampDBase* champ = nullptr;
  switch (genre) {
    case DBase::GenreDate:
      champ = Construire<TChampDBaseDate>(this, nom, longueur, decimales, offset, description);
      break;
    case DBase::GenreBool:
      champ = Construire<TChampDBaseBool>(this, nom, longueur, decimales, offset, description);
      break;
    case DBase::GenreMemo:
      champ = Construire<TChampDBaseMemo>(this, nom, longueur, decimales, offset, description);
      break;
    case DBase::GenreChaine:
      champ = Construire<TChampDBaseChaine>(this, nom, longueur, decimales, offset, description);
      break;
    case DBase::GenreNum:
      champ = Construire<TChampDBaseNum>(this, nom, longueur, decimales, offset, description);
      break;
    default:
      throw EDBError(Format(u"Genre %d inconnu pour le champ dBase \"%s\".", {genre, nom}));
  }
  champ->FDescripteur[PosType] = static_cast<Byte>(champ->LettreType());
  AjouterChamp(champ);
  return champ;
}

void TFichierDBase_::AjouterChamp(TInfoChampDBase* champ) {
  // Held first, so that a refused field is freed.
  IPtr<IAvecConteneur> reference(champ);
  // Both lengths are 16-bit in the header: a field that would overflow them is refused.
  const Integer longueurEntete = LongueurEntete() + DBase::TailleDescripteur;
  const Integer longueurEnregistrement = LongueurEnregistrement() + champ->Longueur();
  if (longueurEntete > LongueurMax16 || longueurEnregistrement > LongueurMax16)
    throw EDBError(Format(u"Trop de champs dans le fichier dBase %s.", {FNomFichier}));
  PoserLE<Word>(&FEntete[PosLongueurEntete], static_cast<Word>(longueurEntete));
  PoserLE<Word>(&FEntete[PosLongueurEnregistrement], static_cast<Word>(longueurEnregistrement));
  FEnregistrement.resize(static_cast<std::size_t>(longueurEnregistrement), ' ');
  FReferencesChamps.push_back(std::move(reference));
  FChamps.push_back(champ);
}

TChampDBaseDate* TFichierDBase_::AjouterChampDate(const String& nom, Integer longueur,
                                                  const String& description) {
  return static_cast<TChampDBaseDate*>(CreerChamp(nom, DBase::GenreDate, longueur, 0, description));
}

TChampDBaseBool* TFichierDBase_::AjouterChampBooleen(const String& nom, Integer longueur,
                                                     const String& description) {
  return static_cast<TChampDBaseBool*>(CreerChamp(nom, DBase::GenreBool, longueur, 0, description));
}

TChampDBaseChaine* TFichierDBase_::AjouterChampChaine(const String& nom, Integer longueur,
                                                      const String& description) {
  return static_cast<TChampDBaseChaine*>(
      CreerChamp(nom, DBase::GenreChaine, longueur, 0, description));
}

TChampDBaseNum* TFichierDBase_::AjouterChampNumerique(const String& nom, Integer longueur,
                                                      Integer decimales,
                                                      const String& description) {
  return static_cast<TChampDBaseNum*>(
      CreerChamp(nom, DBase::GenreNum, longueur, decimales, description));
}

void TFichierDBase_::EcrireEntete(TStream& flux) const {
  flux.WriteBuffer(FEntete.data(), DBase::TailleEntete);
  for (const TInfoChampDBase* champ : FChamps)
    flux.WriteBuffer(champ->Descripteur().data(), DBase::TailleDescripteur);
  flux.WriteBuffer(FTerminateur.data(), 2);
}

void TFichierDBase_::EffacerEnregistrement() {
  std::fill(FEnregistrement.begin(), FEnregistrement.end(), ' ');
}

void TFichierDBase_::EcrireEnregistrement(TStream& flux) {
  flux.WriteBuffer(FEnregistrement.data(), static_cast<Int64>(FEnregistrement.size()));
  PoserLE<Cardinal>(&FEntete[PosNombreEnregistrements], PrendreLE<Cardinal>(&FEntete[PosNombreEnregistrements]) + 1);
}

void TFichierDBase_::EcrireFin(TStream& flux) {
  flux.WriteBuffer(&MarqueFin, 1);
  flux.Seek(0, TSeekOrigin::soBeginning);
  flux.WriteBuffer(FEntete.data(), DBase::TailleEntete);
}

Integer TFichierDBase_::NombreEnregistrements() const {
  return static_cast<Integer>(PrendreLE<Cardinal>(&FEntete[PosNombreEnregistrements]));
}

Word TFichierDBase_::LongueurEntete() const { return PrendreLE<Word>(&FEntete[PosLongueurEntete]); }

Word TFichierDBase_::LongueurEnregistrement() const {
  return PrendreLE<Word>(&FEntete[PosLongueurEnregistrement]);
}

void TFichierDBase_::RemplacerFlux(Possede<TStream> flux) {
  FFluxPossede = std::move(flux);
  FFlux = FFluxPossede.get();
}

// ---- TFichierDBase ----

String TFichierDBase::GetDescription() {
  // "COBA_MVT.DBF" is described as MVT.
  String nomCourt = ChangeFileExt(ExtractFileName(NomFichier()), u"");
  const Integer souligne = Pos(u"_", nomCourt);
  if (souligne > 0) nomCourt = nomCourt.substr(static_cast<std::size_t>(souligne));
  const StringView ligne = u"%s; %s; %s; %s\r\n";
  String description = Format(ligne, {nomCourt, u"Nom", u"Genre", u"Description"});
  for (Integer i = 0; i < NombreChamps(); ++i) {
    const TInfoChampDBase* champ = Champ(i);
    description +=
        Format(ligne, {String(), champ->Nom(), LibelleGenre(champ->Genre()), champ->Description()});
  }
  return description;
}

// ---- TExportDBase ----

TExportDBase::TExportDBase(const String& nomFichier)
    : TObjetInterfacable(true), FFichier(Construire<TFichierDBase>(nomFichier, true)) {
  FTenue = IPtr<IFluxImportExport>(FFichier);
}

TFichierDBase& TExportDBase::Fichier(bool pourDeclarer) {
  if (!FFichier) throw EDBError(u"L'export dBase est déjà terminé.");
  if (pourDeclarer && FFichier->Flux())
    throw EDBError(
        Format(u"Les champs du fichier dBase %s doivent être déclarés avant ses enregistrements.",
               {FFichier->NomFichier()}));
  return *FFichier;
}

IPtr<IChampExportDate> TExportDBase::AjouterChampDate(const String& nom, Integer longueur,
                                                      const String& description) {
  return IPtr<IChampExportDate>(Fichier(true).AjouterChampDate(nom, longueur, description));
}

IPtr<IChampExportBool> TExportDBase::AjouterChampBooleen(const String& nom, Integer longueur,
                                                         const String& description) {
  return IPtr<IChampExportBool>(Fichier(true).AjouterChampBooleen(nom, longueur, description));
}

IPtr<IChampExportChaine> TExportDBase::AjouterChampChaine(const String& nom, Integer longueur,
                                                          const String& description) {
  return IPtr<IChampExportChaine>(Fichier(true).AjouterChampChaine(nom, longueur, description));
}

IPtr<IChampExportNum> TExportDBase::AjouterChampNumerique(const String& nom, Integer longueur,
                                                          Integer decimales,
                                                          const String& description) {
  return IPtr<IChampExportNum>(
      Fichier(true).AjouterChampNumerique(nom, longueur, decimales, description));
}

void TExportDBase::Commencer() {
  TFichierDBase& fichier = Fichier(false);
  fichier.RemplacerFlux(CreerPossede<TMemoryStream>());
  fichier.EcrireEntete(*fichier.Flux());
}

void TExportDBase::NouvelEnregistrement() {
  if (!Fichier(false).Flux()) Commencer();
  FFichier->EffacerEnregistrement();
}

void TExportDBase::EcrireEnregistrement() {
  if (!Fichier(false).Flux()) Commencer();
  FFichier->EcrireEnregistrement(*FFichier->Flux());
}

IPtr<IFluxImportExport> TExportDBase::Terminer() {
  if (!Fichier(false).Flux()) Commencer();
  FFichier->EcrireFin(*FFichier->Flux());
  FFichier = nullptr;
  return std::move(FTenue);
}

// ---- Unit routines ----

namespace DBase {

namespace {

void ParcourirEtSignaler(TFichierDBase& fichier, const String& nomFichier,
                         const TypeActionDBase& action) {
  try {
    fichier.Parcourir(action);
  } catch (const EDBFichierIncomplet& e) {
    MessageBox::Afficher(u"", e.Message(), MB_OK | MB_ICONERROR);
    throw;
  } catch (const EDBError& e) {
    MessageBox::Afficher(u"", e.Message(), MB_OK | MB_ICONINFORMATION);
  } catch (const EConvertError&) {
    MessageBox::Afficher(u"",
                         Format(u"Des données du fichier %s sont non conformes.", {nomFichier}),
                         MB_OK | MB_ICONERROR);
    throw;
  }
}

}  // namespace

bool OuvrirFichierDBase(const String& nomFichier, Possede<TFichierDBase>& fichier) {
  fichier.reset();
  try {
    fichier = CreerPossede<TFichierDBase>(
        nomFichier,
        Possede<TStream>(CreerPossede<TFileStream>(nomFichier, fmOpenRead | fmShareDenyWrite)),
        false);
    return true;
  } catch (const Exception&) {
  } catch (const std::exception&) {
  }
  MessageBox::Afficher(u"",
                       Format(u"Impossible d'ouvrir le fichier %s. Le fichier est peut être "
                              u"utilisé par une autre application.",
                              {nomFichier}),
                       MB_OK | MB_ICONERROR);
  return false;
}

void ParcourirFichierDBase(const String& nomFichier, const TypeActionDBase& action) {
  Possede<TFichierDBase> fichier;
  if (!OuvrirFichierDBase(nomFichier, fichier)) return;
  ParcourirEtSignaler(*fichier, nomFichier, action);
}

void ParcourirFluxDBase(TStream& flux, const String& nomFichier, const TypeActionDBase& action) {
  flux.Seek(0, TSeekOrigin::soBeginning);
  const Possede<TFichierDBase> fichier = CreerPossede<TFichierDBase>(nomFichier, flux, false);
  ParcourirEtSignaler(*fichier, nomFichier, action);
}

IPtr<IExportTable> CreerExportDBase(const String& nomFichier) {
  return IPtr<IExportTable>(Construire<TExportDBase>(nomFichier));
}

void EnregistrerFluxDansRepertoire(IFluxImportExport* flux, const String& repertoire) {
  if (!flux) return;
  // Only the flow's file name is used inside a folder, so that a flow never lands elsewhere.
  const String nom = flux->GetNom();
  const String cible = ExpandFileName(
      repertoire.empty() ? nom : IncludeTrailingPathDelimiter(repertoire) + ExtractFileName(nom));
  const auto echec = [&cible]() {
    return EDBError(Format(u"Impossible de créer le fichier %s.", {cible}));
  };
  // The bytes go to a file beside the target first, put on disk: a failed write leaves the
  // target as it was.
  TRemplacementFichier remplacement(cible);
  if (remplacement.Echec() != TypeEchecRemplacement::erAucun) throw echec();
  try {
    if (TStream* source = flux->GetFlux()) {
      source->Seek(0, TSeekOrigin::soBeginning);
      std::vector<Byte> tampon(64 * 1024);
      for (;;) {
        const Int64 lus = source->Read(tampon.data(), static_cast<Int64>(tampon.size()));
        if (lus <= 0) break;
        remplacement.Flux().WriteBuffer(tampon.data(), lus);
      }
    }
  } catch (const Exception&) {
    throw echec();
  }
  if (!remplacement.Vider()) throw echec();
  if (FileExists(cible) || DirectoryExists(cible)) {
    const String sauvegarde = ChangeFileExt(cible, u".BAK");
    if ((FileExists(sauvegarde) || DirectoryExists(sauvegarde)) && !SupprimerFichierOuLien(sauvegarde, true))
      throw echec();
    if (!RenameFile(cible, sauvegarde)) throw echec();
  }
  // The folder's entry was never put on disk here: only the rename counts.
  remplacement.Remplacer();
  if (!remplacement.Remplace()) throw echec();
}

}  // namespace DBase
}  // namespace ql
