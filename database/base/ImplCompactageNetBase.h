// Base compaction through the conversion libraries that lie beside the program: the first one
// that handles the base's version converts the file's content; the content from before is kept
// in a backup copy beside the base, and the base file is replaced whole or not at all.
//
// A conversion library exports, with the C calling convention:
//   uint32_t VersionEstGeree(uint32_t flag, uint32_t n1, uint32_t n2, uint32_t n3, uint32_t n4)
//     (a Boolean in the low byte: the library converts bases of version n1.n2.n3.n4),
//   int32_t Convertir(const void* content, int64_t size, void** converted, int32_t* convertedSize)
//     (non-zero on success), and
//   void LibererMemoire(void* converted).
#pragma once

#include <functional>
#include <vector>

#include "database/base/I_CompactageNetBase.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

namespace ImplCompactageNetBase {
inline constexpr StringView RS_CompactageEnCours = u"Compactage en cours ...";
inline constexpr StringView RS_OuvertureImpossible = u"Ouverture impossible";
inline constexpr StringView RS_InstallationNePermetPas = u"Votre installation ne vous permet pas de lire cette base !";
// The libraries looked for in the program's folder, and the command-line parameter naming one more.
inline constexpr StringView MasqueBibliotheques = u"ConvBase*.dll";
inline constexpr StringView ParametreDllConvBase = u"DllConvBase";

// The backup name of a base file for a candidate number (0: the first, without number).
String NomCopieSauvegarde(const String& ANomFichier, Integer ACandidat);
// Whether a file name matches "ConvBase*.dll" (letters compared without case, as the
// libraries' original platform does).
bool EstBibliothequeConversion(StringView ANom);
}  // namespace ImplCompactageNetBase

// What the program tells the conversion: where the libraries lie, the command line's
// "DllConvBase" value, and the product labels of the refusal message.
struct TEnvironnementCompactage {
  String RepertoireProgramme;  // with or without its final "/"
  String DllConvBase;          // empty: the parameter is not on the command line
  // The product's label of a version: its name and year at level 1; with the version numbers at 4.
  std::function<String(const TypeVersion&, Integer ANiveau)> LibelleProduit;
  TypeVersion VersionCourante;
};

class TCompactageNetBase : public TObjetInterfacable, public virtual ICompactageNetBase {
  QL_CLASS(TCompactageNetBase, TObjetInterfacable)

 public:
  explicit TCompactageNetBase(TEnvironnementCompactage AEnvironnement);
  ~TCompactageNetBase() override;

  bool ConvertirBase(const String& ANomFichier, bool ADrapeau, const TypeVersion& AVersion,
                     IProgressionCompactage* AProgression) override;

  // The libraries asked, in order: the program folder's matching files, then the parameter's.
  std::vector<String> ListeBibliotheques() const;

 private:
  TEnvironnementCompactage FEnvironnement;
};

}  // namespace ql
