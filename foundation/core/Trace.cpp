#include "foundation/core/Trace.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/rtl/Ascii.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace {

String& DossierReglage() {
  static String d;
  return d;
}

TCustomTraceur*& TraceurParDefaut() {
  static TCustomTraceur* t = nullptr;
  return t;
}

Possede<TStream> OuvrirSortie(const String& nomFichier) {
  if (nomFichier.empty()) return CreerPossede<TMemoryStream>();
  const String chemin = Trace::CheminFichierTrace(nomFichier);
  if (!chemin.empty()) {
    try {
      std::error_code ec;
      if (std::filesystem::exists(std::filesystem::path(StringToUtf8(chemin)), ec)) {
        auto fichier = CreerPossede<TFileStream>(chemin, Word(fmOpenWrite | fmShareDenyWrite));
        fichier->Seek(0, TSeekOrigin::soEnd);
        return fichier;
      }
      return CreerPossede<TFileStream>(chemin, Word(fmCreate | fmShareDenyWrite));
    } catch (const Exception&) {
      // A trace that cannot reach its file keeps its lines in memory.
    }
  }
  return CreerPossede<TMemoryStream>();
}

}  // namespace

// ---- TCustomTraceur ----

TCustomTraceur::TCustomTraceur(const String& nomFichier) : FStream(OuvrirSortie(nomFichier)) {}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::SetIndentation(Integer niveau) { FIndentation = niveau < 0 ? 0 : niveau; }

void TCustomTraceur::SetTailleIndent(Integer taille) {
  FTailleIndent = taille < 1 ? 1 : (taille > 8 ? 8 : taille);
}

String TCustomTraceur::TracerChaine(const String& texte) {
  if (!FActif || texte.empty()) return String();
  ++FLigneCourante;
  String ligne;
  if (FAvecNumerosDeLigne) ligne += Format(u"[ %5d ] ", {FLigneCourante});
  if (FAvecDateEtHeure) ligne += FormatDateTime(u"dd/mm/yy hh:nn:ss", Now()) + u" | ";
  if (FIndentation > 0) {
    const String prefixe(static_cast<std::size_t>(FIndentation) * FTailleIndent, u' ');
    ligne += prefixe + StringReplace(texte, u"\r\n", u"\r\n" + prefixe, ReplaceFlags::All);
  } else {
    ligne += texte;
  }
  ligne += u"\r\n";

  std::string octets = StringToUtf8(ligne);
  if (FStream->GetPosition() == 0) octets.insert(0, "\xEF\xBB\xBF");
  FStream->WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, ligne);
  return ligne;
}

String TCustomTraceur::TracerChaine(StringView format, std::initializer_list<FormatArg> arguments) {
  return TracerChaine(Format(format, arguments));
}

String TCustomTraceur::TracerAttribut(const String& nom, const String& valeur) {
  return TracerChaine(nom + u" = " + valeur);
}

String TCustomTraceur::TracerDebutParagraphe(const String& typeParagraphe,
                                             const String& nomParagraphe) {
  return TracerChaine(nomParagraphe);
}

String TCustomTraceur::TracerFinParagraphe(const String& typeParagraphe) { return String(); }

void TCustomTraceur::Effacer() {
  FStream->SetSize(0);
  FStream->Seek(0, TSeekOrigin::soBeginning);
}

// ---- TTraceurTexte, TTraceurDebogueur ----

String TTraceurTexte::TracerDebutParagraphe(const String& typeParagraphe,
                                            const String& nomParagraphe) {
  const String ligne = TCustomTraceur::TracerDebutParagraphe(typeParagraphe, nomParagraphe);
  SetIndentation(FIndentation + 1);
  return ligne;
}

String TTraceurTexte::TracerFinParagraphe(const String& typeParagraphe) {
  SetIndentation(FIndentation - 1);
  return TCustomTraceur::TracerFinParagraphe(typeParagraphe);
}

String TTraceurDebogueur::TracerChaine(const String& texte) {
  const String ligne = TTraceurTexte::TracerChaine(texte);
  if (!ligne.empty()) {
    std::size_t fin = ligne.size();
    while (fin > 0 && (ligne[fin - 1] == u' ' || ligne[fin - 1] == u'\r' || ligne[fin - 1] == u'\n'))
      --fin;
    Debogueur::Sortie(StringView(ligne).substr(0, fin));
  }
  return ligne;
}

// ---- TTraceurParDefaut ----

TCustomTraceur* TTraceurParDefaut::Traceur() {
  auto& t = TraceurParDefaut();
  if (!t) {
    t = Construire<TCustomTraceur>();
    InscrireFinalisation<TTraceurParDefaut>();
  }
  return t;
}

void TTraceurParDefaut::Finaliser() {
  TObject::Free(TraceurParDefaut());
  TraceurParDefaut() = nullptr;
}

// ---- TCustomTracable ----

TCustomTracable::TCustomTracable() : TObjetInterfacable(false) {}

String TCustomTracable::TracerAttributs(TCustomTraceur* traceur) { return String(); }

String TCustomTracable::TracerElements(bool complet, TCustomTraceur* traceur) { return String(); }

String TCustomTracable::DescriptionTrace() { return String(); }

String TCustomTracable::Tracer(bool complet, TCustomTraceur* traceur) {
  if (!FTracable) return String();
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerDebutParagraphe(u"classe", ClassName());
  t->SetIndentation(t->GetIndentation() + 1);
  resultat += TracerAttributs(t);
  resultat += TracerElements(complet, t);
  t->SetIndentation(t->GetIndentation() - 1);
  resultat += t->TracerFinParagraphe(u"classe");
  return resultat;
}

// ---- unit routines ----

namespace Trace {

String DossierTraces() {
  if (!DossierReglage().empty()) return DossierReglage();
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
    base = fs::path(home) / ".cache";
  else
    return String();
  return Utf8ToString((base / "quillary").string());
}

void DefinirDossierTraces(const String& dossier) { DossierReglage() = dossier; }

String CheminFichierTrace(const String& nom) {
  const auto separateur = nom.find_last_of(u"/\\");
  const String dernier = separateur == String::npos ? nom : nom.substr(separateur + 1);
  const String propre = NettoyerNomDeFichier(dernier);
  if (propre.empty() || propre == u"." || propre == u"..") return String();
  const String dossier = DossierTraces();
  if (dossier.empty()) return String();
  namespace fs = std::filesystem;
  const fs::path d(StringToUtf8(dossier));
  std::error_code ec;
  fs::create_directories(d, ec);
  if (ec || !fs::is_directory(d, ec)) return String();
  return Utf8ToString((d / StringToUtf8(propre)).string());
}

String NettoyerNomDeFichier(StringView texte) {
  const String ascii = ConvertirEnAscii(texte);
  static constexpr StringView interdits = u"?*,\"~/\\<>:|";
  String resultat;
  resultat.reserve(ascii.size());
  for (const Char c : ascii) {
    if (c == u' ')
      resultat.push_back(u'_');
    else if (interdits.find(c) == StringView::npos)
      resultat.push_back(c);
  }
  return resultat;
}

}  // namespace Trace
}  // namespace ql
