#include "app/frame/ObjRegistre.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <memory>

#include "app/frame/OvRegistre.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Controles.h"

namespace ql::ObjRegistre {

using OvRegistre::TypeRuche;

// ---- TRegistre

void TRegistre::Lire(bool AMachine, StringView APath, StringView ANom, String& AResultat) {
  fWasError = false;
  fErrorMessage.clear();
  AResultat.clear();
  const TypeRuche ruche = AMachine ? TypeRuche::Machine : TypeRuche::Utilisateur;
  if (APath.size() > LongueurMaxValeur + 1 || ANom.size() > LongueurMaxValeur + 1 ||
      OvRegistre::ClefExiste(ruche, APath) != 0) {
    fWasError = true;
    fErrorMessage = Format(u"OpenKey failed for path \"%s\"", {String(APath)});
    return;
  }
  String valeur;
  if (OvRegistre::LireTexte(ruche, APath, ANom, valeur) != 0 || valeur.size() > LongueurMaxValeur) {
    fWasError = true;
    fErrorMessage = Format(u"Key \"%s\" not found in path \"%s\"", {String(ANom), String(APath)});
    return;
  }
  AResultat = valeur.substr(0, valeur.find(Char(0)));
}

void TRegistre::Ecrire(bool AMachine, StringView APath, StringView ANom, StringView AValeur) {
  fWasError = false;
  fErrorMessage.clear();
  if (AMachine || APath.size() > LongueurMaxValeur + 1 || ANom.size() > LongueurMaxValeur + 1) {
    fWasError = true;
    fErrorMessage = Format(u"CreateKey failed for path \"%s\"", {String(APath)});
    return;
  }
  if (AValeur.size() > LongueurMaxValeur + 1 ||
      OvRegistre::EcrireTexte(TypeRuche::Utilisateur, APath, ANom, AValeur) != 0) {
    fWasError = true;
    fErrorMessage = Format(u"RegSetValueEx failed for path \"%s\" key \"%s\"", {String(APath), String(ANom)});
  }
}

void TRegistre::EcrireClef(StringView APath, StringView ANom, StringView AValeur) { Ecrire(true, APath, ANom, AValeur); }
void TRegistre::EcrireUserClef(StringView APath, StringView ANom, StringView AValeur) { Ecrire(false, APath, ANom, AValeur); }
void TRegistre::LireClef(StringView APath, StringView ANom, String& AResultat) { Lire(true, APath, ANom, AResultat); }
void TRegistre::LireUserClef(StringView APath, StringView ANom, String& AResultat) { Lire(false, APath, ANom, AResultat); }

// ---- Session state

namespace {

struct TSession {
  std::unique_ptr<TRegistre> Registre;
  String Racine;
  Integer NombreBases = 0;
  std::function<String()> LecteurRepertoire;
  std::function<TEcrans()> LecteurEcrans;
};

TSession& Session() {
  static TSession s;
  return s;
}

constexpr Integer NombreMaxBasesMemorisees = 20;

String ClefSession() { return Session().Racine + u"Session"; }
String ClefFenetrePrincipale() { return Session().Racine + u"Main Window"; }

// A value of the main window's key, or false when it cannot be read.
bool LireFenetre(StringView ANom, String& AValeur) {
  TRegistre* r = Session().Registre.get();
  if (!r) return false;
  r->LireUserClef(ClefFenetrePrincipale(), ANom, AValeur);
  return !r->WasError();
}

void EcrireFenetre(StringView ANom, StringView AValeur) {
  if (TRegistre* r = Session().Registre.get()) r->EcrireUserClef(ClefFenetrePrincipale(), ANom, AValeur);
}

String AvecPoint(StringView AExtension) {
  return !AExtension.empty() && AExtension[0] == u'.' ? String(AExtension) : u"." + String(AExtension);
}

}  // namespace

void InitialiserRegistre(const TypeVersion& AVersion, Integer ANombre) {
  TSession& s = Session();
  s.Registre = std::make_unique<TRegistre>();
  const auto numero = [&](std::size_t i) {
    return IntToStr(i < AVersion.Numeros.size() ? static_cast<Integer>(AVersion.Numeros[i]) : 0);
  };
  s.Racine = u"Software\\Orvalis\\" + AVersion.NomApplication + u"\\" + numero(0) + u"." + numero(1) + u"\\";
  LireNombreBasesMemorisees(ANombre);
}

void LibererRegistre() {
  Session().Registre.reset();
  Session().Racine.clear();
}

void Finaliser() { LibererRegistre(); }

TRegistre* RegistreSession() { return Session().Registre.get(); }
const String& RacineSession() { return Session().Racine; }

void EcrireValeurSession(StringView ANom, StringView AValeur) {
  if (TRegistre* r = Session().Registre.get()) r->EcrireUserClef(ClefSession(), ANom, AValeur);
}

String LireValeurSession(StringView ANom) {
  String v;
  if (TRegistre* r = Session().Registre.get()) r->LireUserClef(ClefSession(), ANom, v);
  return v;
}

Integer NombreBasesMemorisees() { return Session().NombreBases; }

void LireNombreBasesMemorisees(Integer ANombre) {
  const String v = LireValeurSession(u"NombreBasesMemorisees");
  Integer n = 0;
  // A stored text that is no whole number is replaced by the default like a missing one.
  if (!v.empty() && TryStrToInt(v, n)) {
    Session().NombreBases = n;
    return;
  }
  Session().NombreBases = ANombre / 2;
  SauverNombreBasesMemorisees();
}

void SauverNombreBasesMemorisees() {
  EcrireValeurSession(u"NombreBasesMemorisees", IntToStr(Session().NombreBases));
}

String LireBaseMemorisee(Integer N) { return LireValeurSession(u"Base " + IntToStr(N)); }

void AjouterBaseMemorisee(StringView AFichier) {
  TRegistre* r = Session().Registre.get();
  if (!r) return;
  String precedente;
  for (Integer n = 1; n <= NombreMaxBasesMemorisees; ++n) {
    String lue;
    r->LireUserClef(ClefSession(), u"Base " + IntToStr(n), lue);
    const bool arret = r->WasError() || lue.empty() || SameText(lue, AFichier);
    if (n > 1) EcrireValeurSession(u"Base " + IntToStr(n), precedente);
    if (arret) break;
    precedente = lue;
  }
  EcrireValeurSession(u"Base 1", AFichier);
}

void DefinirRepertoireExecutable(std::function<String()> ALecteur) {
  Session().LecteurRepertoire = std::move(ALecteur);
}

String RepertoireExecutable() {
  if (Session().LecteurRepertoire) return Session().LecteurRepertoire();
  return ExtractFilePath(Systeme::FichierProgramme());
}

void FichierBaseParDefaut(StringView AExtension, StringView ALocalisation, bool AVideSiDefaut,
                          String& AResultat) {
  const String extension = AvecPoint(AExtension);
  bool defaut = false;
  AResultat = LireBaseMemorisee(1);
  if (AResultat.empty()) {
    AResultat = RepertoireExecutable() + String(ALocalisation) + u"*" + extension;
    defaut = true;
  } else if (!SameText(ExtractFileExt(AResultat), extension) && !FileExists(AResultat)) {
    AResultat = ExtractFilePath(AResultat) + u"*" + extension;
    defaut = true;
  }
  if (!DirectoryExists(ExtractFileDir(AResultat))) {
    AResultat = u"*" + extension;
    defaut = true;
  }
  if (AVideSiDefaut && defaut) AResultat.clear();
}

void FichierBaseProfesseurSurDisquette(StringView AExtension, StringView ALocalisation,
                                       String& AResultat) {
  const String extension = AvecPoint(AExtension);
  const auto parDefaut = [&] {
    const String dossier = RepertoireExecutable() + String(ALocalisation);
    AResultat = dossier + u"*" + extension;
    if (!DirectoryExists(dossier)) ForceDirectories(dossier);
  };
  AResultat = LireValeurSession(u"BaseProfesseurSurDisquette");
  if (AResultat.empty()) {
    parDefaut();
    return;
  }
  if (!SameText(ExtractFileExt(AResultat), extension) && !FileExists(AResultat))
    AResultat = ExtractFilePath(AResultat) + u"*" + extension;
  if (!DirectoryExists(ExtractFileDir(AResultat))) parDefaut();
}

// ---- Placements

String TextePlacement(const TPlacementFiche& P) {
  return Format(u"%d;%d;%d;%d;%d", {P.Maximise ? 1 : 0, P.Normal.Top, P.Normal.Left, P.Normal.Bottom, P.Normal.Right});
}

bool LirePlacement(StringView ATexte, TPlacementFiche& APlacement) {
  Integer v[5] = {};
  std::size_t debut = 0;
  for (int i = 0; i < 5; ++i) {
    const std::size_t fin = ATexte.find(u';', debut);
    if ((i < 4) != (fin != StringView::npos)) return false;
    const StringView champ = ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut);
    if (!TryStrToInt(champ, v[i])) return false;
    debut = fin + 1;
  }
  APlacement.Maximise = v[0] == 1;
  APlacement.Normal = Rect(v[2], v[1], v[4], v[3]);
  return true;
}

bool PlacementApplicable(const TPlacementFiche& P, const TRect& B) {
  const TRect& r = P.Normal;
  return P.Maximise || (r.Left >= B.Left && r.Top >= B.Top && r.Right <= B.Right && r.Bottom <= B.Bottom);
}

TRect PositionSelonMode(TPosition AMode, const TRect& AFiche, const TRect& ABureau, const TRect& AEcran,
                        const TRect* AReference) {
  const Integer w = AFiche.Width();
  const Integer h = AFiche.Height();
  const auto centre = [&](const TRect& r) {
    return Bounds(std::max(ABureau.Left, r.Left + (r.Width() - w) / 2),
                  std::max(ABureau.Top, r.Top + (r.Height() - h) / 2), w, h);
  };
  switch (AMode) {
    case TPosition::poDesigned: return AFiche;
    case TPosition::poScreenCenter: return centre(AEcran);
    case TPosition::poDesktopCenter: return Bounds((ABureau.Width() - w) / 2, (ABureau.Height() - h) / 2, w, h);
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter: return centre(AReference ? *AReference : AEcran);
    default: return Bounds(0, 0, w, h);
  }
}

void DefinirEcrans(std::function<TEcrans()> ALecteur) { Session().LecteurEcrans = std::move(ALecteur); }

TEcrans Ecrans() {
  if (Session().LecteurEcrans) return Session().LecteurEcrans();
  const QScreen* e = QGuiApplication::primaryScreen();
  if (!e) return {Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 768)};
  const auto rect = [](const QRect& q) { return Bounds(q.x(), q.y(), q.width(), q.height()); };
  return {rect(e->virtualGeometry()), rect(e->geometry())};
}

namespace {
String ClefFenetres(const std::vector<String>& AClefs) {
  String clef = Session().Racine + u"Windows";
  for (const String& c : AClefs) clef += u"\\" + c;
  return clef;
}

TRect BornesNormales(TFiche* AFiche) {
  if (AFiche->Maximise() && AFiche->Widget()) {
    const QRect q = AFiche->Widget()->normalGeometry();
    if (q.isValid()) return Bounds(q.x(), q.y(), q.width(), q.height());
  }
  return AFiche->BoundsRect();
}
}  // namespace

void SauverFenetrePrincipale(TFiche* AFiche) {
  if (!AFiche || !Session().Registre) return;
  const bool maximise = AFiche->Maximise();
  EcrireFenetre(u"FullSize", maximise ? u"1" : u"0");
  if (maximise) return;
  const TRect r = AFiche->BoundsRect();
  EcrireFenetre(u"Top", IntToStr(r.Top));
  EcrireFenetre(u"Left", IntToStr(r.Left));
  EcrireFenetre(u"Height", IntToStr(r.Height()));
  EcrireFenetre(u"Width", IntToStr(r.Width()));
}

void RestaurerFenetrePrincipale(TFiche* AFiche) {
  if (!AFiche) return;
  const TRect r = AFiche->BoundsRect();
  Integer v[4] = {r.Left, r.Top, r.Width(), r.Height()};
  const Char* const noms[4] = {u"Left", u"Top", u"Width", u"Height"};
  for (int i = 0; i < 4; ++i) {
    String texte;
    Integer n = 0;
    // A stored text that is no whole number keeps the current number.
    if (LireFenetre(noms[i], texte) && TryStrToInt(texte, n)) v[i] = n;
  }
  AFiche->SetMaximise(false);
  AFiche->SetBounds(v[0], v[1], v[2], v[3]);
  String plein;
  const bool lu = LireFenetre(u"FullSize", plein);
  if (!lu || plein != u"0") AFiche->SetMaximise(true);
}

void SauverPositionFiche(TFiche* AFiche, const std::vector<String>& AClefs, StringView ASuffixe) {
  TRegistre* r = Session().Registre.get();
  if (!AFiche || !r) return;
  const TPlacementFiche p{AFiche->Maximise(), BornesNormales(AFiche)};
  r->EcrireUserClef(ClefFenetres(AClefs), String(AFiche->ClassName()) + String(ASuffixe), TextePlacement(p));
}

bool RestaurerPositionFiche(TFiche* AFiche, TPosition AMode, const std::vector<String>& AClefs,
                            StringView ASuffixe) {
  if (!AFiche) return false;
  const TEcrans ecrans = Ecrans();
  if (TRegistre* r = Session().Registre.get()) {
    String texte;
    r->LireUserClef(ClefFenetres(AClefs), String(AFiche->ClassName()) + String(ASuffixe), texte);
    TPlacementFiche p;
    if (!r->WasError() && LirePlacement(texte, p) && PlacementApplicable(p, ecrans.Bureau)) {
      AFiche->SetMaximise(false);
      AFiche->SetBounds(p.Normal.Left, p.Normal.Top, p.Normal.Width(), p.Normal.Height());
      if (p.Maximise) AFiche->SetMaximise(true);
      return true;
    }
  }
  if (AMode != TPosition::poDesigned) {
    TFiche* principale = ApplicationVcl::Application() ? ApplicationVcl::Application()->MainForm() : nullptr;
    TFiche* reference = principale;
    if (AMode == TPosition::poOwnerFormCenter)
      if (auto* proprietaire = dynamic_cast<TFiche*>(AFiche->Owner())) reference = proprietaire;
    if (reference == AFiche) reference = nullptr;
    const TRect ref = reference ? reference->BoundsRect() : TRect{};
    const TRect b = PositionSelonMode(AMode, AFiche->BoundsRect(), ecrans.Bureau, ecrans.Ecran,
                                      reference ? &ref : nullptr);
    AFiche->SetBounds(b.Left, b.Top, b.Width(), b.Height());
  }
  return false;
}

// ---- Per-user files of a base

String NomSansExtension(StringView AFichier) { return Trim(ChangeFileExt(ExtractFileName(AFichier), u"")); }

String CheminSansExtension(StringView AFichier) { return ExtractFilePath(AFichier) + NomSansExtension(AFichier); }

String MasqueFichiersUtilisateurs(StringView AFichier) {
  return Format(u"%s/%s/*.*", {CheminSansExtension(AFichier), String(u"UTILISATEURS")});
}

namespace {
String FichierDeGenre(StringView AFichier, Byte AGenre, Cardinal ANumero, StringView AExtension) {
  // The run-time's hexadecimal is upper case; these names are lower case.
  const String numeros = AnsiLowerCase(Format(u"%.2x_%.8x", {static_cast<Integer>(AGenre), static_cast<Int64>(ANumero)}));
  return Format(u"%s/%s/%s.%s", {CheminSansExtension(AFichier), String(u"UTILISATEURS"), numeros, String(AExtension)});
}
}  // namespace

String FichierUtilisateur(StringView AFichier, Byte AGenre, Cardinal ANumero) {
  return FichierDeGenre(AFichier, AGenre, ANumero, u"util");
}

String FichierImpressionUtilisateur(StringView AFichier, Byte AGenre, Cardinal ANumero) {
  return FichierDeGenre(AFichier, AGenre, ANumero, u"imp");
}

}  // namespace ql::ObjRegistre
