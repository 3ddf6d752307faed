// What a kind of external file is (its directories and options), and the result raised when an
// external file cannot be read, written, renamed or deleted.
#pragma once

#include "foundation/values/Resultat.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionGenreFichierExterne : Byte {
  OGFEX_ASynchroniser,
  OGFEX_SuppressionFichiersObsoletes,
  OGFEX_APublier
};
QL_ENUM(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier)
using TypeOptionsGenreFichierExterne = SetOf<TypeOptionGenreFichierExterne, 0, 2>;

class TInfosGenreFichierExterne : public TObject {
  QL_CLASS(TInfosGenreFichierExterne, TObject)

 public:
  // The kind's directory: the sub-directory under the main one, made absolute.
  String GetRepertoireRacine() const;

  Cardinal FGenre = 0;
  String FRepertoireRacinePrincipal;
  String FSousRepertoireGenre;
  String FSousRepertoireOriginaux;  // letter templates only
  TypeOptionsGenreFichierExterne FOptions;
};

struct IResultatFichierExterne : virtual IInterface {
  QL_INTERFACE(IResultatFichierExterne, "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}")
  virtual Byte GenreResultat() = 0;
};

class TResultatFichierExterne : public TResultat, public virtual IResultatFichierExterne {
  QL_OBJET_SERIALISABLE(TResultatFichierExterne, TResultat)

 public:
  // The kinds raised by the table and the external-file service.
  static constexpr Byte Succes = 0, ErreurIndeterminee = 1, FichierInexistant = 2, FichierUtilise = 3,
                        FichierDesynchronise = 4, ErreurCopieFlux = 5, ArticleInexistant = 6,
                        ErreurCreationRepertoires = 7, ErreurRenommage = 8, ErreurSuppression = 9;

  using TResultat::TResultat;
  TResultatFichierExterne(Byte AGenre, String APrecision)
      : FGenreResultat(AGenre), FPrecision(std::move(APrecision)) {}

  // The inherited fields, the kind as a byte, then the precision.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // The kind's message, followed by the precision in parentheses when there is one.
  String GetMessage() override;
  bool EstErreur() override { return FGenreResultat != Succes; }
  Byte GenreResultat() override { return FGenreResultat; }
  const String& Precision() const { return FPrecision; }

  // Raises an EResultat carrying a new result of that kind.
  [[noreturn]] static void Lever(Byte AGenre, const String& APrecision = String());

 private:
  Byte FGenreResultat = 0;
  String FPrecision;
};

namespace Type_GestionFichiersExternes {
// Start-up: declares the result's class to the serialisation, so that it crosses services.
void Initialiser();
}  // namespace Type_GestionFichiersExternes

}  // namespace ql
