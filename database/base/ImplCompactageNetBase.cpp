#include "database/base/ImplCompactageNetBase.h"

#include <cerrno>
#include <cstdint>
#include <memory>

#include "foundation/values/NetException.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

namespace ImplCompactageNetBase {
namespace {
namespace compactage {
using TVersionEstGeree = std::uint32_t (*)(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t);
using TConvertir = std::int32_t (*)(const void*, std::int64_t, void**, std::int32_t*);
using TLibererMemoire = void (*)(void*);

// Backup names tried before giving up: a folder holding that many copies of one base is not a
// normal state, and the walk must end.
constexpr Integer MaxCandidats = 10000;

char16_t Minuscule(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool EgalSansCasse(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Minuscule(a[i]) != Minuscule(b[i])) return false;
  return true;
}

[[noreturn]] void Abandonner(TypeCauseAbandonLecture ACause, const String& AMessage) {
  EExceptionAbandonLecture e(ACause, AMessage);
  e.SetTitre(String(RS_OuvertureImpossible));
  throw e;
}

// The content from before, in the first backup name that does not exist yet (created new, so
// that no existing file is ever overwritten) and put on disk.
bool FaireCopieSauvegarde(const String& ANomFichier, const std::vector<Byte>& AContenu) {
  for (Integer candidat = 0; candidat < MaxCandidats; ++candidat) {
    const String copie = NomCopieSauvegarde(ANomFichier, candidat);
    errno = 0;
    if (!CreerFichierNouveau(copie)) {
      if (errno == EEXIST) continue;
      return false;
    }
    try {
      TFileStream f(copie, fmOpenWrite | fmShareExclusive);
      if (!AContenu.empty()) f.WriteBuffer(AContenu.data(), static_cast<Int64>(AContenu.size()));
      if (f.Synchroniser()) return true;
    } catch (const std::exception&) {
    }
    DeleteFile(copie);  // a half-written copy is no backup
    return false;
  }
  return false;
}

// The base file replaced whole by the converted content (RemplacerFichier): on any failure the
// base stays as it was.
bool RemplacerBase(const String& ANomFichier, const void* AContenu, std::int32_t ATaille) {
  TOptionsRemplacement options;
  options.Fin = u".conv";
  return RemplacerFichier(ANomFichier, AContenu, ATaille, options) == TypeEchecRemplacement::erAucun;
}

// Converts the file through the chosen library; false on any failure, the base file then as it
// was. The converted memory goes back to the library, the progress display to its mode, always.
bool ConvertirFichier(const String& ANomFichier, TConvertir AConvertir, TLibererMemoire ALiberer,
                      IProgressionCompactage* AProgression) {
  bool resultat = false;
  void* converti = nullptr;
  std::vector<Byte> contenu;
  std::unique_ptr<TFileStream> fichier;
  Byte mode = 0;
  bool progression = false;
  try {
    fichier = std::make_unique<TFileStream>(ANomFichier, fmOpenReadWrite | fmShareExclusive);
    const Int64 taille = fichier->GetSize();
    contenu.resize(static_cast<std::size_t>(taille));
    if (taille > 0) fichier->ReadBuffer(contenu.data(), taille);
    if (AProgression) {
      mode = AProgression->GetModeAffichage();
      progression = true;
      AProgression->SetModeAffichage(2);
      AProgression->SetTexte(String(RS_CompactageEnCours));
      AProgression->Demarrer();
    }
    std::int32_t tailleConvertie = 0;
    const bool converti_ok = AConvertir(contenu.data(), taille, &converti, &tailleConvertie) != 0;
    // A size below zero, or content announced without memory, is a failed conversion.
    if (converti_ok && tailleConvertie >= 0 && (converti || tailleConvertie == 0) &&
        FaireCopieSauvegarde(ANomFichier, contenu))
      resultat = RemplacerBase(ANomFichier, converti, tailleConvertie);
  } catch (const std::exception&) {
    resultat = false;
  }
  ALiberer(converti);
  std::vector<Byte>().swap(contenu);
  fichier.reset();
  if (progression) {
    AProgression->Arreter();
    AProgression->SetModeAffichage(mode);
  }
  return resultat;
}
}  // namespace compactage
}  // namespace

String NomCopieSauvegarde(const String& ANomFichier, Integer ACandidat) {
  String nom = ExtractFileName(ANomFichier);
  const auto point = nom.rfind(u'.');
  if (point != String::npos) nom.resize(point);
  return ExtractFilePath(ANomFichier) + nom + u"_CMD" + (ACandidat > 0 ? IntToStr(ACandidat) : String()) + u".bak";
}

bool EstBibliothequeConversion(StringView ANom) {
  constexpr StringView debut = u"ConvBase", fin = u".dll";
  return ANom.size() >= debut.size() + fin.size() && compactage::EgalSansCasse(ANom.substr(0, debut.size()), debut) &&
         compactage::EgalSansCasse(ANom.substr(ANom.size() - fin.size()), fin);
}
}  // namespace ImplCompactageNetBase

TCompactageNetBase::TCompactageNetBase(TEnvironnementCompactage AEnvironnement)
    : TObjetInterfacable(true), FEnvironnement(std::move(AEnvironnement)) {}

TCompactageNetBase::~TCompactageNetBase() = default;

std::vector<String> TCompactageNetBase::ListeBibliotheques() const {
  const String dossier = IncludeTrailingPathDelimiter(FEnvironnement.RepertoireProgramme);
  std::vector<String> liste;
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(dossier, entrees);
  for (const TEntreeDossier& e : entrees)
    if (e.Genre == TypeEntreeDossier::tedFichier && ImplCompactageNetBase::EstBibliothequeConversion(e.Nom))
      liste.push_back(dossier + e.Nom);
  // A bare name is the program folder's; a path is taken as given (made absolute), never
  // searched for along the system's library path.
  const String& autre = FEnvironnement.DllConvBase;
  if (!autre.empty()) liste.push_back(autre.find(u'/') == String::npos ? dossier + autre : ExpandFileName(autre));
  return liste;
}

bool TCompactageNetBase::ConvertirBase(const String& ANomFichier, bool ADrapeau, const TypeVersion& AVersion,
                                       IProgressionCompactage* AProgression) {
  using namespace ImplCompactageNetBase::compactage;
  const TypeVersion v = Type_Version::TronquerVersion(AVersion, 4);
  for (const String& chemin : ListeBibliotheques()) {
    Systeme::TBibliothequeDynamique bibliotheque(chemin);
    const auto versionEstGeree = reinterpret_cast<TVersionEstGeree>(bibliotheque.Fonction("VersionEstGeree"));
    if (!versionEstGeree) continue;
    if ((versionEstGeree(ADrapeau ? 1 : 0, v.Numeros[0], v.Numeros[1], v.Numeros[2], v.Numeros[3]) & 0xFF) == 0)
      continue;
    const auto convertir = reinterpret_cast<TConvertir>(bibliotheque.Fonction("Convertir"));
    const auto liberer = reinterpret_cast<TLibererMemoire>(bibliotheque.Fonction("LibererMemoire"));
    // A library that says it handles the version but lacks an export fails like a failed conversion.
    if (!convertir || !liberer || !ConvertirFichier(ANomFichier, convertir, liberer, AProgression))
      Abandonner(TypeCauseAbandonLecture::ErreurInconnue, String(ImplCompactageNetBase::RS_InstallationNePermetPas));
    return true;
  }
  const auto libelle = [this](const TypeVersion& version, Integer niveau) {
    return FEnvironnement.LibelleProduit ? FEnvironnement.LibelleProduit(version, niveau) : String();
  };
  Abandonner(TypeCauseAbandonLecture::CommandeSurConversion,
             Format(NetException::RS_LectureImpossibleCommandeSurConversion,
                    {libelle(AVersion, 1), libelle(FEnvironnement.VersionCourante, 4)}));
}

}  // namespace ql
