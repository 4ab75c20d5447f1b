#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;

// What the touch sale window writes of a restaurant account outside the
// account's own save: its annulment, its waiter, its table, its customer
// when the document is issued, and its removal once a financed service
// order took its place. Each change is one transaction of its own with its
// row in the event log, and each names the account's row only while the
// row is still as the window loaded it: open (neither completed nor
// annulled) and with the stamp (RWVS) the window read. An account paid or
// changed at another station meanwhile is left alone and the caller is
// told so. Nothing is asked and nothing is shown here: the questions come
// before, the messages after the commit.
class CuentasPos03 {
 public:
  enum class Resultado {
    Hecho,
    // The account was completed, annulled, changed or removed by another
    // station since it was loaded (or money was taken on it).
    NoCalifica,
    // Nothing to write: the row already holds the value.
    SinCambio,
    // The new table is held by another open account.
    MesaOcupada,
    // Money moved for the account: it stays.
    TienePagos,
    Error,
  };

  // Event log rows.
  static constexpr qint32 kEventoMesa = 26;
  static constexpr qint32 kEventoAnulacion = 9;
  static constexpr qint32 kEventoVendedor = 26;
  static constexpr qint32 kEventoCliente = 47;
  static constexpr qint32 kEventoServicio = 9;
  static QString EventoMesa() { return QStringLiteral("RSCM"); }
  static QString EventoAnulacion() { return QStringLiteral("ANCU"); }
  static QString EventoVendedor() { return QStringLiteral("RCVC"); }
  static QString EventoCliente() { return QStringLiteral("CCLV"); }
  static QString EventoServicio() { return QStringLiteral("ECSF"); }
  // The most the annulment's comment keeps.
  static constexpr int kLargoComentario = 255;

  static QString TextoNoCalifica();
  // Why an account money was taken on is not annulled, and what is done
  // instead.
  static QString TextoConAbonos();

  explicit CuentasPos03(clsDB& db) : db_(db) {}

  // The stamp of the account's row as stored now; -1 when there is no row
  // or it cannot be read.
  qint64 Sello(qint32 idVenta);

  struct Anulacion {
    qint32 idVenta = 0;
    qint64 Sello = 0;  // the stamp loaded with the account
    qint32 Razon = 0;
    QString Comentario;
    // The user who annulled it: the supervisor who authorised it, or the
    // user himself on his own right.
    QString AnuladoPor;
    QDateTime Ahora;  // the server's clock
  };
  // Marks the account annulled. Its lines stay and no stock moves (the
  // account never moved any). An account money was taken on stays open to
  // be charged (TienePagos, with TextoConAbonos as the reason).
  Resultado Anular(const Anulacion& a);

  // Whether the account may be annulled as it is stored now, read before
  // the user is asked the reason; writes nothing. Hecho when it may,
  // NoCalifica when it is no longer open, TienePagos when money was taken
  // on it, each with its reason in Motivo.
  Resultado PuedeAnularse(qint32 idVenta);

  // An account left without a line stored (opened at its table and never
  // saved with one) is removed with its table's claim, so the table is
  // free again; SinCambio when it holds lines, whatever their state, or is
  // no open draft any more. Money taken on it keeps it (TienePagos).
  Resultado RetirarSiVacia(qint32 idVenta, qint64 sello);

  // Gives the account another waiter.
  Resultado CambiarVendedor(qint32 idVenta, qint64 sello, const QString& vendedor);

  // Moves the account to another table of its ambient (an empty table for
  // an ambient without tables): the row and the table's claim move
  // together, the event names the old and the new table and the account.
  Resultado MoverMesa(qint32 idVenta, qint64 sello, const QString& mesaAnterior, const QString& mesaNueva,
                      const QString& usuario);

  // The customer chosen when a document is issued for a stored sale: a
  // different customer is written on the row's stamp with an event; the
  // same one writes nothing.
  Resultado CambiarClienteAlEmitir(qint32 idVenta, qint64 sello, const QString& idCliente);

  // The service order `idOrden` was stored for exactly this customer and
  // patient (an empty patient is an order without patient).
  bool OrdenDeClientePaciente(qint32 idOrden, const QString& idCliente, const QString& idPaciente, bool& coincide);

  // The account of an attention becomes the financed service order: the
  // attention is pointed at the order and the account removed, with its
  // lines, in one transaction. An account money moved for is not removed.
  Resultado ReemplazarPorServicio(qint32 idVenta, qint64 sello, qint32 idOrden);

  // The reason of the last refusal (empty after Hecho or SinCambio).
  const QString& Motivo() const { return motivo_; }

  // Heard as each step begins (tests of a failure at each step); false
  // makes the step fail as if its statement had.
  enum class Paso { Fila, Dinero, Cambio, Evento };
  std::function<bool(Paso)> AlPaso;

 private:
  // Claims the row for this transaction: bumps its stamp while it is still
  // open and as it was loaded. False when no row qualified.
  bool TomarFila(qint32 idVenta, qint64 sello, bool& tomada);
  // -1 unreadable, 0 none, 1 some.
  int TienePagos(qint32 idVenta);
  bool Evento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 codigo,
              const QString& cadena = {});
  Resultado Ejecutar(const std::function<Resultado()>& cuerpo);
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  QString motivo_;
};
