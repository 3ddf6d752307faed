#include "engine/versions/NetFichierParametresKelvra.h"

#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"

namespace ql {

namespace {

}  // namespace

TNetFichierParametresKelvra::TNetFichierParametresKelvra(TNetBase* base, const String&,
                                                         TClasseFormatter classeFormatter)
    : TNetFichierParametres(base, String(ExtensionBase), classeFormatter) {}

const std::vector<String>& TNetFichierParametresKelvra::OrdreCourant() {
  static const std::vector<String> ordre{u"PROP", u"GRL", u"ANNEE", u"LIBL", u"PCF", u"MON",
                                         u"PTA",  u"PID", u"CTCT",  u"IMP",  u"SIT", u"CALC",
                                         u"PGEP", u"PRV", u"RESS",  u"STAT", u"ABS", u"NOT",
                                         u"BRE",  u"EXP"};
  return ordre;
}

INetBaseParametres* TNetFichierParametresKelvra::ParametresBase() {
  return NetParametresBaseKelvra::ParametresDe(GetNetBase());
}

TNetParametresBase* TNetFichierParametresKelvra::Bloc(const String& tag) {
  INetBaseParametres* parametres = ParametresBase();
  return parametres ? parametres->GetNetParametres(tag) : nullptr;
}

bool TNetFichierParametresKelvra::AvecCrochetQuillary() {
  return QueryAs<INetBaseQuillary>(GetNetBase()) != nullptr;
}

TNetParametresBase* TNetFichierParametresKelvra::BlocQuillary() {
  const IPtr<INetBaseQuillary> crochet = QueryAs<INetBaseQuillary>(GetNetBase());
  return crochet ? crochet->GetNetParametresQuillary() : nullptr;
}

void TNetFichierParametresKelvra::LireBlocs(IFormatter* lecteur, const std::vector<String>& tags) {
  for (const String& tag : tags)
    if (TNetParametresBase* bloc = Bloc(tag)) bloc->Lire(lecteur);
  if (TNetParametresBase* bloc = BlocQuillary()) bloc->Lire(lecteur);
}

void TNetFichierParametresKelvra::LireTousLesParametres(IFormatter* lecteur) {
  LireBlocs(lecteur, OrdreCourant());
}

void TNetFichierParametresKelvra::LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  TNetBase* base = GetNetBase();
  try {
    INetBaseParametres* parametres = ParametresBase();
    if (base) {
      const TypeVersion versionBase = base->GetVersionFichier();
      const TypeVersion versionProgramme = static_cast<IInfosNetBase*>(base)->GetVersionApplication();
      if (!versionProgramme.Numeros.empty()) {
        // A teachers' base written by a later build of the same release stays readable.
        const Cardinal nombre = AvecCrochetQuillary() ? 2 : 3;
        if (Type_Version::ComparerVersions(Type_Version::TronquerVersion(versionBase, nombre),
                                           Type_Version::TronquerVersion(versionProgramme, nombre)) > 0)
          throw EExceptionAbandonLecture(
              TypeCauseAbandonLecture::VersionUlterieure,
              TNetBase::GetMessageCauseAbandon(TypeCauseAbandonLecture::VersionUlterieure));
      }
      if (parametres) parametres->DonnerVersionBase(versionBase);
    }
    LireTousLesParametres(lecteur);
    if (base) base->GetEvenements().Event<TNotifFinLireParametres>().Invoquer(base->GetBaseXi());
    if (parametres) parametres->ApresLectureParametres();
  } catch (EExceptionNet&) {
    throw;
  } catch (std::exception& e) {
    EExceptionLectureFichier exception;
    const IPtr<IResultat> cause(
        Construire<TErreur>(String(RS_ErreurLectureParametres) + u": " + MessageException(e)));
    exception.AjouterResultatParent(cause.get());
    throw exception;
  }
}

void TNetFichierParametresKelvra::EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  for (const String& tag : OrdreCourant())
    if (TNetParametresBase* bloc = Bloc(tag)) bloc->Ecrire(ecrivain);
  if (TNetParametresBase* bloc = BlocQuillary()) bloc->Ecrire(ecrivain);
}

}  // namespace ql
