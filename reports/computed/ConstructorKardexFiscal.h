#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "computed/ConstructorReporteTemporal.h"

// The fiscal movement ledger of a company's month (action
// "resumenkardexarticulo"): the ledger rows of the month's fiscal
// purchases, internal entries and exits, transfers to another branch,
// issued invoices and credit notes and stock adjustments, each document's
// rows deleted and written again with the run's id, then the quantity on
// hand after each row per item and unit, carried from the month's first
// snapshot. The rows stay after the run (the report reads them by id).
//
// The whole run is one transaction, in the month's turn (BloqueoKardexFiscal):
// two stations never rebuild one month at once, and any failure, a cancel
// or a killed program leaves the table as it was.
class ConstructorKardexFiscal : public ConstructorReporteTemporal {
 public:
  // The stock-ledger column that ties a ledger row to its document.
  enum class ColumnaDocumento { Ingreso, Egreso, Traslado, Venta, Ajuste };

  bool TransaccionPropia() const override { return true; }
  // The month and year of the context's options.
  QString Ejecutar(ContextoReporteTemporal& c) override;

  // The run's id (c.IdInstancia, drawn here when the opener gave none)
  // when the whole month was rebuilt; empty when there is no snapshot in
  // the month, on any failure (noted in c.Errores) or on a cancel. Writes
  // c.Descriptor ("marzo 2026").
  QString GenerarKardexFiscal(ContextoReporteTemporal& c, qint32 Mes, qint32 Anno);

  // Writes the ledger rows of one document under c.IdInstancia: every
  // stock-ledger row of it whose item is visible, kept in stock and of
  // type 0, with the document's data. Blank texts are written as Null.
  // Meant for the run's transaction.
  bool InsertarKardexDocumento(ContextoReporteTemporal& c, bool EsEntrada, bool EsProveedor, const QString& Tercero,
                               const QDate& Fecha, qint32 TipoDocumento, const QString& NumeroDocumento,
                               ColumnaDocumento Columna, qint32 IdDocumento, bool Interno,
                               bool UsarDiferenciaAjuste, const QString& Etiqueta);

  // The number as the ledger keeps it: trimmed, its last 25 characters.
  static QString NumeroDocumento(const QString& numero);
  static QString NombreColumna(ColumnaDocumento columna);

  // The steps of a run, in order, as AntesDe names them. "Bloqueo" comes
  // before the turn is asked for; "Seleccion" and "Borrar" once per kind of
  // document, "Insertar" once per block of a kind's documents, "Saldo"
  // once per block of balances.
  static const QStringList& Pasos();

  // Called before each step; false fails the run there (as any failure:
  // everything rolled back). Unset: every step goes on.
  std::function<bool(const QString& paso)> AntesDe;
  // How long a run waits for another station's run of the same month.
  int EsperaBloqueoSegundos = 60;

  // One kind of document the ledger counts (its selection and row data).
  struct Clase;
  // How many documents one insert writes, and how many balances one
  // update sets.
  static constexpr int kBloqueDocumentos = 50;
  static constexpr int kBloqueSaldos = 100;

 private:
  // The data of one document its ledger rows carry.
  struct Documento {
    qint32 id = 0;
    QString tercero;
    QDate fecha;
    qint32 tipo = -1;
    QString numero;
  };
  bool insertarDocumentos(ContextoReporteTemporal& c, bool EsEntrada, bool EsProveedor, ColumnaDocumento Columna,
                          bool Interno, bool UsarDiferenciaAjuste, const QString& Etiqueta,
                          const QList<Documento>& documentos);
  bool paso(ContextoReporteTemporal& c, const char* nombre);
  bool reconstruirClase(ContextoReporteTemporal& c, const Clase& clase, const QDate& desde, const QDate& hasta);
  bool calcularSaldos(ContextoReporteTemporal& c, const QDate& desde);
};
