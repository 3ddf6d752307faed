#include "engine/base/NetXiMonoFichier.h"

#include <algorithm>
#include <exception>

#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

void TNetXiMonoFichier::LeverErreurLecture(const String& message) const {
  EExceptionLectureStream e;
  e.AjouterResultatParent(IPtr<IErreur>(Construire<TErreur>(message)).get());
  throw e;
}

bool TNetXiMonoFichier::NombreArticlesPlausible(IFormatter* formateur, Int64 nombre) {
  if (nombre < 0) return false;
  TStream* flux = formateur->GetFlux();
  if (!flux) return true;
  Int64 minimum = 1;
  if (GetOptions().MarqueursArticles)
    minimum = Int64(sizeof(Cardinal));
  else if (GetOptions().ArticlesBruts)
    minimum = std::max<Int64>(1, TailleArticleFichier());
  const Int64 reste = std::max<Int64>(0, flux->GetSize() - flux->GetPosition());
  return nombre <= reste / minimum;
}

void TNetXiMonoFichier::LireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  const String message = Format(RS_ErreurLectureEnteteNetXi, {GetNom()});
  Byte octets[TailleEntete] = {};
  Integer lus = -1;
  try {
    lus = formateur->LireOctets(octets, TailleEntete);
  } catch (std::exception&) {
    lus = -1;
  }
  if (lus != TailleEntete) LeverErreurLecture(message);
  const Integer dernierIdent = PrendreLE<Integer>(octets);
  const Integer nombre = PrendreLE<Integer>(octets + 4);
  if (!NombreArticlesPlausible(formateur, nombre)) LeverErreurLecture(message);
  if (TXiClientServeur_* table = GetTable()) table->FixerDernierIdent(Cardinal(dernierIdent));
  SetNombreArticlesEntete(nombre);
}

void TNetXiMonoFichier::EcrireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  Byte octets[TailleEntete];
  const TXiClientServeur_* table = GetTable();
  PoserLE<Integer>(octets, Integer(table ? table->DernierIdent() : 0));
  PoserLE<Integer>(octets + 4, GetNombreArticlesEntete());
  Integer ecrits = -1;
  try {
    ecrits = formateur->EcrireOctets(octets, TailleEntete);
  } catch (std::exception&) {
    ecrits = -1;
  }
  if (ecrits != TailleEntete) {
    EExceptionEcritureFichier e;
    e.AjouterResultatParent(
        IPtr<IErreur>(Construire<TErreur>(Format(u"%s : Erreur écriture entête", {GetNom()})))
            .get());
    throw e;
  }
}

}  // namespace ql
