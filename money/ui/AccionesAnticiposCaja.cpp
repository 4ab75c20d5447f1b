/*
 * Offers the register window three operations on advances and payment forms. Each method builds
 * the dialogs and authorisation its operation needs as locals, runs it to the end and reduces its
 * result to true or false, so no state is kept between calls.
 */
#include "ui/AccionesAnticiposCaja.h"

#include <QWidget>

#include "anticipos/AnulacionAnticipo.h"
#include "anticipos/AutorizacionCajaAplicacion.h"
#include "anticipos/EntregaAnticipo.h"
#include "anticipos/PreguntasAnticipoAplicacion.h"
#include "caja/DialogosCajaAplicacion.h"
#include "correccion/CorreccionFormaDePago.h"
#include "cuentas/ui/CuentasAnticipoAplicacion.h"
#include "seguridad/Seguridad.h"
#include "ui/VentanaCorreccionFormaDePago.h"

// True for either of the two outcomes that record something, a customer's payment or an employee's
// voucher; any other result gives false.
bool AccionesAnticiposCaja::AbonoVale(QWidget* ventana) {
  AutorizacionCajaAplicacion autorizacion;
  PreguntasAnticipoAplicacion preguntas(ventana);
  CuentasAnticipoAplicacion cuentas(ventana);
  // The operation is a temporary that ends with this statement, before the helpers declared above
  // it.
  const EntregaAnticipo::Resultado r = EntregaAnticipo(preguntas, autorizacion, cuentas).Entregar();
  return r == EntregaAnticipo::Resultado::AbonoCliente || r == EntregaAnticipo::Resultado::ValeEmpleado;
}

bool AccionesAnticiposCaja::AnularAdelanto(clsDB& db, const SesionCaja& sesion, qint32 idMovimiento) {
  DialogosCajaAplicacion dialogos;
  AutorizacionCajaAplicacion autorizacion;
  return AnulacionAnticipo(db, sesion, dialogos, autorizacion).Anular(idMovimiento, Seguridad::NombreProducto()) ==
         AnulacionAnticipo::Resultado::Anulado;
}

// The window that asks for the correction is built here over `ventana` but handed to Corregir,
// which decides on its use; `forma` and `punto` go with the movement's id. Only Hecha counts as
// success.
bool AccionesAnticiposCaja::CambiarFormaDePago(QWidget* ventana, clsDB& db, const SesionCaja& sesion,
                                               qint32 idMovimiento, const QString& forma, const QString& punto) {
  DialogosCajaAplicacion dialogos;
  AutorizacionCajaAplicacion autorizacion;
  VentanaCorreccionFormaDePago correccion(db, sesion, ventana);
  return CorreccionFormaDePago(db, sesion, dialogos, autorizacion)
             .Corregir(idMovimiento, forma, punto, correccion, Seguridad::NombreProducto()) ==
         CorreccionFormaDePago::Resultado::Hecha;
}
