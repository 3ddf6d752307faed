// The parameter sets of a school base, made by the tables object: the 22 sets in the base's order,
// each registered as soon as it is made (its typed member of TBaseXiKel set), and their reset
// when the base is emptied. The sets belong to the school tables and to this layer, above the
// engine's TBaseXiKel: Initialiser installs these two steps into it at start-up.
#pragma once

namespace ql {

class TBaseXiKel;
struct TypeValeursInitialesGrille;

namespace BaseXiKelParametres {
// Absence, diploma, contact, DEP, national export, national import, grid, year (over the grid),
// calculator (over the grid), configuration (over the year), identity, printing, labels (over the
// grid), single-user, grading, forecast, this edition's, properties, resources, sites, statistics,
// automatic tasks.
void CreerParametres(TBaseXiKel& tables);
// Absence; the grid from `grille`; year, diploma, calculator, configuration, contact, DEP,
// national export and import, identity, printing, labels, single-user, grading, forecast, this
// edition's, properties, resources by their own reset; the sites for the grid's places per day;
// statistics and automatic tasks. A set the tables object does not have is passed over.
void InitialiserParametres(TBaseXiKel& tables, const TypeValeursInitialesGrille& grille);
void Initialiser();
void Finaliser();
}  // namespace BaseXiKelParametres

}  // namespace ql
