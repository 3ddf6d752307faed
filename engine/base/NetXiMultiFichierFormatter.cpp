#include "engine/base/NetXiMultiFichierFormatter.h"

#include "engine/base/NetBase.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

IPtr<IErreur> NouvelleErreurNetXiMultiFichierFormatter(const String& message) {
  return IPtr<IErreur>(Construire<TErreur>(message));
}

// The exception's result as an error: itself when it is one, else an error over it.
IPtr<IErreur> ErreurDe(EExceptionNet& e) {
  const IPtr<IResultat> resultat = e.GetResultat();
  if (!resultat) return NouvelleErreurNetXiMultiFichierFormatter(e.Message());
  if (IPtr<IErreur> erreur = QueryAs<IErreur>(resultat.get())) return erreur;
  IPtr<IErreur> erreur;
  CustomNetDonnee::AjouterErreurAuResultat(resultat.get(), erreur, resultat->GetMessage());
  return erreur;
}

}  // namespace

// ---- TNetXiMultiFichierFormatter ----

void TNetXiMultiFichierFormatter::LireEnteteFichier(IPtr<IErreur>& erreur) {
  TNetFormatter::LireEnteteFichier(erreur);
  FNombreDonneesLues = 0;
}

bool TNetXiMultiFichierFormatter::EstNetDonneeSuivante() {
  // Counted when asked, so that a file never yields its unit twice.
  return FNombreDonneesLues++ == 0;
}

void TNetXiMultiFichierFormatter::LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) {
  donnee = nullptr;
  erreur = nullptr;
  const IPtr<INetFichier> fichier = GetFichier();
  if (fichier) donnee = fichier->GetDonnee(0);
  if (!donnee) return;
  try {
    donnee->Deserialiser(this, TFSComplet::Format());
  } catch (EExceptionDeserializationNetDonnee& e) {
    erreur = ErreurDe(e);
  }
}

String TNetXiMultiFichierFormatter::NomFichier() const {
  const IPtr<INetFichier> fichier = GetFichier();
  return fichier ? fichier->GetNomFichier() : String();
}

// ---- TNetXiMultiFichierSansEnteteFormatter ----

bool TNetXiMultiFichierSansEnteteFormatter::ReconnaitFichier(Word premierMot, const String&,
                                                             IFormatter* formatter) {
  if (premierMot != 0xFFFF || !formatter) return false;
  TStream* flux = formatter->GetFlux();
  if (!flux) return false;
  const Int64 position = flux->GetPosition();
  Byte marque[4] = {};
  flux->SetPosition(0);
  const Int64 lus = flux->Read(marque, sizeof marque);
  flux->SetPosition(position);
  return lus == sizeof marque && marque[0] == 0xFF && marque[1] == 0xFF && marque[2] == 0xFF &&
         marque[3] == 0xFF;
}

// ---- TNetXiMultiFichierAvecEnteteFormatter ----

void TNetXiMultiFichierAvecEnteteFormatter::LireEnteteFichier(IPtr<IErreur>& erreur) {
  TNetXiMultiFichierFormatter::LireEnteteFichier(erreur);
  TypeEnteteNetXiMultiFichier entete;
  if (GetFlux()->Read(&entete, TailleEntete) != TailleEntete) {
    EExceptionLectureStream e;
    e.AjouterResultatParent(
        NouvelleErreurNetXiMultiFichierFormatter(Format(RS_ErreurChargementEntete, {NomFichier()})).get());
    throw e;
  }
  // A damaged length byte cannot reach beyond the field: at most 39 characters are read.
  const String identifiant = ChaineCourte::TexteChaineCourteAnsi(
      &entete.IdentifiantBase, TypeChaineCourteAnsi<39>::Capacite);
  TNetBase* base = NetBase();
  // A table file of another base is read all the same; the caller reports it.
  if (base && identifiant != base->GetIdentifiantBase())
    erreur =
        NouvelleErreurNetXiMultiFichierFormatter(Format(u"IdentifiantBase différent dans le fichier %s", {NomFichier()}));
}

}  // namespace ql
