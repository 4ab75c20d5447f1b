#pragma once
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "taxes/QuincenaRetencion.h"
#include "taxes/RenglonRetencionIVA.h"

class clsDB;
class IServicioReportes;

// The VAT withholding vouchers of a company's purchases. A voucher is the
// set of fiscal purchases of the company that carry the same number in
// Compras.ComprobanteRetencion: the year and month of the purchase's
// registration and an eight-digit sequence of the company that never
// restarts. The list of a fortnight proposes numbers as a preview; a
// confirmation takes them from the company's counter (ContadoresRetencion)
// in one transaction, records each one given in ComprobantesRetencion (so
// none is ever given twice) and refuses, without writing, when the list it
// recomputes no longer matches the preview. Numbers stored are kept: a new
// voucher never reuses one, even one whose issue was undone.
class RetencionesIVACompras {
 public:
  static constexpr qint32 kPermisoVer = 26122;
  static constexpr qint32 kPermisoEditar = 26123;
  static constexpr qint16 kReporte = 99;
  static constexpr qint32 kTipoEvento = 52;

  // The company's data printed on the voucher, as the user confirmed it.
  struct Cabecera {
    QString nombre, rif, direccion;
  };
  struct Resumen {
    qint32 renglones = 0;    // rows listed
    qint32 nuevos = 0;       // new numbers opened by the proposals
    qint32 irregulares = 0;  // stored numbers to be replaced
    qint32 fueraDeOrden = 0;
  };
  struct Consulta {
    QString sql;     // the voucher rows, as report 99 prints them
    QString emitir;  // the statement that marks them issued
  };
  enum class Resultado {
    Hecho,
    SinPermiso,
    SinRenglones,
    // The list changed since it was shown (another station numbered it, or
    // a purchase changed): nothing was written; list again.
    Cambiaron,
    NoDisponible,  // no report service in this installation
    NoImpreso,     // the report did not run: nothing was marked
    Fallido,
  };
  struct Pendiente {
    qint32 idCompra = 0;
    QDate fecha;
  };

  RetencionesIVACompras(clsDB& db, const QString& idCompania);

  // Rights; the security service's by default.
  std::function<bool(qint32)> tienePermiso;
  // The server's date and time; the security service's by default.
  std::function<QDateTime()> ahoraServidor;

  void Periodo(const QuincenaRetencion& q) { periodo_ = q; }
  const QuincenaRetencion& Periodo() const { return periodo_; }

  // FROM, WHERE and ORDER of every query over withholding rows.
  QString CondicionListaRetenciones(bool porPeriodo, const QString& condicion, bool ordenado,
                                    bool emitidosPrimero) const;

  // The first sequence proposals may use: after the last one the company's
  // counter gave (or, before it gave any, after the highest stored). A
  // sequence typed lower than that is raised to it; a higher one is kept.
  bool CargarUltimoComprobante();
  qint64 CorrelativoDesde() const { return desde_; }
  void CorrelativoDesde(qint64 v) { desde_ = v < 1 ? 1 : v; }
  // A text that is not a number counts as 1.
  void CorrelativoDesdeTexto(const QString& t);
  // The highest issued number of the company, by sequence; empty when none.
  const QString& UltimoEmitido() const { return ultimoEmitido_; }

  // Lists the rows of the fortnight and proposes their numbers.
  bool GenerarListaRetenciones(bool refrescarUltimo);
  const QVector<RenglonRetencionIVA>& Renglones() const { return renglones_; }
  const Resumen& Totales() const { return resumen_; }
  bool HayFueraDeOrden() const { return resumen_.fueraDeOrden > 0; }

  // Writes the proposals of the list shown, in one transaction.
  Resultado ConfirmarCorrelativos();

  // A purchase of the two months before the fortnight whose voucher was
  // not issued; false when the query failed.
  bool VerificarPeriodosAnteriores(std::optional<Pendiente>& pendiente);

  // The rows of one voucher, whatever its fortnight; without a number the
  // numbered rows of the fortnight.
  // A valid date prints as the voucher's date (the one an issue gives it).
  Consulta ConsultaComprobante(const QString& numero, const Cabecera& cabecera, const QDateTime& fecha = {}) const;
  // The latest registration among the voucher's purchases, else the server's
  // time; invalid when it cannot be read.
  QDateTime FechaComprobante(const QString& numero);
  // Prints report 99 of the voucher and, once it ran, marks it issued and
  // dates it in one transaction.
  Resultado EmitirComprobante(const QString& numero, const Cabecera& cabecera, IServicioReportes& reportes);
  // Clears the number and issued flag of every purchase of the company that
  // bears it; the number itself is never given again.
  Resultado DeshacerEmisionComprobante(const QString& numero);
  // Sets or clears the end-of-batch mark of a purchase of the company.
  Resultado AlternarFinDeLote(qint32 idCompra);

  // The company's invoices with a voucher, of every branch, whose document,
  // voucher number or supplier name holds the text as typed (wildcards
  // taken literally); the first column is the purchase.
  QString ConsultaBusqueda(const QString& texto) const;
  // The voucher number of a purchase of the company; empty when none.
  QString ComprobanteDeCompra(qint32 idCompra) const;

  // The sequence of a stored number: its last eight characters.
  static std::optional<qint64> Secuencia(const QString& numero);
  static QString Numero(const QString& prefijo, qint64 secuencia);
  // The day of a date as the engine hands it back (a date value, or
  // SQLite's text).
  static QDate DiaDe(const QVariant& v);

 private:
  bool permiso(qint32 p) const;
  bool leerRenglones(QVector<RenglonRetencionIVA>& filas) const;
  // The proposals and states of rows read in list order, from `desde`.
  void proponer(QVector<RenglonRetencionIVA>& filas, qint64 desde, Resumen& r, QVector<qint64>* nuevas) const;
  // The counter's last sequence; no value when it cannot be read.
  std::optional<qint64> ultimoDado() const;
  bool cargarUltimoEmitido();
  bool registrarEvento(const QString& codigo, const QString& descripcion, qint32 registro);

  clsDB& db_;
  QString compania_;
  QuincenaRetencion periodo_;
  qint64 desde_ = 1;
  QString ultimoEmitido_;
  QVector<RenglonRetencionIVA> renglones_;
  Resumen resumen_;
};
