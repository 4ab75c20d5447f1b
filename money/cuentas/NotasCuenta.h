#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "cuentas/ClaseCuenta.h"
#include "cuentas/ResultadoNotaCuenta.h"
#include "cuentas/SolicitudNotaCuenta.h"
#include "caja/ReciboCaja.h"

class clsDB;
class IPreguntasNotaCuenta;
class IVentaNotaFiscal;

// The movements of an account that come from no sale or purchase: debit
// and credit notes, fiscal notes (which become a sale, for their fiscal
// document), advances of customers, suppliers and staff with their money
// taken in or paid out at once, and the payroll charges of staff.
//
// Every question (the kind of customer note, the invoice it changes, the
// right, the amount, how the money is paid, the credit days) is put
// before the transaction; the movement, its taxes, its money and the
// fiscal note's sale are written in one transaction; the messages and the
// voucher come after it.
class NotasCuenta {
 public:
  // Rights of the notes, by account and side.
  static constexpr qint32 kPermisoCreditoClientes = 25031;
  static constexpr qint32 kPermisoDebitoClientes = 25030;
  static constexpr qint32 kPermisoCreditoProveedores = 560;
  static constexpr qint32 kPermisoDebitoProveedores = 559;
  static constexpr qint32 kPermisoCreditoPersonal = 565;
  static constexpr qint32 kPermisoDebitoPersonal = 564;
  static qint32 Permiso(ClaseCuenta clase, bool credito);

  // The statements of the transaction, in order, for the tests that make
  // one fail or stop there.
  enum class Paso { Movimiento, Dinero, Venta, Vinculo, Confirmacion };

  NotasCuenta(clsDB& db, SesionCaja sesion, IPreguntasNotaCuenta& preguntas, IVentaNotaFiscal* ventaFiscal = nullptr,
              CacheCaja& cache = CacheCaja::Proceso());

  // Cuentas.NuevaNotaCuenta.
  ResultadoNotaCuenta NuevaNotaCuenta(const SolicitudNotaCuenta& s);

  // A customer's advance (money in, to the customer's credit) and an
  // employee's (money out, owed by the employee), as the cash register,
  // the sales windows, service and web orders register them.
  ResultadoNotaCuenta AdelantoCliente(const QString& cliente, const Monto& monto, const QString& concepto,
                                      bool imprimirComprobante, bool sinDialogo, bool soloEfectivo);
  ResultadoNotaCuenta AdelantoPersonal(const QString& empleado, const Monto& monto, const QString& concepto,
                                       bool imprimirComprobante, bool sinDialogo, bool soloEfectivo);

  // The entries of the statement window's menus.
  static SolicitudNotaCuenta NotaDebito(ClaseCuenta clase, const QString& parte);
  static SolicitudNotaCuenta NotaCredito(ClaseCuenta clase, const QString& parte);
  static SolicitudNotaCuenta Adelanto(ClaseCuenta clase, const QString& parte);
  // Staff payroll charges by origin: "P.SUELDO", "P.UTIL", "P.PREST",
  // "P.BONOS", "P.COMISIONES"; an empty request for another code.
  static SolicitudNotaCuenta CargoNomina(const QString& empleado, const QString& origen);
  static bool EsOrigenNomina(const QString& origen);

  // The advance's voucher data (report 21) of a stored movement; false
  // when it cannot be read.
  bool DatosComprobanteAdelanto(qint32 idMovimientoCuenta, ClaseCuenta clase, ReciboCaja::Datos& d);
  // The name on the party's card (empty when it cannot be read).
  QString NombreParte(const SolicitudNotaCuenta& s);

  // Texts the user is shown.
  static QString TextoCajaCerrada();
  static QString TextoVariasAlicuotas(const QString& producto, const QString& siglas);
  static QString TextoMontoCero();
  static QString TextoMostrarOrigen();

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  IPreguntasNotaCuenta& preguntas_;
  IVentaNotaFiscal* ventaFiscal_;
  CacheCaja& cache_;
};
