// The files kept beside a base (attached documents, letter templates, archived letters, web
// pictures, establishment documents, import reports): one record per file with its kind, its
// path under the kind's directory, its size and its MD5 digest. Directories come from the
// base's external-file configuration, made at the first question.
#pragma once

#include <map>
#include <vector>

#include "engine/base/I_ConfigurationFichierExterne.h"
#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TMemoryStream;

// The declared kinds, by kind; the descriptions stay owned by the configuration.
using TGenresFichiersExternes = std::map<Cardinal, TInfosGenreFichierExterne*>;

namespace TableCP_FichierExterne {
// A relative path that stays under its kind's directory: not empty, not absolute, no ".." step.
bool CheminRelatifSur(StringView ACheminRelatif);
}  // namespace TableCP_FichierExterne

struct TypeFichierExterne {
  Cardinal Ident = 0;
  Cardinal Genre = 0;
  String CheminRelatif;  // under the kind's directory, sub-directories allowed
  Int64 Taille = 0;
  String Checksum;  // 32 hexadecimal digits, written in upper case
};
QL_RECORD(TypeFichierExterne, Ident, Genre, CheminRelatif, Taille, Checksum)

class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
  QL_CLASS(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)

 public:
  TXiFichierExterne_Base() { IndexGenreCheminRelatif = DeclarerIndex(true, {u"Genre", u"CheminRelatif"}); }

 protected:
  TIndexComparaison<TypeFichierExterne>* IndexGenreCheminRelatif;  // U (Genre, CheminRelatif)
};

class TXiFichierExterne : public TXiFichierExterne_Base {
  QL_CLASS(TXiFichierExterne, TXiFichierExterne_Base)

 public:
  // Set once by the base's instantiator.
  void SetInstanciateurConfiguration(IInstanciateurConfigurationFichierExterne* AInstanciateur) {
    FInstanciateur = AInstanciateur;
  }
  // Made on first use; nil without an instantiator.
  IPtr<IConfigurationFichierExterne> Configuration();
  void ReinitialiserConfiguration(const String& AChemin);
  // Empty without a configuration.
  TGenresFichiersExternes GenresConfigures();
  String RepertoireApplication();

  // Directories of a kind; empty for a kind that is not declared.
  String RepertoireRacineGenre(Cardinal AGenre);
  String RepertoireRacinePrincipal(Cardinal AGenre);
  String SousRepertoireGenre(Cardinal AGenre);
  String SousRepertoireOriginaux(Cardinal AGenre);
  String RepertoireOriginaux(Cardinal AGenre);

  // Paths of file N; empty when N does not exist, or when its relative path would lead out of
  // its kind's directory (absolute, or through "..").
  String CheminComplet(Cardinal ANumero);
  String CheminAvecSousRepertoire(Cardinal ANumero, bool AAvecSousRepertoire);
  String NomFichier(Cardinal ANumero);

  bool ExisteFichier(Cardinal AGenre, const String& ACheminRelatif);
  // The files of a kind, by relative path.
  std::vector<Cardinal> SelectionParGenreCheminRelatif(Cardinal AGenre);

  // The path of AChemin under ARepertoire. A path that does not lie in the directory raises
  // Exception: it never gives a path that climbs out with "..".
  static String CheminRelatifDepuis(const String& AChemin, const String& ARepertoire);

  // File N in memory, position 0, after its size and digest were checked against its record.
  // Raises an EResultat carrying a TResultatFichierExterne (kinds 1 to 6).
  Possede<TMemoryStream> ChargerFichier(Cardinal ANumero);
  // ASynchronise: the file exists and matches its record (stays true when it cannot be read).
  // False when the file exists but cannot be read or digested.
  bool VerifierFichier(Cardinal ANumero, bool& ASynchronise);

  // The hooks that would refuse a record with that content (the unique index among them).
  std::vector<THookXi*> ChercherHooksRefus(const TypeFichierExterne& AContenu) {
    return HooksRefusantCreation(&AContenu);
  }

 private:
  TInfosGenreFichierExterne* InfosGenre(Cardinal AGenre);

  IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateur;
  IPtr<IConfigurationFichierExterne> FConfiguration;
};

}  // namespace ql
