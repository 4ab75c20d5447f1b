/*
 * Refuses company selection and branch values until an implementation overrides these defaults.
 * Selections raise a notice and come back unaccepted, the inventory variant by way of the plain
 * one. Storing a value also raises a notice, whereas reading one notes the call with
 * ObservadorRespaldos and resets its outputs.
 */
#include "ServiciosCompania.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

bool ServiciosCompania::SeleccionarCompaniaSesion(bool) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de compañía"));
  return false;
}

QString ServiciosCompania::SeleccionarCompania(bool& seAcepto, bool, bool, const QString&, QString&) {
  // Set before the notice so the empty code returned can't pass for an accepted choice; the branch
  // code keeps whatever the caller passed in.
  seAcepto = false;
  ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de compañía"));
  return {};
}

QString ServiciosCompania::SeleccionarCompaniaInventario(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                                                         const QString& companiaFija, QString& codigoSede,
                                                         QString& inventario, const QString&) {
  // Cleared here because the call below has no inventory parameter. That call is virtual, so an
  // override of SeleccionarCompania also serves this method.
  inventario.clear();
  return SeleccionarCompania(seAcepto, botonCancelar, soloDevolverCodigo, companiaFija, codigoSede);
}

bool ServiciosCompania::EstablecerValorSede(const QString&, qint32, const QString&, qint32, const QString&, QString&,
                                            QString&) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El registro de valores de la sucursal"));
}

bool ServiciosCompania::ValorSede(const QString&, qint32& tipo, QString& valorTexto, qint32& valorLargo,
                                  QString& rutaArchivo, QString, QString) {
  ObservadorRespaldos::anotar("ServiciosCompania::ValorSede");
  // All four outputs are reset, so a variable reused across several reads doesn't carry the
  // previous value into this one.
  tipo = 0;
  valorLargo = 0;
  valorTexto.clear();
  rutaArchivo.clear();
  return false;
}
