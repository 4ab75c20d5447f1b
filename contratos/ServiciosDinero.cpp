#include "ServiciosDinero.h"

bool ServiciosDinero::ObtenerFactorCambio(QString&, Monto&, bool, QString&, bool&, bool, bool&) { return false; }

bool ServiciosDinero::UbicarPrecio(PeticionPrecio&, clsDB&, const clsSQLSyntaxEngine&) { return false; }

typeCostoImportacion ServiciosDinero::CostoImportacionVacio(const QString&) { return {}; }
