#include "foundation/values/Resultat.h"

#include <vector>

#include "foundation/serialization/Formatter.h"

namespace ql {

namespace {

// Reads one object and keeps it when it is a result, handing it over to its reference count;
// anything else is freed. Nil when nothing was read.
IPtr<IResultat> LireResultat(TObject* lu) {
  Possede<TObject> objet(lu);
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet.get());
  IPtr<IResultat> resultat;
  if (!interfacable || !Supports<IResultat>(static_cast<IInterface*>(interfacable), resultat))
    return nullptr;
  objet.release();
  interfacable->LibererQuandInutilise();
  return resultat;
}

}  // namespace

// ---- TResultat ----

void TResultat::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  formateur->EcrireInteger(FResultats.Length());
  for (const IPtr<IResultat>& r : FResultats) formateur->EcrireInterface(r.get(), format);
}

void TResultat::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  Integer nombre = 0;
  if (formateur->LireInteger(nombre) < 0) return;
  for (Integer i = 0; i < nombre; ++i) {
    TObject* lu = formateur->LireObjet(format);
    // A result never writes a nil sub-result: nil means the stream could not give one, and
    // going on with a corrupt count would only spin on a failed or misaligned stream.
    if (!lu) break;
    if (IPtr<IResultat> r = LireResultat(lu)) AjouterResultat(r.get());
  }
}

TTableauResultats TResultat::GetTousLesResultats() {
  std::vector<IPtr<IResultat>> tous;
  for (const IPtr<IResultat>& r : FResultats) {
    tous.push_back(r);
    const TTableauResultats dessous = r->GetTousLesResultats();
    tous.insert(tous.end(), dessous.begin(), dessous.end());
  }
  return TTableauResultats(TOpenArray<IPtr<IResultat>>(tous.data(), tous.size()));
}

void TResultat::Declencher() {
  IResultat* const moi = this;
  if (EstAnnulation()) throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

void TResultat::AjouterResultat(IResultat* resultat) {
  if (!resultat) return;
  const Integer n = FResultats.Length();
  FResultats.SetLength(n + 1);
  FResultats[n] = resultat;
}

void TResultat::AjouterA(IResultat* parent) {
  if (parent) parent->AjouterResultat(this);
}

// ---- EResultat ----

EResultat::EResultat(IResultat* resultat) : FResultat(resultat) {
  if (FResultat) SetMessage(FResultat->GetMessage());
}

void EResultat::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EExceptionSerialisable::Serialiser(formateur, format);
  formateur->EcrireInterface(FResultat.get(), format);
}

void EResultat::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EExceptionSerialisable::Deserialiser(formateur, format);
  TObject* const lu = formateur->LireObjet(format);
  if (!lu) {
    FResultat = nullptr;
  } else if (IPtr<IResultat> r = LireResultat(lu)) {
    FResultat = r;
    SetMessage(FResultat->GetMessage());
  }
}

void EResultat::AjouterResultatParent(IResultat* parent) {
  if (!parent) return;
  parent->AjouterResultat(FResultat.get());
  FResultat = parent;
  SetMessage(FResultat->GetMessage());
}

void EResultat::DeclarerInstanciateur(TClasseExceptionSerialisable classe,
                                      IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  const IPtr<IAvecConteneur> instanciateur(Construire<TInstanciateurEResultat>(classe));
  metaInfo->Etendre(IInstanciateur::IID, instanciateur.get());
}

namespace Resultat {
void Initialiser() {
  EResultat::ClasseSerialisable()->DeclarerMetaInfoClasse();
  EResultatAnnulation::ClasseSerialisable()->DeclarerMetaInfoClasse();
}
}  // namespace Resultat

}  // namespace ql
