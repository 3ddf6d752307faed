#include "engine/journal/TraceSimple.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/core/Trace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace {

// Does not own the traces: each leaves it when destroyed.
using TListeTraces = std::vector<TTraceSimple*>;
std::unique_ptr<TListeTraces>& ListeTraces() {
  static std::unique_ptr<TListeTraces> liste;
  return liste;
}

TListeTraces& ListeTracesCreee() {
  std::unique_ptr<TListeTraces>& liste = ListeTraces();
  if (!liste) liste = std::make_unique<TListeTraces>();
  return *liste;
}

// The path a trace file name leads to, without creating anything (see Trace::CheminFichierTrace).
String CheminSansCreer(const String& nom) {
  const auto separateur = nom.find_last_of(u"/\\");
  const String propre =
      Trace::NettoyerNomDeFichier(separateur == String::npos ? nom : nom.substr(separateur + 1));
  if (propre.empty() || propre == u"." || propre == u"..") return String();
  const String dossier = Trace::DossierTraces();
  if (dossier.empty()) return String();
  const std::filesystem::path d(StringToUtf8(dossier));
  return Utf8ToString((d / StringToUtf8(propre)).string());
}

}  // namespace

TTraceSimple::TTraceSimple(const String& aNomTrace, bool aTracesDeControle, Integer aNbNiveaux,
                           bool aTraceDatee, const String& aNomFichier)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
  TracerSi(u"Création de la trace " + FNomTrace, FTracesControle, 1);
  ListeTracesCreee().push_back(this);
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  if (TListeTraces* liste = ListeTraces().get())
    liste->erase(std::remove(liste->begin(), liste->end(), this), liste->end());
}

String TTraceSimple::GetNomFichier() const { return CheminSansCreer(FNomFichierTrace); }

void TTraceSimple::EcrireLigne(const String& aTrace) {
  try {
    // Creates the trace folder when missing; empty when that fails or no name is usable.
    const String chemin = Trace::CheminFichierTrace(FNomFichierTrace);
    if (chemin.empty()) return;
    const String indentation(static_cast<std::size_t>(std::max(FNiveauIndentation, 0)), u' ');
    const String ligne =
        FTraceDatee ? Format(u"%s : %s%s\r\n",
                             {FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", Now()), indentation, aTrace})
                    : Format(u"%s%s\r\n", {indentation, aTrace});
    std::error_code ec;
    const bool existe = std::filesystem::exists(std::filesystem::path(StringToUtf8(chemin)), ec);
    TFileStream fichier(chemin, existe ? Word(fmOpenReadWrite | fmShareDenyWrite)
                                       : Word(fmCreate | fmShareDenyWrite));
    fichier.Seek(0, TSeekOrigin::soEnd);
    const std::string octets = StringToUtf8(ligne);
    fichier.WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
  } catch (...) {
    // A trace never disturbs the work it describes.
  }
}

void TTraceSimple::Effacer() {
  const String chemin = GetNomFichier();
  if (chemin.empty()) return;
  SupprimerFichierOuLien(chemin, true);
}

void TTraceSimple::Activer(Integer aNiveau) {
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (!FTracesControle) return;
  if (aNiveau <= 0)
    EcrireLigne(u"Trace désactivée.");
  else
    EcrireLigne(Format(u"Trace activée (%d).", {aNiveau}));
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation <= 0) return;
  TracerSi(u"Trace désactivée.", FTracesControle, 1);
  FNiveauActivation = 0;
}

void TTraceSimple::Indenter() { FNiveauIndentation += 2; }

void TTraceSimple::Desindenter() {
  if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const String& aTrace, Integer aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(StringView aFormat,
                                     std::initializer_list<FormatArg> aArguments,
                                     Integer aNiveau) {
  if (FNiveauActivation < aNiveau) return;
  try {
    EcrireLigne(Format(aFormat, aArguments));
  } catch (...) {
    // A format that does not match its arguments loses the line, never the caller's work.
  }
}

void TTraceSimple::TracerSi(const String& aTrace, bool aCond, Integer aNiveau) {
  if (aCond) Tracer(aTrace, aNiveau);
}

TTraceSimple* TTraceSimple::Trouver(const String& aNomTrace) {
  const TListeTraces* liste = ListeTraces().get();
  if (!liste) return nullptr;
  for (TTraceSimple* trace : *liste)
    if (trace->FNomTrace == aNomTrace) return trace;
  return nullptr;
}

void TTraceSimple::Effacer(const String& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Effacer();
}
void TTraceSimple::Activer(const String& aNomTrace, Integer aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Activer(aNiveau);
}
void TTraceSimple::Desactiver(const String& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Desactiver();
}
void TTraceSimple::Indenter(const String& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Indenter();
}
void TTraceSimple::Desindenter(const String& aNomTrace) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Desindenter();
}
void TTraceSimple::Tracer(const String& aNomTrace, const String& aTrace, Integer aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->Tracer(aTrace, aNiveau);
}
void TTraceSimple::FormatterEtTracer(const String& aNomTrace, StringView aFormat,
                                     std::initializer_list<FormatArg> aArguments,
                                     Integer aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->FormatterEtTracer(aFormat, aArguments, aNiveau);
}
void TTraceSimple::TracerSi(const String& aNomTrace, const String& aTrace, bool aCond,
                            Integer aNiveau) {
  if (TTraceSimple* t = Trouver(aNomTrace)) t->TracerSi(aTrace, aCond, aNiveau);
}

namespace TraceSimple {
void Finaliser() {
  std::unique_ptr<TListeTraces>& liste = ListeTraces();
  if (!liste) return;
  // Each trace leaves the list as it is destroyed.
  while (!liste->empty()) TObject::Free(liste->back());
  liste.reset();
}
}  // namespace TraceSimple

}  // namespace ql
