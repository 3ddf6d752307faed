#include "engine/base/NetXiKel.h"

#include <exception>
#include <limits>

#include "engine/base/NetXiMonoFichier.h"
#include "engine/base/NetXiMultiFichierFormatter.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "engine/base/I_FormatterQuillaryAncien.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

TNetXiKel::TNetXiKel(TNetBase* base, TOpenArray<Byte> version, String nom, TXiClientServeur_* table,
                     TBaseXi* tables)
    : TNetXiCommunProduits(base, version, std::move(nom), table, tables),
      FBaseXiKel(dynamic_cast<TBaseXiKel*>(tables)) {}

void TNetXiKel::CompterArticlesDepuis(IFormatter* formateur, Int64 debut) {
  const String message = Format(u"Erreur lecture entête de la donnée %s", {GetNom()});
  TStream* flux = formateur->GetFlux();
  const Int64 taille = TailleArticleFichier();
  if (!flux || taille <= 0) LeverErreurLecture(message);
  const Int64 tailleFlux = flux->GetSize();
  // The first record-sized area is skipped; it must lie within the stream.
  if (debut < 0 || debut > tailleFlux || taille > tailleFlux - debut) LeverErreurLecture(message);
  const Int64 position = debut + taille;
  flux->SetPosition(position);
  const Int64 nombre = (tailleFlux - position) / taille;
  if (nombre > std::numeric_limits<Integer>::max()) LeverErreurLecture(message);
  SetNombreArticlesEntete(Integer(nombre));
}

void TNetXiKel::LireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (!formateur) return;

  if (Supports<INetFormatterMonoFichier>(formateur)) {
    TNetXiCommunProduits::LireEntete(formateur, erreur);
    return;
  }

  if (IPtr<IFormatterQuillaryAncien> ancien = QueryAs<IFormatterQuillaryAncien>(formateur)) {
    const Cardinal nombre = ancien->GetNombre(GetNom());
    if (nombre > Cardinal(std::numeric_limits<Integer>::max()) ||
        !NombreArticlesPlausible(formateur, Int64(nombre)))
      LeverErreurLecture(Format(RS_ErreurLectureEnteteNetXi, {GetNom()}));
    SetNombreArticlesEntete(Integer(nombre));
    return;
  }

  TStream* flux = formateur->GetFlux();
  if (Supports<INetXiMultiFichierAvecEnteteEtCompteur>(formateur)) {
    Integer dernierIdent = 0;
    Integer lus = -1;
    try {
      lus = formateur->LireInteger(dernierIdent);
    } catch (std::exception&) {
      lus = -1;
    }
    if (lus != Integer(sizeof(Integer)) || !flux)
      LeverErreurLecture(Format(u"Erreur lecture entête de la donnée %s", {GetNom()}));
    if (TXiClientServeur_* table = GetTable()) table->FixerDernierIdent(Cardinal(dernierIdent));
    CompterArticlesDepuis(formateur, flux->GetPosition());
    return;
  }

  CompterArticlesDepuis(formateur, 0);
}

}  // namespace ql
