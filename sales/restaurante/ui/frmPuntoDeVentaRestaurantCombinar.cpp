// Combining the marked accounts of the accounts window into the first one
// marked: the marks in list order, the question, the combine in one
// transaction, and what the user is told once it is over.
#include <QApplication>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "restaurante/CombinacionCuentas.h"
#include "seguridad/Seguridad.h"
#include "restaurante/ui/ModeloCuentasAbiertas.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"

std::vector<CombinacionCuentas::Cuenta> frmPuntoDeVentaRestaurant::CuentasMarcadas() const {
  std::vector<CombinacionCuentas::Cuenta> cuentas;
  const std::vector<ModeloCuentasAbiertas::Fila>& filas = modelo_->Filas();
  for (size_t i = 0; i < filas.size(); ++i)
    if (filas[i].Marcada) cuentas.push_back({filas[i].idVenta, filas[i].RWVS});
  return cuentas;
}

void frmPuntoDeVentaRestaurant::CombinarCuentas() {
  if (!p484_) {
    QApplication::beep();
    return;
  }
  if (!db()) return;
  ocupadoAccion_ = true;
  const std::vector<CombinacionCuentas::Cuenta> cuentas = CuentasMarcadas();
  if (cuentas.size() < 2) {
    avisar(CombinacionCuentas::MensajeMarcarCuentas());
    // The marks made stay: the user adds the missing one and tries again.
    ocupadoAccion_ = false;
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea combinar estas cuentas?"),
                                      vb::YesNo | vb::Question | vb::DefaultButton2,
                                      QStringLiteral("Confirmar")) == vb::Yes) {
    QString razon;
    // The accounts' stamps as listed: an account another station changed,
    // completed or annulled since stops the whole combine.
    if (CombinacionCuentas::UnirCuentas(*db(), cuentas, razon))
      ServicioMensajes::MsgBox(QStringLiteral("Cuentas combinadas con éxito"), vb::Information, windowTitle());
    else if (!razon.isEmpty())
      // The transaction is over: rolled back, nothing changed.
      ServicioMensajes::MsgBox(razon, vb::Exclamation, Seguridad::NombreProducto());
  }
  ocupadoAccion_ = false;
  // Every mark goes with the refresh.
  if (!cerrando_) RefrescarVista();
}
