#pragma once
#include <QString>
#include <QtGlobal>

#include "campos/AjustesCampos.h"
#include "numeros/Monto.h"

class ModeloReport;
class RegistroReport;
class ItemReport;
class clsRecordset;
struct ColumnaReport;

// What the list windows share about their report grids: the standard
// texts, ready-made column sets, cells from recordset fields, filling from a
// recordset, fitting text columns, filtering, remembering and restoring the
// selected row across a refill, reading the selection, colouring a record
// and the spreadsheet export. Everything runs on the user-interface thread.
//
// Fields are given as a recordset and the 0-based position of the field.
class ListadoReport {
 public:
  // Modes of the sale-line columns.
  enum ModoRenglonesVenta : qint16 { kVentasOficina = 0, kPuntoDeVentaTeclado = 1, kPuntoDeVentaTouch = 2 };
  // Light tints the windows colour records with.
  static constexpr qint32 kRojoClaro = 13816575;
  static constexpr qint32 kAzulClaro = 16765650;
  static constexpr qint32 kVerdeClaro = 13828050;

  // The grid's standard texts.
  static void PrepararReport(ModeloReport& grid);
  // A right-aligned money column.
  static void ColumnaMoneda(ColumnaReport& columna);
  static void ColumnasRenglonesVenta(ModeloReport& grid, qint16 modo);
  // The flag tells the touch payment window; it changes nothing.
  static void ColumnasFormasDePago(ModeloReport& grid, bool touch);

  // True for the text field types (129, 130, 200, 202).
  static bool EsCampoTexto(int tipo);
  // Width of a column for a field: 80 integers, 120 dates, 9 per defined
  // character of text, 90 anything else; times the factor, rounded half to
  // even.
  static qint32 AnchoColumnaCampo(const clsRecordset& rs, int campo, float factor);
  // One column per field, captioned with its name; the first (the key a
  // search returns) hidden. Empties the grid first. A text with no size
  // the engine gives is fitted too, no wider than a text of 50.
  static void ColumnasDesdeRecordset(ModeloReport& grid, const clsRecordset& rs, float factor);
  // One record per row from the recordset's current position to its end,
  // then the rows rebuilt and the grid refreshed.
  static void AgregarFilaRecordset(ModeloReport& grid, clsRecordset& rs);
  // Fits the text columns to their content, longest defined size first,
  // each once.
  static void AjustarColumnas(ModeloReport& grid);

  static ItemReport& AgregarItemFecha(RegistroReport& registro, const clsRecordset& rs, int campo);
  static ItemReport& AgregarItemMoneda(RegistroReport& registro, const clsRecordset& rs, int campo,
                                       bool enBlancoSiCero);
  static ItemReport& AgregarItemMonto(RegistroReport& registro, const Monto& monto, bool enBlancoSiCero);

  // Filters by the trimmed text once it is longer than `minimo`; shorter
  // texts clear the filter. Rebuilds only when the filter changes.
  static void FiltrarReport(ModeloReport& grid, const QString& texto, qint32 minimo);
  // The single selected row, -1 when not exactly one; the grid is emptied
  // for a refill in every case.
  static qint32 FilaSeleccionada(ModeloReport& grid);
  // Selects the row alone (the first, without scrolling, for an index below
  // 0), after rebuilding the rows when asked. A row that does not exist
  // changes nothing.
  static void SeleccionarFila(ModeloReport& grid, qint32 fila, bool reconstruir);
  // Selects the row of a record alone (-1: nothing is done); false when the
  // record has no row (filtered out), which leaves nothing selected.
  static bool SeleccionarRegistro(ModeloReport& grid, int registro);
  // First item of the single selected row as text; empty when not exactly
  // one row is selected, after a warning when asked.
  static QString ValorFilaSeleccionada(const ModeloReport& grid, bool avisar);
  // Record of the single selected row; -1 likewise.
  static int RegistroSeleccionado(const ModeloReport& grid, bool avisar);
  // Every item of the record gets the background colour (red in the low byte).
  static void ColorearRegistro(ModeloReport& grid, int registro, qint32 color);

  // Exports every record and column to a new workbook and opens it with
  // the desktop's spreadsheet program. Empty title and sheet name become
  // "Libro Exportado". False when the grid is empty (the user is told) or
  // the workbook could not be written or opened (likewise).
  static bool ExportarExcel(const ModeloReport& grid, const QString& titulo = {}, const QString& hoja = {});

  // The money mask and separators the helpers use (the common-functions
  // object's; the regional ones until the program hands its own over).
  static AjustesCampos Ajustes();
  static void EstablecerAjustes(const AjustesCampos& ajustes);

  static const QString kTextoSinSeleccion;  // "Debe seleccionar un elemento de la lista"
};
