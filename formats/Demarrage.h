// The table file formats: the record layouts of each school table by base kind and version, their
// converters, instantiators and initial-record managers.
// Declares its start-up units (after those of the libraries below it), in dependency order.
#pragma once
namespace ql::formats {
void DeclarerUnites();
}
