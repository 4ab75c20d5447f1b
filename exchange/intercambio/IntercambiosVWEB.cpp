#include "intercambio/IntercambiosVWEB.h"

#include "intercambio/clsConexionVWEB.h"

bool IntercambiosVWEB::ActualizarMB(bool& Actualizar) {
  Actualizar = false;
  return false;
}
bool IntercambiosVWEB::ConsultarMenuBoard() { return false; }
void IntercambiosVWEB::CargarCorteInventario(bool) {}
bool IntercambiosVWEB::Consultar_EntradaPedido(const QString&, clsRenglonESInventario*, bool& HuboConexionInternet) {
  HuboConexionInternet = false;
  return false;
}
bool IntercambiosVWEB::Consultar_EntradaVenta(qint32, qint32, clsRenglonESInventario*, bool& HuboConexionInternet) {
  HuboConexionInternet = false;
  return false;
}
bool IntercambiosVWEB::Procesar_EnviarEntradaInventario(qint32, bool) { return false; }
bool IntercambiosVWEB::Consultar_RenombrarCodigos() { return false; }
bool IntercambiosVWEB::AgregarDatosMaestros(DocumentoSolicitud&) { return false; }
void IntercambiosVWEB::LimpiarMarcasDepartamentos() {}
