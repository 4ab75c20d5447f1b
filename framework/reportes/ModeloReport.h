#pragma once
#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

#include "reportes/AjustesVistaReport.h"
#include "reportes/ColumnaReport.h"
#include "reportes/RegistroReport.h"

// The report grid of the list windows, without widgets: columns, records
// made of items, the rows built from the records (the filter text decides
// which records get one), the selected rows and the display settings. A
// ReportGrid shows it; the ListadoReport helpers fill and read it.
//
// Records are added freely and shown only once the rows are rebuilt
// (Reconstruir), as the list windows fill a whole list and then show it.
// Changes made through ColumnaEditable or AjustesEditables reach the view
// on the next pass of the event loop, or at once with Refrescar.
class ModeloReport : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeloReport(QObject* parent = nullptr);

  // --- Columns, by 0-based position.
  int CantidadColumnas() const { return static_cast<int>(columnas_.size()); }
  const ColumnaReport& Columna(int posicion) const;
  ColumnaReport& ColumnaEditable(int posicion);
  ColumnaReport& AgregarColumna(int indice, const QString& caption, int ancho, bool redimensionable);
  void QuitarColumnas();
  // Sets the width of a column to what its caption and texts need.
  void AjustarColumnaAlContenido(int posicion);

  // --- Records, by 0-based position.
  int CantidadRegistros() const { return static_cast<int>(registros_.size()); }
  RegistroReport& AgregarRegistro();
  RegistroReport& Registro(int posicion) { return registros_[static_cast<size_t>(posicion)]; }
  const RegistroReport& Registro(int posicion) const { return registros_[static_cast<size_t>(posicion)]; }
  // Repaints the row of a record whose items changed.
  void RegistroCambiado(int posicion);
  // Removes every record and row.
  void QuitarTodo();

  // --- Rows.
  // Builds the rows from the records that pass the filter text.
  void Reconstruir();
  int CantidadFilas() const { return static_cast<int>(filas_.size()); }
  // Record of a row; -1 for no such row.
  int RegistroDeFila(int fila) const;
  // Row of a record; -1 when the record has none (filtered out, or not
  // rebuilt yet).
  int FilaDeRegistro(int registro) const;

  // --- Selection, by row.
  QList<int> FilasSeleccionadas() const { return seleccion_; }
  void SeleccionarFila(int fila, bool seleccionada = true);
  void DeseleccionarTodo();
  // What the view reports the user selected.
  void EstablecerSeleccion(QList<int> filas);
  // Asks the view to bring a row into sight.
  void DesplazarHasta(int fila);

  // --- Filter text: a record gets a row when one of its visible items
  // contains the text (without regard to case). Takes effect on Reconstruir.
  QString TextoFiltro() const { return filtro_; }
  void TextoFiltro(const QString& texto) { filtro_ = texto; }

  // --- Display.
  const AjustesVistaReport& Ajustes() const { return ajustes_; }
  AjustesVistaReport& AjustesEditables();
  // The grid's text font: the view's font at the settings' size.
  QFont FuenteTexto() const;
  void FuenteBase(const QFont& fuente) { fuenteBase_ = fuente; }
  // Sends pending column and display changes to the view and repaints.
  void Refrescar();

  // --- QAbstractTableModel.
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Text shown in a cell (row and column position).
  QString TextoCelda(int fila, int columna) const;
  // Windows colour value (red in the low byte) as a colour.
  static QColor ColorDesdeVB(qint32 color);

 signals:
  void columnasCambiadas();
  void ajustesCambiados();
  void seleccionCambiada();
  void desplazarA(int fila);

 private:
  const ItemReport* item(int fila, int columna) const;
  bool pasaFiltro(const RegistroReport& r) const;
  void marcarPendiente();
  void enviarPendientes();

  std::deque<ColumnaReport> columnas_;
  std::deque<RegistroReport> registros_;
  QList<int> filas_;
  QList<int> seleccion_;
  QString filtro_;
  AjustesVistaReport ajustes_;
  QFont fuenteBase_;
  bool pendiente_ = false;
};
