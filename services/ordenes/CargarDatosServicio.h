#pragma once
#include <QtGlobal>

#include "ordenes/typeDatosServicio.h"

class clsDB;
class clsRecordset;

// The header of the current row of a set over OrdenServicios (all its
// columns), with the row's stamp captured. A NULL or missing column gives
// the field's empty value; the state's title is read through db. A load
// writes nothing.
typeDatosServicio CargarDatosServicio(clsDB& db, const clsRecordset& rs);

// Reads order idOrden into *datos; false when it cannot be read or is gone.
bool CargarServicio(clsDB& db, qint32 idOrden, typeDatosServicio& datos);
