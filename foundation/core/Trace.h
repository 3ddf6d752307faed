// Tracers that write indented, optionally numbered and dated lines to a file, to memory or to the
// debugger's output, and the objects that describe themselves through a tracer.
#pragma once

#include <initializer_list>

#include "foundation/core/ClasseFinalisable.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

class TStream;
class TCustomTraceur;

// Called with the tracer and each line it writes.
using TTraceChangeEvent = Delegate<void(TCustomTraceur* traceur, const String& ligne)>;

class TCustomTraceur : public TObject {
  QL_CLASS(TCustomTraceur, TObject)

 public:
  // With no name, or when the file cannot be opened or created, the output is in memory. A named
  // file lies in the trace folder (see Trace::CheminFichierTrace); an existing file is appended.
  explicit TCustomTraceur(const String& nomFichier = String());
  ~TCustomTraceur() override;

  // Each returns the text written, empty when nothing was written.
  virtual String TracerDebutParagraphe(const String& typeParagraphe, const String& nomParagraphe);
  virtual String TracerChaine(const String& texte);
  virtual String TracerChaine(StringView format, std::initializer_list<FormatArg> arguments);
  virtual String TracerFinParagraphe(const String& typeParagraphe);
  virtual String TracerAttribut(const String& nom, const String& valeur);

  bool GetActif() const { return FActif; }
  void SetActif(bool actif) { FActif = actif; }
  Integer GetIndentation() const { return FIndentation; }
  // A negative level becomes 0.
  void SetIndentation(Integer niveau);
  Integer GetTailleIndent() const { return FTailleIndent; }
  // Kept between 1 and 8.
  void SetTailleIndent(Integer taille);
  bool GetAvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool avec) { FAvecNumerosDeLigne = avec; }
  bool GetAvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool avec) { FAvecDateEtHeure = avec; }
  void SetOnTraceChangeEvent(TTraceChangeEvent evenement) { FOnTraceChangeEvent = evenement; }

  // Empties the output: the memory is cleared, the file truncated.
  void Effacer();

 protected:
  bool FActif = true;
  Integer FIndentation = 0;
  Integer FTailleIndent = 2;
  Possede<TStream> FStream;
  Integer FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
};

// Indents the content of paragraphs.
class TTraceurTexte : public TCustomTraceur {
  QL_CLASS(TTraceurTexte, TCustomTraceur)

 public:
  using TCustomTraceur::TCustomTraceur;
  String TracerDebutParagraphe(const String& typeParagraphe, const String& nomParagraphe) override;
  String TracerFinParagraphe(const String& typeParagraphe) override;
};

// Also sends every line to the debugger's output.
class TTraceurDebogueur : public TTraceurTexte {
  QL_CLASS(TTraceurDebogueur, TTraceurTexte)

 public:
  using TTraceurTexte::TTraceurTexte;
  using TTraceurTexte::TracerChaine;
  String TracerChaine(const String& texte) override;
};

// Holder of the process-wide default tracer: a tracer in memory, created on first request and
// freed at program end.
class TTraceurParDefaut : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TTraceurParDefaut, TClasseFinalisable)

 public:
  static TCustomTraceur* Traceur();
  static void Finaliser();
};

struct ITracable : virtual IInterface {
  QL_INTERFACE(ITracable, "{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}")
  virtual bool GetTracable() = 0;
  virtual void SetTracable(bool tracable) = 0;
  // A null tracer stands for the default tracer.
  virtual String TracerAttributs(TCustomTraceur* traceur) = 0;
  virtual String TracerElements(bool complet, TCustomTraceur* traceur) = 0;
  virtual String Tracer(bool complet, TCustomTraceur* traceur) = 0;
  virtual String DescriptionTrace() = 0;
};

// Base of traceable objects; owned, never freed by its last release.
class TCustomTracable : public TObjetInterfacable, public ITracable {
  QL_CLASS(TCustomTracable, TObjetInterfacable)

 public:
  TCustomTracable();

  bool GetTracable() override { return FTracable; }
  void SetTracable(bool tracable) override { FTracable = tracable; }
  // Descendants write their fields as attributes and their contained objects.
  String TracerAttributs(TCustomTraceur* traceur) override;
  String TracerElements(bool complet, TCustomTraceur* traceur) override;
  // A paragraph "classe" named after the class, holding the attributes and the elements.
  String Tracer(bool complet, TCustomTraceur* traceur) override;
  String DescriptionTrace() override;

 protected:
  bool FTracable = true;
};

namespace Trace {

// The folder of trace files: a setting, by default the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache) followed by "quillary".
String DossierTraces();
// An empty folder puts the default back.
void DefinirDossierTraces(const String& dossier);
// Where a trace named so is written: the last part of the name, cleaned by NettoyerNomDeFichier,
// inside the trace folder (created when missing). Empty when no usable file name remains or the
// folder cannot be created. A name can thus never lead outside the trace folder.
String CheminFichierTrace(const String& nom);

// A file name made from a text: reduced to US-ASCII (characters without an equivalent become
// "?"), every blank replaced by "_", then every one of ?*,"~/\<>:| removed.
String NettoyerNomDeFichier(StringView texte);

}  // namespace Trace
}  // namespace ql
