#include "engine/base/CompresseurAbZipper.h"

#include <algorithm>
#include <memory>

#include "engine/journal/OvPath.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Systeme.h"
#include "platform/zip/Zipper.h"

namespace ql {

namespace {

// The entries of a folder whose names match the filter, in name order.
std::vector<TEntreeDossier> EntreesCorrespondantes(const String& dossier, const String& filtre) {
  std::vector<TEntreeDossier> r;
  Systeme::ListerDossier(dossier, r);
  std::erase_if(r, [&](const TEntreeDossier& e) { return !TPath::Correspondent(filtre, e.Nom); });
  return r;
}

bool Exclu(const String& nom, const std::vector<String>& exclus) {
  const String cle = AnsiUpperCase(nom);
  return std::any_of(exclus.begin(), exclus.end(),
                     [&](const String& x) { return AnsiUpperCase(x) == cle; });
}

Integer CompterFichiers(const String& dossier, const String& filtre,
                        const std::vector<String>& exclus) {
  Integer n = 0;
  for (const TEntreeDossier& e : EntreesCorrespondantes(dossier, filtre)) {
    if (e.Genre == TypeEntreeDossier::tedFichier)
      ++n;
    else if (e.Genre == TypeEntreeDossier::tedDossier && !Exclu(e.Nom, exclus))
      n += CompterFichiers(IncludeTrailingPathDelimiter(dossier) + e.Nom, filtre, exclus);
  }
  return n;
}

}  // namespace

TCompresseurAbZipper::TCompresseurAbZipper(const String& ANomFichierZip, TZipper* AZipper)
    : TCompresseurZip(ANomFichierZip), FZipper(AZipper) {}

TCompresseurAbZipper::TCompresseurAbZipper(TZipper* AZipper)
    : TCompresseurZip(String()), FZipper(AZipper) {}

void TCompresseurAbZipper::SetNomFichierZip(const String& ANomFichierZip) {
  if (UpperCase(ExtractFileExt(ANomFichierZip)) == u".ZIP")
    FZipper->SetFileName(ANomFichierZip);
  else
    FZipper->SetFileName(ANomFichierZip + u".zip");
}

String TCompresseurAbZipper::NomDansArchive(const String& ANomFichier,
                                            bool AAvecBaseDirectory) const {
  // Only a name that lies under the base directory is cut.
  if (AAvecBaseDirectory && !FBaseDirectory.empty() &&
      StringView(ANomFichier).starts_with(FBaseDirectory))
    return ANomFichier.substr(FBaseDirectory.size());
  return ANomFichier;
}

void TCompresseurAbZipper::AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory) {
  AjouterFichier(ANomFichier, AAvecBaseDirectory, String());
}

bool TCompresseurAbZipper::AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory,
                                          const String& ANomFichierDisque) {
  const String disque = ANomFichierDisque.empty() ? ANomFichier : ANomFichierDisque;
  if (!FileExists(disque)) return false;
  FZipper->AjouterFichier(disque, NomDansArchive(ANomFichier, AAvecBaseDirectory));
  return true;
}

Integer TCompresseurAbZipper::AjouterFichiersAvecFiltre(const String& ARepertoire,
                                                         const String& AFiltre,
                                                         bool AAvecBaseDirectory,
                                                         const std::vector<String>& ANomsExclus) {
  String dossier = ARepertoire;
  if (FBaseDirectory.empty() || Pos(FBaseDirectory, dossier) == 0)
    dossier = TPath::Make(FBaseDirectory, dossier);
  // The maximum covers the whole walk, so the value never passes it.
  if (FProgression) FProgression->SetValeurMax(CompterFichiers(dossier, AFiltre, ANomsExclus));
  return AjouterDossier(dossier, AFiltre, AAvecBaseDirectory, ANomsExclus);
}

Integer TCompresseurAbZipper::AjouterDossier(const String& ADossier, const String& AFiltre,
                                              bool AAvecBaseDirectory,
                                              const std::vector<String>& ANomsExclus) {
  Integer n = 0;
  for (const TEntreeDossier& e : EntreesCorrespondantes(ADossier, AFiltre)) {
    const String chemin = IncludeTrailingPathDelimiter(ADossier) + e.Nom;
    if (e.Genre == TypeEntreeDossier::tedDossier) {
      if (!Exclu(e.Nom, ANomsExclus))
        n += AjouterDossier(chemin, AFiltre, AAvecBaseDirectory, ANomsExclus);
    } else if (e.Genre == TypeEntreeDossier::tedFichier && AjouterFichier(chemin, AAvecBaseDirectory, String())) {
      ++n;
      ++FNombreFichiersArchives;
      if (FProgression) FProgression->Avancer(1);
    }
  }
  return n;
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream,
                                                      bool AAvecBaseDirectory) {
  if (!AStream) return false;
  const bool fluxFichier = EstDeClasse<TFileStream>(AStream);
  if (fluxFichier && !FileExists(ANomFichier)) return false;
  // The whole stream, read in pieces: its announced size is not trusted for the allocation.
  std::vector<Byte> octets;
  AStream->SetPosition(0);
  Byte tampon[64 * 1024];
  for (;;) {
    const Int64 lus = AStream->Read(tampon, sizeof tampon);
    if (lus <= 0) break;
    octets.insert(octets.end(), tampon, tampon + lus);
  }
  Int64 date = -1;
  if (fluxFichier) {
    TInfosFichier infos;
    if (Systeme::InfosFichier(ANomFichier, infos) == 0) date = infos.ModificationSecondes;
  }
  FZipper->AjouterOctets(std::move(octets), NomDansArchive(ANomFichier, AAvecBaseDirectory), date);
  return true;
}

void TCompresseurAbZipper::SetProgression(IProgression* AProgression) {
  FProgression = AProgression;
  if (!FProgression) return;
  FProgression->SetValeurMin(0);
  FProgression->SetValeur(0);
  FProgression->SetOptions(TOvPatienceOptions{TOvPatienceOption::OvPOChiffreProgression});
}

}  // namespace ql
