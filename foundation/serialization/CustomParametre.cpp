#include "foundation/serialization/CustomParametre.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

// ---- TCustomParametre ----

TCustomParametre::TCustomParametre(const String& nom, bool liberationAutomatique)
    : TObjetSerialisable(liberationAutomatique), FNom(nom) {}

TCustomParametre::~TCustomParametre() = default;

TCustomTracable* TCustomParametre::ObjetTrace() {
  if (!FTrace) FTrace = CreerPossede<TCustomTracable>();
  return FTrace.get();
}

void TCustomParametre::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  EcrireMarqueur(formateur);
  formateur->EcrireString(FNom);
  formateur->EcrireBoolean(FPossedeValeur);
  formateur->EcrireInteger(FAttribut);
  SerialiserContenu(formateur, format);
}

void TCustomParametre::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  LireMarqueur(formateur);
  FNom.clear();
  formateur->LireString(FNom);
  ByteBool possede = FPossedeValeur;
  formateur->LireBoolean(possede);
  FPossedeValeur = possede.Valeur != 0;
  formateur->LireInteger(FAttribut);
  DeserialiserContenu(formateur, format);
}

void TCustomParametre::Assigner(TCustomParametre* source) {
  if (!source) return;
  FNom = source->FNom;
  FPossedeValeur = source->FPossedeValeur;
}

String TCustomParametre::TracerValeur(TCustomTraceur* traceur) { return String(); }

String TCustomParametre::TracerDetails(bool options, TCustomTraceur* traceur) { return String(); }

String TCustomParametre::Tracer(bool options, TCustomTraceur* traceur) {
  if (!GetTracable()) return String();
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerDebutParagraphe(u"classe", ClassName());
  t->SetIndentation(t->GetIndentation() + 1);
  resultat += TracerValeur(t);
  resultat += TracerDetails(options, t);
  t->SetIndentation(t->GetIndentation() - 1);
  resultat += t->TracerFinParagraphe(u"classe");
  return resultat;
}

String TCustomParametre::TracerTexte() {
  return GetTracable() ? Tracer(false, nullptr) : String();
}

void TCustomParametre::DeclarerMetaInfoClasse(TClasseObjetSerialisable classe,
                                              IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  const IPtr<IAvecConteneur> pourInstancier(Construire<TInstanciateurParametre>(classe));
  metaInfo->Etendre(IInstanciateur::IID, pourInstancier.get());
  const IPtr<IAvecConteneur> pourParametre(Construire<TInstanciateurParametre>(classe));
  metaInfo->Etendre(IInstanciateurParametre::IID, pourParametre.get());
}

IPtr<IMetaInfoClasse> TCustomParametre::LierMetaInfoClasse(
    TClasseObjetSerialisable classe, IPtr<IMetaInfo> (*metaInfoTypeDonnee)()) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TObjetSerialisable::GetMetaInfoClasse(classe);
  if (!meta || Supports<IAvecMetaInfoTypeDonnee>(meta.get())) return meta;
  const IPtr<IMetaInfo> metaType = metaInfoTypeDonnee();
  const IPtr<IAvecConteneur> lienType(
      Construire<TAvecMetaInfoTypeDonnee>(metaType.get(), meta.get()));
  meta->Etendre(IAvecMetaInfoTypeDonnee::IID, lienType.get());
  // The first parameter class linked to a value type stays its parameter class.
  if (metaType && !Supports<IAvecClasseParametre>(metaType.get())) {
    const IPtr<IAvecConteneur> lienClasse(Construire<TAvecClasseParametre>(meta.get()));
    metaType->Etendre(IAvecClasseParametre::IID, lienClasse.get());
  }
  return meta;
}

// ---- TInstanciateurParametre ----

TInstanciateurParametre::TInstanciateurParametre(TClasseObjetSerialisable classe)
    : TCustomInstanciateur(classe ? classe->Classe : nullptr), FClasseSerialisable(classe) {}

TObject* TInstanciateurParametre::Instancier() {
  return FClasseSerialisable ? FClasseSerialisable->Creer(true) : nullptr;
}

void TInstanciateurParametre::Instancier(const String& nom, IPtr<ICustomParametre>& parametre) {
  parametre = nullptr;
  TObject* cree = Instancier();
  if (!cree) return;
  auto* p = dynamic_cast<TCustomParametre*>(cree);
  if (!p) {
    // Not a parameter: nothing could hand it out.
    TObject::Free(cree);
    return;
  }
  p->FNom = nom;
  parametre = p;
}

// ---- TAvecMetaInfoTypeDonnee ----

TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(IMetaInfo* metaInfo,
                                                 IMetaInfoClasse* proprietaire)
    : TObjetInterfacable(true), FMetaInfo(metaInfo), FProprietaire(proprietaire) {}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  // The value type would otherwise keep naming a class metadata that is going away.
  IPtr<IAvecClasseParametre> lien;
  if (FProprietaire && Supports<IAvecClasseParametre>(FMetaInfo.get(), lien) &&
      lien->GetMetaInfoClasseParametre() == FProprietaire)
    lien->SetMetaInfoClasseParametre(nullptr);
}

// ---- TAvecClasseParametre ----

TAvecClasseParametre::TAvecClasseParametre(IMetaInfoClasse* metaInfo)
    : TObjetInterfacable(true), FMetaInfo(metaInfo) {}

}  // namespace ql
