// Communications: one exchange about one pupil, on a date, by a medium, with a staff member,
// possibly recording a letter sent or an SMS, with the person spoken to and a comment.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiLettreEnvoyee;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

struct TypeCommunication {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  TDateTime Date;
  Cardinal NumeroMedia = 0;
  Cardinal NumeroPersonnel = 0;
  Cardinal NumeroLettreEnvoyee = 0;
  Cardinal NumeroSMSType = 0;
  String Interlocuteur;
  String Commentaire;
  ByteBool PublicationWeb;
};
QL_RECORD(TypeCommunication, Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee, NumeroSMSType,
          Interlocuteur, Commentaire, PublicationWeb)

class TXiCommunication_Base : public TXiClientServeur<TypeCommunication> {
  QL_CLASS(TXiCommunication_Base, TXiClientServeur<TypeCommunication>)

 public:
  TXiCommunication_Base(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                        TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreEnvoyee(Cardinal ALettreEnvoyee);

 protected:
  using TIndex = TIndexComparaison<TypeCommunication>;
  TXiEleve* FEleves;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiMedia* FMedias;
  TXiPersonnel* FPersonnels;
  TXiSMSType* FSMSTypes;
  TIndex* IndexDate;             // N (Date)
  TIndex* IndexEleveDate;        // N (NumeroEleve, Date)
  TIndex* IndexEleveLettreDate;  // N (NumeroEleve, NumeroLettreEnvoyee, Date)
  TIndex* IndexLettreEnvoyee;    // N (NumeroLettreEnvoyee)
  TIndex* IndexMedia;            // N (NumeroMedia)
  TIndex* IndexPersonnel;        // N (NumeroPersonnel)
  TIndex* IndexSMSType;          // N (NumeroSMSType)
};

class TXiCommunication : public TXiCommunication_Base {
  QL_CLASS(TXiCommunication, TXiCommunication_Base)

 public:
  using TXiCommunication_Base::TXiCommunication_Base;
  void InitialiserArticle(TypeCommunication& AContenu) override;

  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMedia(Cardinal AMedia);
  std::vector<Cardinal> ListeParPersonnel(Cardinal APersonnel);
  // The communication exists and its medium exists and is a receiving one.
  bool EstReception(Cardinal ANumero) const;
};

}  // namespace ql
