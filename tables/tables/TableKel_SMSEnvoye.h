// The SMS-sent table of the school base: the recipient and the person a message is about refer
// to the table of their kind of person.
#pragma once

#include "tables/tables/TableCP_SMSEnvoye.h"
#include "tables/types/Type_GenreIndividuMessage.h"

namespace ql {

class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
  QL_CLASS(TXiSMSEnvoye, TXiSMSEnvoyeCP)

 public:
  using TXiSMSEnvoyeCP::TXiSMSEnvoyeCP;
  void DeclarerReferences() override;

  // ERangeError for a kind outside its enumeration.
  std::vector<Cardinal> ListeParDestinataireIndividu(Cardinal ANumero, TypeGenreIndividuMessage AGenre) {
    return ListeParDestinataire(ANumero, GenreIndividuMessageEnEntier(AGenre));
  }
  std::vector<Cardinal> ListeParCibleIndividu(Cardinal ANumero, TypeGenreIndividuMessage AGenre) {
    return ListeParCible(ANumero, GenreIndividuMessageEnEntier(AGenre));
  }
};

}  // namespace ql
