#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
class EntornoServicios;

// The service history of a customer and one of the customer's patients:
// every line of their valid orders, newest order first, split into the
// lines of financed orders (with what was paid and what remains) and the
// others; the newest invoice and the newest advance paid on their
// instalments; and the deletion of the patient with what hangs on it.
// Codes always travel as bound values; an empty code is a null value and
// so matches no order.
class HistorialServicios {
 public:
  // Right of our own to delete a patient (another user may grant it): the
  // deletion takes the patient's appointments, plans, attentions and
  // histories with it, so it is not left to whoever may open the history.
  static constexpr qint32 kPermisoEliminarPaciente = 579;

  // A query with its "?" values in order.
  struct Consulta {
    QString sql;
    QVariantList valores;
  };
  struct Fila {
    qint32 idRenglon = 0;
    QDateTime fecha;
    QString personal;
    bool financiado = false;
    QString codigoItem;
    QString descripcionItem;
    QString descripcionServicio;
    Monto cantidad;
    Monto precio;
    Monto facturado;
    Monto recibo;
    // Its sale was given back and no sale bills it now: owed again.
    bool devuelto = false;
    // Financed lines: the invoiced amount when there is one, else the
    // receipts; the remainder is the price less it.
    Monto abono() const { return facturado > Monto() ? facturado : recibo; }
    Monto resta() const { return precio - abono(); }
  };
  struct Historial {
    std::vector<Fila> financiados;
    std::vector<Fila> otros;
    Monto saldo;
    bool hayMovimiento = false;
  };
  // The newest invoice or advance: the line it paid (0: none) and its
  // number and date.
  struct UltimoMovimiento {
    qint32 idRenglon = 0;
    qint32 idDocumento = 0;
    QString numero;
    QDateTime fecha;
  };
  // What a patient's deletion took away.
  struct Eliminados {
    qint32 atenciones = 0;
    qint32 citas = 0;
    qint32 planes = 0;
    qint32 desvinculados = 0;
    qint32 historias = 0;
    // Rows of the clinical record, dental chart versions, annotations and
    // attached files.
    qint32 clinica = 0;
    bool clienteEliminado = false;
  };
  // The steps of the deletion, for the failure hook.
  enum class Paso { Atenciones, Citas, Planes, Desvincular, Historias, Clinica, Paciente, Cliente, Confirmar };

  explicit HistorialServicios(clsDB& db);

  // The lines of the customer's and patient's valid orders, newest order
  // first (Codigo, Fecha, PrimerPersonal, Financiado, CodigoItem,
  // DescripcionItem, [DescripcionServ,] Cantidad, Precio, Facturado,
  // Recibo).
  static Consulta CadenaSQLHistorialServicios(const QString& idCliente, const QString& idPaciente,
                                              bool IncluirDescripcionServicio);

  // False when the query could not be run (the lists stay empty).
  bool Cargar(const QString& idCliente, const QString& idPaciente, Historial& h);
  bool UltimaVenta(const QString& idCliente, const QString& idPaciente, UltimoMovimiento& u);
  bool UltimoRecibo(const QString& idCliente, const QString& idPaciente, UltimoMovimiento& u);
  // The customer's name; false when the query could not be run (an
  // unknown customer gives an empty name).
  bool NombreCliente(const QString& idCliente, QString& nombre);
  // The customer's patients; none while the clinic's tables are missing.
  QStringList Pacientes(const QString& idCliente);
  // The order of a service line; 0 when there is none.
  qint32 OrdenDeRenglon(qint32 idRenglon);
  // The sales and receipts that pay an order's instalments (or bill it
  // whole), each key once, ascending.
  struct Cobros {
    std::vector<qint32> ventas;
    std::vector<qint32> recibos;
  };
  // False when they could not be read.
  bool CobrosOrden(qint32 idOrden, Cobros& c);
  // What `despues` has that `antes` had not: the newest sale and receipt
  // taken in between (0: none).
  static std::pair<qint32, qint32> CobrosNuevos(const Cobros& antes, const Cobros& despues);

  // The patient has valid orders (then it may not be deleted).
  bool TieneOrdenesValidas(const QString& idCliente, const QString& idPaciente);
  // Deletes the patient with its attentions, appointments, treatment plans,
  // histories, clinical record, dental charts, annotations and attached
  // files (orders keep their lines and lose the history number) in
  // one transaction, and the customer too when it is not "DEF" and nothing
  // else refers to it: that last step may fail alone (its savepoint is
  // undone) and never fails the deletion. A patient already gone, or with
  // a valid order or an insurer authorisation by then, deletes nothing.
  // Never asks or tells: false with
  // the reason in Motivo() when nothing was deleted.
  bool EliminarPaciente(const QString& idCliente, const QString& idPaciente, Eliminados& e);
  const QString& Motivo() const { return motivo_; }

  // Asked before each step; false makes that step fail. Unset: none fails.
  std::function<bool(Paso)> fallar;

 private:
  bool paso(Paso p);
  bool borrar(Paso p, const QString& tabla, const QString& idCliente, const QString& idPaciente, qint32& n);
  void eliminarCliente(const QString& idCliente, bool& eliminado);
  bool ultimo(const QString& sql, const QString& idCliente, const QString& idPaciente, UltimoMovimiento& u);

  clsDB& db_;
  QString motivo_;
};
