#include "app/frame/PersistanceParametresApplicatif.h"

#include "app/frame/InformationApplication.h"
#include "app/frame/OvDirectory.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

namespace PersistanceParametresApplicatif {

Integer VersionNoeud(const TElementXml& ANoeud) {
  Integer v = 0;
  return TryStrToInt(Trim(ANoeud.Attribut(u"VERSION")), v) ? v : 1;
}

std::unique_ptr<TDocumentXml> ChargerDocument(const String& AFichier) {
  auto document = std::make_unique<TDocumentXml>();
  try {
    document->ChargerFichier(AFichier);
  } catch (const EDocumentXml&) {
    throw Exception(u"Erreur Lecture Fichier XML");
  }
  if (document->Racine().EstNul() || document->Racine().Nom() != u"ROOT") throw Exception(u"root invalide");
  return document;
}

namespace {
// A whole number, leading blanks accepted.
bool Nombre(StringView ATexte, Integer& AValeur) { return TryStrToInt(TrimLeft(ATexte), AValeur); }
}  // namespace

}  // namespace PersistanceParametresApplicatif

// ---- TRecuperateurConfiguration

TypeVersion TRecuperateurConfiguration::VersionCourante() {
  if (const auto info = InformationApplication::GetInformationApplication()) return info->GetVersion();
  return GetVersionEdition();
}

void TRecuperateurConfiguration::Repertoire(String& ARepertoire) {
  TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA, nullptr, ARepertoire);
  if (ARepertoire.empty()) ARepertoire = GetTempDirectory();
  ARepertoire = IncludeTrailingPathDelimiter(ARepertoire) + u"Orvalis";
  if (const auto info = InformationApplication::GetInformationApplication())
    ARepertoire += u"/" + info->GetNomApplication() + u"/" + info->GetEdition();
}

void TRecuperateurConfiguration::NomFichier(String& AFichier) {
  const TypeVersion v = Type_Version::TronquerVersion(VersionCourante(), 2);
  String dossier;
  Repertoire(dossier);
  AFichier = IncludeTrailingPathDelimiter(dossier) +
             Format(u"%d-%2d%s", {static_cast<Integer>(v.Numeros[0]), static_cast<Integer>(v.Numeros[1]), String(u".mxcfg")});
}

bool TRecuperateurConfiguration::ChercherFichier(String& AFichier) {
  const TypeVersion courante = Type_Version::TronquerVersion(VersionCourante(), 2);
  String dossier;
  Repertoire(dossier);
  bool trouve = false;
  TypeVersion meilleure;
  for (const String& nom : TDirectory::GetFiles(dossier, u"*.mxcfg", true)) {
    const String base = ChangeFileExt(nom, u"");
    const std::size_t tiret = base.find(u'-');
    if (tiret == String::npos) continue;
    Integer majeure = 0;
    Integer mineure = 0;
    if (!PersistanceParametresApplicatif::Nombre(StringView(base).substr(0, tiret), majeure) ||
        !PersistanceParametresApplicatif::Nombre(StringView(base).substr(tiret + 1), mineure) || majeure < 0 ||
        majeure > 255 || mineure < 0 || mineure > 255)
      continue;
    const TypeVersion v = Type_Version::FabriqueVersion({static_cast<Byte>(majeure), static_cast<Byte>(mineure)}, u"");
    if (!Type_Version::VersionInferieure(v, courante)) continue;
    if (trouve && !Type_Version::VersionInferieure(meilleure, v)) continue;
    trouve = true;
    meilleure = v;
    AFichier = IncludeTrailingPathDelimiter(dossier) + nom;
  }
  return trouve;
}

void TRecuperateurConfiguration::Enregistrer(const TDocumentXml& ADocument) {
  String dossier;
  Repertoire(dossier);
  if (!DirectoryExists(dossier)) ForceDirectories(dossier);
  String fichier;
  NomFichier(fichier);
  ADocument.SauverFichier(fichier);
}

void TRecuperateurConfiguration::Charger(std::unique_ptr<TDocumentXml>& ADocument) {
  ADocument.reset();
  String fichier;
  if (!ChercherFichier(fichier)) return;
  try {
    ADocument = PersistanceParametresApplicatif::ChargerDocument(fichier);
  } catch (const std::exception&) {
    ADocument.reset();
  }
}

// ---- TPersistanceParametresApplicatif

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(String ANomFichier,
                                                                   IRecuperateurConfiguration* ARecuperateur)
    : TObjetInterfacable(true), FRecuperateur(ARecuperateur), FNomFichier(std::move(ANomFichier)) {
  if (FNomFichier.empty()) FNomFichier = ChangeFileExt(Systeme::FichierProgramme(), u".xcfg");
  Recharger();
}

void TPersistanceParametresApplicatif::NouveauDocument() {
  FDocument = std::make_unique<TDocumentXml>();
  FDocument->CreerRacine(u"ROOT");
  FDocumentAnterieur.reset();
  if (FRecuperateur) FRecuperateur->Charger(FDocumentAnterieur);
}

void TPersistanceParametresApplicatif::Recharger() {
  if (!FileExists(FNomFichier)) {
    NouveauDocument();
    return;
  }
  try {
    FDocument = PersistanceParametresApplicatif::ChargerDocument(FNomFichier);
  } catch (const std::exception&) {
    // A damaged settings file is dropped without telling the user.
    DeleteFile(FNomFichier);
    NouveauDocument();
  }
}

bool TPersistanceParametresApplicatif::Enregistrer() {
  bool ok = true;
  try {
    if (const auto info = InformationApplication::GetInformationApplication())
      FDocument->Racine().DefinirAttribut(u"VERSION", Type_Version::VersionEnTexte(info->GetVersion(), u".", 0));
    const String dossier = ExtractFileDir(FNomFichier);
    if (!dossier.empty() && !DirectoryExists(dossier)) ForceDirectories(dossier);
    FDocument->SauverFichier(FNomFichier);
  } catch (const std::exception&) {
    ok = false;
  }
  if (FRecuperateur) {
    try {
      FRecuperateur->Enregistrer(*FDocument);
    } catch (const std::exception&) {
      // The copy for later versions is a convenience: its failure changes nothing here.
    }
  }
  return ok;
}

void TPersistanceParametresApplicatif::GetRacine(TElementXml& ANoeud) {
  ANoeud = FDocument ? FDocument->Racine() : TElementXml();
}

bool TPersistanceParametresApplicatif::ChercherNoeud(const String& ABalise, TElementXml& ANoeud, Integer& AVersion,
                                                     bool& AVersionAnterieure) {
  for (const TDocumentXml* d : {FDocument.get(), FDocumentAnterieur.get()}) {
    if (!d || d->Racine().EstNul()) continue;
    const TElementXml e = d->Racine().Element(ABalise);
    if (e.EstNul()) continue;
    ANoeud = e;
    AVersion = PersistanceParametresApplicatif::VersionNoeud(e);
    AVersionAnterieure = d == FDocumentAnterieur.get();
    return true;
  }
  return false;
}

void TPersistanceParametresApplicatif::GetNoeud(const String& ABalise, Integer AVersion, TElementXml& ANoeud,
                                                bool ARemplacer) {
  TElementXml racine = FDocument->Racine();
  TElementXml e = racine.Element(ABalise);
  if (!e.EstNul() && ARemplacer) e.Supprimer();
  if (e.EstNul()) e = racine.AjouterElement(ABalise);
  if (AVersion != 0) e.DefinirAttribut(u"VERSION", IntToStr(AVersion));
  ANoeud = e;
}

}  // namespace ql
