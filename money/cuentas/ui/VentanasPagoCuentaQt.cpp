/*
 * Puts the payment windows' two questions on screen, which movement to pay and how much of it,
 * each in a modal window whose answer comes back through a reference argument.
 */
#include "cuentas/ui/VentanasPagoCuentaQt.h"

#include <QWidget>

#include "RegistroServicios.h"
#include "busqueda/basVentanaBusqueda.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/ui/frmAgregarPagoCuenta.h"

bool VentanasPagoCuentaQt::ElegirMovimiento(QWidget* propietario, clsDB& db,
                                            const clsRenglonPagoACuenta::Consulta& consulta, const QString& titulo,
                                            qint32& idMovimientoCuenta) {
  ArgumentosVentanaBusqueda a;
  a.vSQL = clsRenglonPagoACuenta::TextoConsulta(db, consulta);
  a.FormOrigen = propietario;
  a.TituloVentana = titulo;
  a.db = &db;
  ResultadoVentanaBusqueda r;
  if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r) || r.Resultado.isEmpty() || r.TotalRegistros < 1)
    return false;
  bool ok = false;
  // The search answers with text, so a result that is not a number, or is 0, counts as nothing
  // chosen.
  idMovimientoCuenta = r.Resultado.toInt(&ok);
  return ok && idMovimientoCuenta != 0;
}

bool VentanasPagoCuentaQt::PedirMontoAPagar(QWidget* propietario, MontoAPagarMovimiento& monto,
                                            const clsRenglonPagoACuenta& lineas) {
  const DatosClaseCuenta* clase = DatosClaseCuenta::PorCodigo(lineas.Cuenta());
  frmAgregarPagoCuenta dialogo(monto, clase ? clase->clase : ClaseCuenta::Cobrar, propietario);
  dialogo.exec();
  // The answer is read from the proposal, not from what exec() returns; an unknown account code
  // falls back to Cobrar.
  return dialogo.Aceptar();
}

void VentanasPagoCuentaQt::Instalar() {
  RegistroServicios::Instalar<IVentanasPagoCuenta>(std::make_shared<VentanasPagoCuentaQt>());
}
