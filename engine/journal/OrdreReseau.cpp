#include "engine/journal/OrdreReseau.h"

#include "foundation/serialization/Formatter.h"

namespace ql {

TOrdreReseau::TOrdreReseau(bool liberationAutomatique) : TSerializable(liberationAutomatique) {}

TOrdreReseau::TOrdreReseau(IInterlocuteur* interlocuteur)
    : TSerializable(false), FInterlocuteur(interlocuteur) {}

TOrdreReseau::~TOrdreReseau() = default;

bool TOrdreReseau::EstParametreDeRequete(Integer index, TClasseFormatSerialisation&) {
  return index != 0;
}

bool TOrdreReseau::EstParametreDeReponse(Integer index, TClasseFormatSerialisation&) {
  return index == 0;
}

void TOrdreReseau::EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) {
  formateur->EcrireBoolean(FSynchroneEnCours);
  const ICustomParametres& parametres = GetParametres();
  for (Integer i = 0; i < static_cast<Integer>(parametres.size()); ++i) {
    TClasseFormatSerialisation formatParametre = format;
    if (EstParametreDeRequete(i, formatParametre))
      formatParametre->Serialiser(parametres[static_cast<std::size_t>(i)].get(), formateur);
  }
}

void TOrdreReseau::LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) {
  ByteBool enCours = false;
  formateur->LireBoolean(enCours);
  FSynchroneEnCours = static_cast<bool>(enCours);
  const ICustomParametres& parametres = GetParametres();
  for (Integer i = 0; i < static_cast<Integer>(parametres.size()); ++i) {
    TClasseFormatSerialisation formatParametre = format;
    if (EstParametreDeRequete(i, formatParametre))
      formatParametre->Deserialiser(parametres[static_cast<std::size_t>(i)].get(), formateur);
  }
}

void TOrdreReseau::EcrireReponse(IFormatter* formateur, TClasseFormatSerialisation format) {
  const ICustomParametres& parametres = GetParametres();
  for (Integer i = 0; i < static_cast<Integer>(parametres.size()); ++i) {
    TClasseFormatSerialisation formatParametre = format;
    if (EstParametreDeReponse(i, formatParametre))
      formatParametre->Serialiser(parametres[static_cast<std::size_t>(i)].get(), formateur);
  }
}

void TOrdreReseau::LireReponse(IFormatter* formateur, TClasseFormatSerialisation format) {
  const ICustomParametres& parametres = GetParametres();
  for (Integer i = 0; i < static_cast<Integer>(parametres.size()); ++i) {
    TClasseFormatSerialisation formatParametre = format;
    if (EstParametreDeReponse(i, formatParametre))
      formatParametre->Deserialiser(parametres[static_cast<std::size_t>(i)].get(), formateur);
  }
}

void TOrdreReseau::Traiter(TClass comportement, IInterface* argument, IPtr<IResultat>& resultat) {
  if (!comportement && FInterlocuteur) comportement = FInterlocuteur->GetComportement();
  if (!comportement) {
    resultat = nullptr;
    return;
  }
  struct Restauration {
    bool& Drapeau;
    bool Sauve;
    ~Restauration() { Drapeau = Sauve; }
  } restauration{FSynchroneEnCours, FSynchroneEnCours};
  FSynchroneEnCours = FSynchrone || comportement == TComportementSynchrone::ClassInfo();
  if (comportement == TComportementLocal::ClassInfo())
    TraiterLocalement(resultat);
  else
    ComportementCS::Traiter(comportement, this, FInterlocuteur.get(), resultat, argument);
}

void TOrdreReseau::TraiterLocalement(IPtr<IResultat>& resultat) {
  AvantTraitement();
  Executer(resultat);
  SetResultatTraiter(resultat.get());
  ApresTraitement();
}

IPtr<IResultat> TOrdreReseau::GetResultatTraiter() {
  return QueryAs<IResultat>(GetParametreInterface(0));
}

void TOrdreReseau::SetResultatTraiter(IResultat* resultat) {
  SetParametreInterface(0, IPtr<IInterface>(resultat));
}

void TOrdreReseau::DeclarerMetaInfoClasse(TClasseObjetSerialisable classe,
                                          IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  const IPtr<IAvecConteneur> instanciateur(Construire<TInstanciateurOrdreReseau>(classe));
  metaInfo->Etendre(IInstanciateur::IID, instanciateur.get());
  // The inherited instantiator under IInstanciateur is then refused; the other one stays.
  TSerializable::DeclarerMetaInfoClasse(classe, metaInfo);
}

}  // namespace ql
