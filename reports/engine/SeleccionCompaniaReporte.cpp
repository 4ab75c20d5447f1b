#include "SeleccionCompaniaReporte.h"

SeleccionCompaniaReporte::OpcionesSeleccion SeleccionCompaniaReporte::OpcionesSeleccionCompania(
    qint32, const PermisosCompania&) {
  return {};
}
SeleccionCompaniaReporte::Condicion SeleccionCompaniaReporte::CondicionCompaniaParam(const AlcanceCompania&,
                                                                                     const ArgumentosCondicion&) {
  return {};
}
QString SeleccionCompaniaReporte::CondicionCompania(const AlcanceCompania&, const clsSQLSyntaxEngine&,
                                                    const ArgumentosCondicion&) {
  return {};
}
bool SeleccionCompaniaReporte::CargarDatosCompania(AlcanceCompania&, clsDB&, const QString&, const QString&) {
  return false;
}
QString SeleccionCompaniaReporte::TextoEncabezadoFiscalCompania(const AlcanceCompania&) { return {}; }
QString SeleccionCompaniaReporte::CamposEmailReporte(const clsSQLSyntaxEngine&, qint32, const QString&,
                                                     const QString&, const QString&, const QString&,
                                                     const QString&) {
  return {};
}
