// What the canteen menus' helpers use of a base's services: the food-item service and the
// web-publication service live above this layer (database/), so the operations used are
// declared here and the application installs what reaches the current base's services
// (EcnAffInternetMenus::DefinirServices). Only those operations, nothing else of the services.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/Types.h"

namespace ql {

// The registry GUIDs of the services these operations stand for.
inline constexpr StringView GUID_IServiceInternetAliment = u"{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}";
inline constexpr StringView GUID_IServicePublicationSurInternet = u"{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}";

// The food items of the current base.
class IAlimentsInternetMenus {
 public:
  virtual ~IAlimentsInternetMenus() = default;
  // IServiceInternetAliment.Creer: a food of that name and dish kind (the kind's ordinal, 0
  // starter to 5 cheese); raises when the service refuses.
  virtual void Creer(const String& ANom, Byte APlat, Cardinal& ANumeroCree) = 0;
  // The food becomes the current record of the base's food-item cursor (false when absent).
  virtual bool RendreCourant(Cardinal ANumeroAliment) = 0;
};

// The web-publication entries of the current base.
class IPublicationsInternetMenus {
 public:
  virtual ~IPublicationsInternetMenus() = default;
  // The record number of the entry under that parent with that index number, 0 when none.
  virtual Cardinal ChercherEntree(Cardinal AIdentPere, Cardinal AIndice) = 0;
  // IServicePublicationSurInternet.ModifierValeur and ModifierPublie; raise when refused.
  virtual void ModifierValeur(Cardinal ANumero, const String& AValeur, bool AValeurModifie) = 0;
  virtual void ModifierPublie(Cardinal ANumero, bool APublie, bool APublieModifie) = 0;
};

}  // namespace ql
