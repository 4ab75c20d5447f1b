#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "asientos/typePreAsiento.h"
#include "numeros/Monto.h"

class clsDB;
class ModeloListadoPreAsientos;

// The lines of a period as the generation window lists them: one row per
// line in entry and line order, a blank row before each entry whose number
// differs from the previous line's (the running number starts at 1), the
// amount under "Debe" or "Haber" by its side, rows painted where the
// debits and credits seen so far balance, and the totals.
class ListadoPreAsientos {
 public:
  static constexpr int kColumnas = 18;
  enum Columna : int {
    cAsiento, cFecha, cTipo, cSubTipo, cConcepto, cDocumento, cMoneda, cDebe, cHaber, cISLRRetenido,
    cIVARetenido, cTipoAuxiliar, cAuxiliar, cCuentaBancaria, cComisionBancaria, cISLRRetenidoBanco,
    cISLRRetenidoAuxiliar, cDescripcionAuxiliar
  };

  struct Opciones {
    QString MascaraMoneda = QStringLiteral("#,##0.00");
    QString MascaraFechaCorta = QStringLiteral("dd/mm/yyyy");
    // Abbreviation of the default tax, for the header of its withholding.
    QString SiglasImpuesto = QStringLiteral("IVA");
  };

  static const QString kHojaExportacion;  // "Asientos"

  explicit ListadoPreAsientos(Opciones opciones) : opciones_(std::move(opciones)) {}

  // The eighteen headers.
  QStringList Encabezados() const;
  // Default widths of the columns, in pixels.
  static QList<int> AnchosPorDefecto();
  // Gives the grid its columns (headers and default widths).
  void PrepararColumnas(ModeloListadoPreAsientos& grid) const;

  // The query of the period's lines, bound by the period's five values in
  // order. The catalogue of event types and of account types is joined
  // where the database has it; without it those columns stay empty.
  static QString Consulta(clsDB& db);
  // The line is listed under "Debe" (else under "Haber").
  static bool EsDebe(bool EsReverso, qint32 DireccionFlujo);

  // Refills the grid and the totals; false when the query could not be
  // run or read to its end (the database has shown why): the grid stays
  // empty and the totals are zero.
  bool Llenar(clsDB& db, const typePreAsiento& periodo, ModeloListadoPreAsientos& grid);

  qint32 Renglones() const { return renglones_; }
  // "Renglones: n / Total Debe: ... / Total Haber: ... / Diferencia: ...".
  QString TextoTotales() const;

  // "Info Contable " company, a blank, yyyyMM and " Q" with the fortnight.
  static QString TituloExportacion(const QString& idCompania, const QDate& fecha, qint32 quincena);

 private:
  QString monto(const Monto& m) const;

  Opciones opciones_;
  qint32 renglones_ = 0;
  Monto debe_;
  Monto haber_;
};
