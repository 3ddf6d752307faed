#include "engine/base/CommandeModificationParametreBase.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/CustomParametre.h"
#include "foundation/serialization/Formatter.h"
#include "foundation/serialization/FSElements.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace CommandeModificationParametreBase {
namespace {
constexpr TGUID GUID_AliasParametre = QL_GUID("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
[[noreturn]] void ErreurLecture() { throw EReadError(SErreurLectureFlux); }
}  // namespace

void Initialiser() {
  TSerializable::GetMetaInfoClasse(TCommandeModificationParametreBase::ClasseSerialisable());
}
}  // namespace CommandeModificationParametreBase

IPtr<IMetaInfo> TCommandeModificationParametreBase::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(CommandeModificationParametreBase::GUID_AliasParametre,
                                         u"MP");
}

TCommandeModificationParametreBase::TCommandeModificationParametreBase(bool liberationAutomatique)
    : TCommandeModification(liberationAutomatique) {}

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TCustomNetDonnee* donnee, String nomParametres, Integer identifiant,
    const TableauParametres& valeurs)
    : TCommandeModification(donnee), FNomParametres(std::move(nomParametres)),
      FIdentifiant(identifiant) {
  for (const IPtr<ICustomParametre>& valeur : valeurs)
    if (valeur) FValeurs.AddOrSetValue(valeur->GetNom(), valeur.get());
}

void TCommandeModificationParametreBase::EcrireContenuParametre(IFormatter* formateur) {
  formateur->EcrireString(FNomParametres);
  formateur->EcrireInteger(FIdentifiant);
  formateur->EcrireInteger(FValeurs.Count());
  FValeurs.PourChaque([&](const String& nom, ICustomParametre* valeur) {
    formateur->EcrireString(nom);
    formateur->EcrireInterface(valeur, TFSElements::Format());
  });
}

void TCommandeModificationParametreBase::LireContenuParametre(IFormatter* formateur) {
  using namespace CommandeModificationParametreBase;
  TDictionnaireParametres valeurs;
  if (formateur->LireString(FNomParametres) < 0) ErreurLecture();
  if (formateur->LireInteger(FIdentifiant) < 0) ErreurLecture();
  Integer nombre = 0;
  if (formateur->LireInteger(nombre) < 0 || nombre < 0) ErreurLecture();
  // Each value takes at least its name's length and its class name's: a count beyond the bytes
  // left is a damaged order, refused before anything is read.
  if (TStream* flux = formateur->GetFlux())
    if (Int64(nombre) * 8 > flux->GetSize() - flux->GetPosition()) ErreurLecture();
  for (Integer i = 0; i < nombre; ++i) {
    String nom;
    if (formateur->LireString(nom) < 0) ErreurLecture();
    IPtr<IInterface> objet;
    formateur->LireInterface(TFSElements::Format(), objet);
    IPtr<ICustomParametre> valeur;
    if (!Supports<ICustomParametre>(objet.get(), valeur)) throw EInvalidCast(STranstypageIncorrect);
    if (auto* parametre = dynamic_cast<TCustomParametre*>(valeur.get())) parametre->SetNom(nom);
    valeurs.AddOrSetValue(nom, valeur.get());
  }
  FValeurs.Echanger(valeurs);
}

void TCommandeModificationParametreBase::EcrireRequete(IFormatter* formateur,
                                                       TClasseFormatSerialisation format) {
  TCommandeModification::EcrireRequete(formateur, format);
  EcrireContenuParametre(formateur);
}

void TCommandeModificationParametreBase::LireRequete(IFormatter* formateur,
                                                     TClasseFormatSerialisation format) {
  TCommandeModification::LireRequete(formateur, format);
  LireContenuParametre(formateur);
}

void TCommandeModificationParametreBase::EcrireDansFichier(IFormatter* formateur,
                                                           TClasseFormatSerialisation format) {
  TCommandeModification::EcrireDansFichier(formateur, format);
  EcrireContenuParametre(formateur);
}

void TCommandeModificationParametreBase::LireDepuisFichier(IFormatter* formateur,
                                                           TClasseFormatSerialisation format) {
  TCommandeModification::LireDepuisFichier(formateur, format);
  LireContenuParametre(formateur);
}

void TCommandeModificationParametreBase::LireDepuisFichierPlusFormat(
    IFormatter* formateur, TClasseFormatSerialisation format) {
  TCommandeModification::LireDepuisFichierPlusFormat(formateur, format);
  LireContenuParametre(formateur);
}

void TCommandeModificationParametreBase::LireDepuisFichierAvantArticleNetXiSerialise(
    IFormatter* formateur, TClasseFormatSerialisation format) {
  TCommandeModification::LireDepuisFichierAvantArticleNetXiSerialise(formateur, format);
  LireContenuParametre(formateur);
}

}  // namespace ql
