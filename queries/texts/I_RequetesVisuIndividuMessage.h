// What letters, e-mails and other messages read of any kind of recipient (teacher, guardian,
// pupil, staff member, internship tutor, inspector, company), whatever table it lives in: each
// operation takes the recipient's record number in the implementer's own table and gives the
// empty text for a number that designates no record.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

struct IRequetesVisuIndividuMessage : virtual IInterface {
  QL_INTERFACE(IRequetesVisuIndividuMessage, "{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}")
  virtual String CiviliteIndividuNumero(Cardinal ANumeroDestinataire) = 0;
  // The mode is the ordinal of a name format.
  virtual String NomEtPrenomIndividuNumero(Cardinal ANumeroIndividu, Byte AModeNomEtPrenom) = 0;
  virtual String Adresse1IndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String Adresse2IndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String Adresse3IndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String Adresse4IndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String CodePostalIndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String VilleIndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String DepartementIndividuNumero(Cardinal ANumeroIndividu) = 0;
  virtual String PaysIndividuNumero(Cardinal ANumeroIndividu) = 0;
};

}  // namespace ql
