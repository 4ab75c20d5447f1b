#pragma once
#include <QString>
#include <QtGlobal>

class IAutorizacionCaja;
class ICuentasAnticipo;
class IPreguntasAnticipo;

// Handing out, from the register, a customer's advance (money in, to the
// customer's credit) or an employee's voucher (money out, charged to the
// employee): the cashier picks which and for whom, the right is checked
// for the user itself, and the accounts' payment window does the rest
// with the concept built here.
class EntregaAnticipo {
 public:
  static constexpr qint32 kPermisoAbonoCliente = 547;
  static constexpr qint32 kPermisoValeEmpleado = 622;
  static constexpr qint32 kBusquedaClientes = 2;
  static constexpr qint32 kBusquedaPersonal = 8;

  // Rehusado: told why (the final consumer's account takes no advance).
  enum class Resultado { Cancelado, SinPermiso, Rehusado, AbonoCliente, ValeEmpleado };

  EntregaAnticipo(IPreguntasAnticipo& preguntas, IAutorizacionCaja& autorizacion, ICuentasAnticipo& cuentas);

  // After an advance or a voucher stored the caller reloads its movement
  // list; one given up in the accounts' window answers Cancelado.
  Resultado Entregar();

  static QString ConceptoCliente(const QString& codigo, const QString& descripcion);
  static QString ConceptoEmpleado(const QString& codigo, const QString& descripcion);

 private:
  IPreguntasAnticipo& preguntas_;
  IAutorizacionCaja& autorizacion_;
  ICuentasAnticipo& cuentas_;
};
