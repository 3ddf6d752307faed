// Named text traces, each written to its own file in the trace folder, with an activation level,
// indentation and optional time stamps. Every trace joins a process-wide list where the class
// operations find it by name.
#pragma once

#include <initializer_list>

#include "platform/rtl/Object.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

class TTraceSimple : public TObject {
  QL_CLASS(TTraceSimple, TObject)

 public:
  // The file is `aNomFichier` reduced to its last part and cleaned (Trace::CheminFichierTrace), in
  // the trace folder: a name never leads elsewhere. The activation level starts at 0, so nothing
  // is written until the trace is activated. Freed by its creator, else at the end of the process.
  TTraceSimple(const String& aNomTrace, bool aTracesDeControle, Integer aNbNiveaux,
               bool aTraceDatee, const String& aNomFichier);
  // Deactivates the trace and leaves the list.
  ~TTraceSimple() override;

  // The full path written to; empty when the name leaves no usable file name.
  String GetNomFichier() const;
  const String& GetNomTrace() const { return FNomTrace; }
  Integer GetNiveauActivation() const { return FNiveauActivation; }
  Integer GetNiveauIndentation() const { return FNiveauIndentation; }
  Integer GetNbNiveaux() const { return FNbNiveaux; }

  // Deletes the file (a link is removed itself, never what it points to).
  void Effacer();
  // A new level is stored; with control traces, the change is written whatever the level.
  void Activer(Integer aNiveau);
  void Desactiver();
  void Indenter();
  void Desindenter();
  // These write only when the activation level is at least `aNiveau`.
  void Tracer(const String& aTrace, Integer aNiveau);
  void FormatterEtTracer(StringView aFormat, std::initializer_list<FormatArg> aArguments,
                         Integer aNiveau);
  void TracerSi(const String& aTrace, bool aCond, Integer aNiveau);

  // The same on the trace of that name (exact comparison); nothing when there is none.
  static void Effacer(const String& aNomTrace);
  static void Activer(const String& aNomTrace, Integer aNiveau);
  static void Desactiver(const String& aNomTrace);
  static void Indenter(const String& aNomTrace);
  static void Desindenter(const String& aNomTrace);
  static void Tracer(const String& aNomTrace, const String& aTrace, Integer aNiveau);
  static void FormatterEtTracer(const String& aNomTrace, StringView aFormat,
                                std::initializer_list<FormatArg> aArguments, Integer aNiveau);
  static void TracerSi(const String& aNomTrace, const String& aTrace, bool aCond, Integer aNiveau);
  // The trace of that name in the list, else nil.
  static TTraceSimple* Trouver(const String& aNomTrace);

 private:
  // Appends one line to the file; never raises.
  void EcrireLigne(const String& aTrace);

  String FNomTrace;
  String FNomFichierTrace;
  Integer FNbNiveaux;
  Integer FNiveauActivation = 0;
  Integer FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};

namespace TraceSimple {
// Shut-down: frees the traces left, then the list.
void Finaliser();
}  // namespace TraceSimple

}  // namespace ql
