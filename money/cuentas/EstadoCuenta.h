#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "caja/SesionCaja.h"
#include "cuentas/IOperacionesEstadoCuenta.h"
#include "cuentas/PermisosCuenta.h"
#include "cuentas/typeRenglonCuenta.h"

class clsDB;
class IPreguntasEstadoCuenta;

// What the statement window starts, with the user's rights checked here
// and not in the window: every entry of its menus and buttons ends in one
// call of this class, which refuses what the rights of the account do not
// allow ("No tiene permiso para realizar esta función"), asks what must be
// asked before anything is written, and hands the operation on.
class EstadoCuenta {
 public:
  static constexpr qint32 kPermisoProntoPagoVencido = 464;

  enum class Resultado {
    Hecho,       // the account changed: the window reloads it
    SinCambios,  // nothing was written (cancelled, declined, not available)
    SinPermiso,  // refused by the rights, with the message shown
  };

  // The entries of the Operations menus, by their index in each menu.
  enum class Operacion {
    NotaDebito,
    NotaCredito,
    Adelanto,
    ReimprimirPagos,
    AnularPagos,
    Reembolsar,
    Sueldo,
    Utilidades,
    Prestaciones,
    Bonos,
    Comisiones,
  };
  // The entry of a menu index of an account's Operations menu; false for a
  // separator or an index the menu does not have.
  static bool OperacionDeMenu(ClaseCuenta clase, qint32 indice, Operacion& op);

  // `verificar` asks a right silently (the statement reads its table once
  // with it, and asks again the two rights checked when they are used).
  EstadoCuenta(clsDB& db, SesionCaja sesion, PermisosCuenta::Verificador verificar,
               std::shared_ptr<IPreguntasEstadoCuenta> preguntas,
               std::shared_ptr<IOperacionesEstadoCuenta> operaciones = {});

  const TablaPermisosCuenta& Permisos() const { return permisos_; }
  bool PermisoOK() const { return permisos_.PermisoOK(); }

  // "No tiene permiso para realizar esta función", titled with the product.
  static void AvisarPermisoDenegado();

  // Starts a payment of the account (the new-payment buttons, the row
  // entries, the refund of credits, the unseen payments of other windows):
  // the right to pay first, then the route among those the user holds.
  Resultado IniciarPago(const IOperacionesEstadoCuenta::Contexto& c, const QString& cobrador, bool enTransaccion,
                        bool absorberCredito, bool modoAnulacion);

  // An Operations menu entry; idMovimientoNuevo gets the note's key.
  Resultado Operar(const IOperacionesEstadoCuenta::Contexto& c, Operacion op, qint32& idMovimientoNuevo);

  // Row entries on the selected movement (`linea` is its line).
  Resultado CambiarVencimiento(const IOperacionesEstadoCuenta::Contexto& c);
  Resultado CambiarRetenciones(const IOperacionesEstadoCuenta::Contexto& c);
  Resultado AplicarProntoPago(const IOperacionesEstadoCuenta::Contexto& c, const typeRenglonCuenta& linea);
  Resultado EliminarMovimiento(const IOperacionesEstadoCuenta::Contexto& c, const typeRenglonCuenta& linea);
  void MostrarDesgloseImpuesto(const IOperacionesEstadoCuenta::Contexto& c);
  void ImprimirMovimiento(const IOperacionesEstadoCuenta::Contexto& c);
  void EmitirEstadoCuenta(const IOperacionesEstadoCuenta::Contexto& c, bool todos);
  void PlanificacionCobranzas(const IOperacionesEstadoCuenta::Contexto& c, qint32 indice);

  // The selected receivables movement's concept; needs the due-date right.
  Resultado EditarConcepto(const IOperacionesEstadoCuenta::Contexto& c, const QString& concepto);

  IOperacionesEstadoCuenta& Operaciones() const { return *operaciones_; }

 private:
  bool refusar(bool permitido);

  clsDB& db_;
  SesionCaja sesion_;
  PermisosCuenta::Verificador verificar_;
  std::shared_ptr<IPreguntasEstadoCuenta> preguntas_;
  std::shared_ptr<IOperacionesEstadoCuenta> operaciones_;
  TablaPermisosCuenta permisos_;
};
