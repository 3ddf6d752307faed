// The write services of the school base and the business rules that run inside them.
// Declares its start-up units (after those of the libraries below it), in dependency order.
#pragma once

namespace ql {
class TBaseXiVer;
class TListeProxiesServicesInvocables;
class TNetBase;
}  // namespace ql

namespace ql::services {
void DeclarerUnites();
// Creates the write services of the teaching tables in the registry of a school base, in their
// fixed order (installed as the registry's maker at start-up).
void CreerServicesEcole(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABase, TNetBase* ANetBase);
}  // namespace ql::services
