#include "formats/toolkit/DeclarationFormat.h"

#include "engine/base/I_NetBaseQuillary.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/tables/I_GestionnaireArticlesInitiaux.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"

namespace ql::Formats {

TXiClientServeur_* TContexteConversion::Table(TClass classe) const {
  TBaseXi* tables = Fichier ? Fichier->GetBaseXi() : nullptr;
  return tables ? tables->GetTable(classe) : nullptr;
}

void LeverErreurArticle(const String& message) {
  LeverAvecMessage<EExceptionDeserialisationArticle>(message);
}

void VerifierEnum(PTypeInfo type, Int64 valeur) {
  if (type && (valeur < type->MinValue || valeur > type->MaxValue))
    LeverErreurArticle(u"Valeur hors limites");
}

TInstanciationNetXi ChoisirClasse(const TypeDeclarationFormat& declaration, Integer genre,
                                  const TypeVersion& version, bool quillary) {
  for (const TypeRegleFormat& r : declaration.Regles) {
    if (r.Genre != TousGenres && r.Genre != genre) continue;
    if (r.Quillary && !quillary) continue;
    const TypeVersion seuil = r.SeuilMineur != 0 || r.SeuilRevision != 0
                                  ? Type_Version::FabriqueVersion({r.Seuil, r.SeuilMineur, r.SeuilRevision}, u"")
                                  : Type_Version::FabriqueVersion({r.Seuil}, u"");
    if (Type_Version::VersionInferieure(version, seuil)) return r.Classe;
  }
  return declaration.Courante;
}

std::vector<Byte> VersionMinimale(const TypeDeclarationFormat& declaration, Integer genre) {
  for (const TypeVersionMinimale& m : declaration.Minimums)
    if (m.Genre == TousGenres || m.Genre == genre) return {m.Majeur, 0, 0, 0};
  return {};
}

TNetXi* Instancier(TNetBaseKel* base, const TypeDeclarationFormat& declaration) {
  const Integer genre = base->GetGenreFichier();
  const TypeVersion version = base->GetVersionDonnees();
  const bool estQuillary = Supports<INetBaseQuillary>(static_cast<TNetBase*>(base));
  TInstanciationNetXi classe = ChoisirClasse(declaration, genre, version, estQuillary);
  const std::vector<Byte> minimum = VersionMinimale(declaration, genre);
  // A data version that is a prefix of the minimum is below it ([20] < [20,0,0,0]): no data.
  if (!minimum.empty() && Type_Version::VersionInferieure(version, Type_Version::FabriqueVersion(minimum, u"")))
    classe = nullptr;
  const TClass classeTable = declaration.ClasseTable ? declaration.ClasseTable() : nullptr;
  TNetXi* fichier =
      declaration.Extension.empty()
          ? base->DeclarerTableFichierPrincipal(classe, classeTable, minimum, String(declaration.Tag))
          : base->DeclarerTable(classe, classeTable, minimum, String(declaration.Extension),
                                String(declaration.Tag));
  if (fichier && declaration.Convertisseurs) declaration.Convertisseurs(base, fichier);
  if (declaration.Gestionnaire && classeTable) {
    if (TBaseXiKel* tables = base->GetBaseXiKel()) {
      const IPtr<IGestionnaireArticlesInitiaux> gestionnaire(declaration.Gestionnaire(base, tables));
      tables->AjouterGestionnaireArticlesInitiaux(classeTable, gestionnaire.get());
    }
  }
  return fichier;
}

}  // namespace ql::Formats
