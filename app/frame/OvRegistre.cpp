#include "app/frame/OvRegistre.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql::OvRegistre {

namespace {

struct TFichiersRuches {
  String Utilisateur;
  String Machine;
};

TFichiersRuches& FichiersDefinis() {
  static TFichiersRuches f;
  return f;
}

QString EnQt(StringView s) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(s.data()), static_cast<qsizetype>(s.size()));
}
String DepuisQt(const QString& s) {
  return String(reinterpret_cast<const Char*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

// The key path as the store's groups: "\" and "/" both separate keys; empty keys are dropped.
QString Groupe(StringView AChemin) {
  QString g = EnQt(AChemin);
  g.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return g.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A value or sub-key name the store can hold as one name.
bool NomValide(StringView ANom) {
  return !ANom.empty() && ANom.find_first_of(u"\\/") == StringView::npos;
}

std::unique_ptr<QSettings> Ouvrir(TypeRuche ARuche) {
  auto s = std::make_unique<QSettings>(QString::fromStdString(CheminSysteme(FichierRuche(ARuche))),
                                       QSettings::IniFormat);
  s->setAtomicSyncRequired(true);
  return s;
}

bool GroupeExiste(QSettings& s, const QString& AGroupe) {
  if (AGroupe.isEmpty()) return true;
  s.beginGroup(AGroupe);
  const bool existe = !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
  s.endGroup();
  return existe;
}

// Writes the changes through to the file: answers 0 or EIO.
int Synchroniser(QSettings& s, TypeRuche ARuche) {
  ForceDirectories(ExtractFileDir(FichierRuche(ARuche)));
  s.sync();
  return s.status() == QSettings::NoError ? 0 : EIO;
}

String DossierConfiguration() {
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') return Utf8ToString(x);
  if (const char* h = std::getenv("HOME"); h && *h == '/') return Utf8ToString(h) + u"/.config";
  return GetTempDirectory() + u".config";
}

}  // namespace

void DefinirFichiers(const String& AUtilisateur, const String& AMachine) {
  FichiersDefinis() = {AUtilisateur, AMachine};
}

String FichierRuche(TypeRuche ARuche) {
  const TFichiersRuches& f = FichiersDefinis();
  if (ARuche == TypeRuche::Utilisateur)
    return f.Utilisateur.empty() ? DossierConfiguration() + u"/Orvalis/Registre.ini" : f.Utilisateur;
  return f.Machine.empty() ? String(u"/etc/xdg/Orvalis/Registre.ini") : f.Machine;
}

int ClefExiste(TypeRuche ARuche, StringView AChemin) {
  const auto s = Ouvrir(ARuche);
  return GroupeExiste(*s, Groupe(AChemin)) ? 0 : ENOENT;
}

int LireTexte(TypeRuche ARuche, StringView AChemin, StringView ANom, String& AValeur) {
  if (!NomValide(ANom)) return EINVAL;
  const auto s = Ouvrir(ARuche);
  const QString cle = Groupe(AChemin) + QLatin1Char('/') + EnQt(ANom);
  if (!s->contains(cle)) return ENOENT;
  const QVariant v = s->value(cle);
  // A list read as one string gives its first string, as a multi-string value would.
  AValeur = v.typeId() == QMetaType::QStringList ? (v.toStringList().isEmpty() ? String() : DepuisQt(v.toStringList().front()))
                                                 : DepuisQt(v.toString());
  return 0;
}

int LireListe(TypeRuche ARuche, StringView AChemin, StringView ANom, std::vector<String>& AListe) {
  if (!NomValide(ANom)) return EINVAL;
  const auto s = Ouvrir(ARuche);
  const QString cle = Groupe(AChemin) + QLatin1Char('/') + EnQt(ANom);
  if (!s->contains(cle)) return ENOENT;
  AListe.clear();
  for (const QString& e : s->value(cle).toStringList()) AListe.push_back(DepuisQt(e));
  return 0;
}

int EcrireTexte(TypeRuche ARuche, StringView AChemin, StringView ANom, StringView AValeur) {
  if (ARuche == TypeRuche::Machine) return EACCES;
  if (!NomValide(ANom)) return EINVAL;
  const auto s = Ouvrir(ARuche);
  s->setValue(Groupe(AChemin) + QLatin1Char('/') + EnQt(ANom), EnQt(AValeur));
  return Synchroniser(*s, ARuche);
}

int EcrireListe(TypeRuche ARuche, StringView AChemin, StringView ANom,
                const std::vector<String>& AListe) {
  if (ARuche == TypeRuche::Machine) return EACCES;
  if (!NomValide(ANom)) return EINVAL;
  QStringList l;
  for (const String& e : AListe) l.push_back(EnQt(e));
  const auto s = Ouvrir(ARuche);
  s->setValue(Groupe(AChemin) + QLatin1Char('/') + EnQt(ANom), l);
  return Synchroniser(*s, ARuche);
}

int DetruireClef(TypeRuche ARuche, StringView AChemin, StringView ASousClef) {
  if (ARuche == TypeRuche::Machine) return EACCES;
  const auto s = Ouvrir(ARuche);
  const QString g = Groupe(AChemin);
  if (!GroupeExiste(*s, g)) return ENOENT;
  if (!NomValide(ASousClef)) return 0;
  s->remove(g.isEmpty() ? EnQt(ASousClef) : g + QLatin1Char('/') + EnQt(ASousClef));
  return Synchroniser(*s, ARuche);
}

// ---- TRegistre

namespace {
String MessageOuverture(StringView APath, int ACode) {
  return Format(u"Échec à l'ouverture de la clé de registre \"%s\". Erreur #%d", {String(APath), ACode});
}
String MessageEcriture(StringView APath, StringView ANom) {
  return Format(u"RegSetValueEx failed for path \"%s\" key \"%s\"", {String(APath), String(ANom)});
}
}  // namespace

void TRegistre::Effacer() {
  FWasError = false;
  FErrorMessage.clear();
}

void TRegistre::Erreur(const String& AMessage) {
  FWasError = true;
  FErrorMessage = AMessage;
}

bool TRegistre::LireStr(TypeRuche ARuche, StringView APath, StringView ANom, String& AResultat) {
  if (const int code = ClefExiste(ARuche, APath)) {
    Erreur(MessageOuverture(APath, code));
    return false;
  }
  String valeur;
  int code = LireTexte(ARuche, APath, ANom, valeur);
  if (code == 0 && valeur.size() > LongueurMaxValeur) code = EOVERFLOW;
  if (code) {
    Erreur(Format(u"Impossible de lire la valeur chaîne de la clé \"%s\\\\%s\". Erreur #%d",
                  {String(APath), String(ANom), code}));
    return false;
  }
  // The text up to the first null character, as a system string.
  AResultat = valeur.substr(0, valeur.find(Char(0)));
  return true;
}

bool TRegistre::LireInt(TypeRuche ARuche, StringView ANom, Integer& AResultat) {
  if (const int code = ClefExiste(ARuche, Path)) {
    Erreur(MessageOuverture(Path, code));
    return false;
  }
  String texte;
  Integer valeur = 0;
  if (LireTexte(ARuche, Path, ANom, texte) != 0 || !TryStrToInt(texte, valeur)) {
    Erreur(Format(u"Key \"%s\" not found in path \"%s\"", {String(ANom), Path}));
    return false;
  }
  AResultat = valeur;
  return true;
}

bool TRegistre::LireMulti(TypeRuche ARuche, StringView ANom, std::vector<String>& AListe) {
  if (const int code = ClefExiste(ARuche, Path)) {
    Erreur(MessageOuverture(Path, code));
    return false;
  }
  std::vector<String> lus;
  if (const int code = LireListe(ARuche, Path, ANom, lus)) {
    String systeme = Systeme::MessageErreur(code);
    if (systeme.size() > 256) systeme.resize(256);
    Erreur(Format(u"Erreur en lisant la valeur (multi-chaînes) de la clé \"%s/%s\". Erreur #%d : %s",
                  {Path, String(ANom), code, systeme}));
    return false;
  }
  AListe.clear();
  for (String& e : lus)
    if (!e.empty()) AListe.push_back(std::move(e));
  return true;
}

bool TRegistre::EcrireStr(TypeRuche ARuche, StringView APath, StringView ANom, StringView AValeur) {
  if (ARuche == TypeRuche::Machine) {
    Erreur(Format(u"Échec de création de la clé de registre \"%s\". Erreur #%d", {String(APath), EACCES}));
    return false;
  }
  if (AValeur.size() > LongueurMaxValeur + 1 || EcrireTexte(ARuche, APath, ANom, AValeur) != 0) {
    Erreur(MessageEcriture(APath, ANom));
    return false;
  }
  return true;
}

bool TRegistre::EcrireMulti(TypeRuche ARuche, StringView ANom, const std::vector<String>& AListe) {
  if (ARuche == TypeRuche::Machine) {
    Erreur(Format(u"Échec de création de la clé de registre \"%s\". Erreur #%d", {Path, EACCES}));
    return false;
  }
  if (EcrireListe(ARuche, Path, ANom, AListe) != 0) {
    Erreur(MessageEcriture(Path, ANom));
    return false;
  }
  return true;
}

bool TRegistre::Detruire(TypeRuche ARuche, StringView APath, StringView ASousClef) {
  if (const int code = ClefExiste(ARuche, APath)) {
    Erreur(MessageOuverture(APath, code));
    return false;
  }
  if (ARuche == TypeRuche::Machine) {
    Erreur(MessageOuverture(APath, EACCES));
    return false;
  }
  // A failure of the deletion itself is not reported.
  DetruireClef(ARuche, APath, ASousClef);
  return true;
}

void TRegistre::LireMachineClef(StringView APath, StringView ANom, String& AResultat, TypeRegistreAlternatif) {
  Effacer();
  if (!LireStr(TypeRuche::Machine, APath, ANom, AResultat)) AResultat.clear();
}
void TRegistre::LireUserClef(StringView APath, StringView ANom, String& AResultat, TypeRegistreAlternatif) {
  Effacer();
  if (!LireStr(TypeRuche::Utilisateur, APath, ANom, AResultat)) AResultat.clear();
}
void TRegistre::LireMachineClefStr(StringView ANom, StringView ADefaut, String& AResultat, TypeRegistreAlternatif) {
  Effacer();
  if (!LireStr(TypeRuche::Machine, Path, ANom, AResultat)) AResultat = String(ADefaut);
}
void TRegistre::LireUserClefStr(StringView ANom, StringView ADefaut, String& AResultat, TypeRegistreAlternatif) {
  Effacer();
  if (!LireStr(TypeRuche::Utilisateur, Path, ANom, AResultat)) AResultat = String(ADefaut);
}
Integer TRegistre::LireMachineClefInt(StringView ANom, Integer ADefaut, TypeRegistreAlternatif) {
  Effacer();
  Integer v = ADefaut;
  LireInt(TypeRuche::Machine, ANom, v);
  return v;
}
Integer TRegistre::LireUserClefInt(StringView ANom, Integer ADefaut, TypeRegistreAlternatif) {
  Effacer();
  Integer v = ADefaut;
  LireInt(TypeRuche::Utilisateur, ANom, v);
  return v;
}
std::vector<String>& TRegistre::LireMachineClefMultiStr(StringView ANom, std::vector<String>& AListe,
                                                        TypeRegistreAlternatif) {
  Effacer();
  LireMulti(TypeRuche::Machine, ANom, AListe);
  return AListe;
}
std::vector<String>& TRegistre::LireUserClefMultiStr(StringView ANom, std::vector<String>& AListe,
                                                     TypeRegistreAlternatif) {
  Effacer();
  LireMulti(TypeRuche::Utilisateur, ANom, AListe);
  return AListe;
}

void TRegistre::EcrireMachineClef(StringView APath, StringView ANom, TypeRegistreAlternatif, StringView AValeur) {
  Effacer();
  EcrireStr(TypeRuche::Machine, APath, ANom, AValeur);
}
void TRegistre::EcrireUserClef(StringView APath, StringView ANom, TypeRegistreAlternatif, StringView AValeur) {
  Effacer();
  EcrireStr(TypeRuche::Utilisateur, APath, ANom, AValeur);
}
void TRegistre::EcrireMachineClefStr(StringView ANom, StringView AValeur, TypeRegistreAlternatif) {
  Effacer();
  EcrireStr(TypeRuche::Machine, Path, ANom, AValeur);
}
void TRegistre::EcrireUserClefStr(StringView ANom, StringView AValeur, TypeRegistreAlternatif) {
  Effacer();
  EcrireStr(TypeRuche::Utilisateur, Path, ANom, AValeur);
}
void TRegistre::EcrireMachineClefInt(StringView ANom, Integer AValeur, TypeRegistreAlternatif) {
  Effacer();
  EcrireStr(TypeRuche::Machine, Path, ANom, IntToStr(AValeur));
}
void TRegistre::EcrireUserClefInt(StringView ANom, Integer AValeur, TypeRegistreAlternatif) {
  Effacer();
  EcrireStr(TypeRuche::Utilisateur, Path, ANom, IntToStr(AValeur));
}
void TRegistre::EcrireMachineClefMultiStr(StringView ANom, const std::vector<String>& AListe, TypeRegistreAlternatif) {
  Effacer();
  EcrireMulti(TypeRuche::Machine, ANom, AListe);
}
void TRegistre::EcrireUserClefMultiStr(StringView ANom, const std::vector<String>& AListe, TypeRegistreAlternatif) {
  Effacer();
  EcrireMulti(TypeRuche::Utilisateur, ANom, AListe);
}

void TRegistre::DetruireMachineClef(StringView ASousClef, TypeRegistreAlternatif) {
  Effacer();
  Detruire(TypeRuche::Machine, Path, ASousClef);
}
void TRegistre::DetruireUserClef(StringView ASousClef, TypeRegistreAlternatif) {
  Effacer();
  Detruire(TypeRuche::Utilisateur, Path, ASousClef);
}
void TRegistre::DetruireMachineClef(StringView APath, StringView ASousClef, TypeRegistreAlternatif) {
  Effacer();
  Detruire(TypeRuche::Machine, APath, ASousClef);
}
void TRegistre::DetruireUserClef(StringView APath, StringView ASousClef, TypeRegistreAlternatif) {
  Effacer();
  Detruire(TypeRuche::Utilisateur, APath, ASousClef);
}

namespace {
// The two scopes in reading order: the second one's value, when present, replaces the first's.
std::pair<TypeRuche, TypeRuche> Ordre(TypeOrdreLectureClefs AOrdre) {
  return AOrdre == TypeOrdreLectureClefs::OLC_MachineUser
             ? std::pair{TypeRuche::Machine, TypeRuche::Utilisateur}
             : std::pair{TypeRuche::Utilisateur, TypeRuche::Machine};
}
}  // namespace

// The combined reads fail only when neither scope holds the value.
void TRegistre::LireClefsStr(StringView ANom, StringView ADefaut, String& AResultat, bool,
                             TypeOrdreLectureClefs AOrdre) {
  Effacer();
  const auto [premiere, seconde] = Ordre(AOrdre);
  AResultat = String(ADefaut);
  const bool lu1 = LireStr(premiere, Path, ANom, AResultat);
  if (!lu1) AResultat = String(ADefaut);
  String v;
  if (LireStr(seconde, Path, ANom, v)) AResultat = v;
  else if (lu1) Effacer();
}

Integer TRegistre::LireClefsInt(StringView ANom, Integer ADefaut, bool, TypeOrdreLectureClefs AOrdre) {
  Effacer();
  const auto [premiere, seconde] = Ordre(AOrdre);
  Integer resultat = ADefaut;
  const bool lu1 = LireInt(premiere, ANom, resultat);
  Integer v = 0;
  if (LireInt(seconde, ANom, v)) resultat = v;
  else if (lu1) Effacer();
  return resultat;
}

void TRegistre::LireClefsMultiStr(StringView ANom, std::vector<String>& AListe, bool,
                                  TypeOrdreLectureClefs AOrdre) {
  Effacer();
  const auto [premiere, seconde] = Ordre(AOrdre);
  const bool lu1 = LireMulti(premiere, ANom, AListe);
  std::vector<String> v;
  if (LireMulti(seconde, ANom, v)) AListe = std::move(v);
  else if (lu1) Effacer();
}

// Written to the user's scope, then to the machine's (read only here: its failure is what the
// error flag reports).
void TRegistre::EcrireClefsStr(StringView ANom, StringView AValeur, TypeRegistreAlternatif) {
  Effacer();
  if (EcrireStr(TypeRuche::Utilisateur, Path, ANom, AValeur)) EcrireStr(TypeRuche::Machine, Path, ANom, AValeur);
}
void TRegistre::EcrireClefsInt(StringView ANom, Integer AValeur, TypeRegistreAlternatif) {
  EcrireClefsStr(ANom, IntToStr(AValeur));
}
void TRegistre::EcrireClefsMultiStr(StringView ANom, const std::vector<String>& AListe, TypeRegistreAlternatif) {
  Effacer();
  if (EcrireMulti(TypeRuche::Utilisateur, ANom, AListe)) EcrireMulti(TypeRuche::Machine, ANom, AListe);
}
void TRegistre::DetruireClefs(StringView ASousClef, TypeRegistreAlternatif) {
  Effacer();
  if (Detruire(TypeRuche::Utilisateur, Path, ASousClef)) Detruire(TypeRuche::Machine, Path, ASousClef);
}

}  // namespace ql::OvRegistre
