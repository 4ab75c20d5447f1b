#pragma once
#include <QTableView>

class ModeloReport;

// The report grid widget of the list windows: a table view over a
// ModeloReport. It shows the model's columns with their widths, visibility
// and alignment, its font size, the empty-list texts, and keeps the model's
// selection and the user's in step. Enter and a double click on a row, and
// Escape, are told to the window.
class ReportGrid : public QTableView {
  Q_OBJECT
 public:
  explicit ReportGrid(QWidget* parent = nullptr);

  // The grid shows this model (not owned; it must outlive the grid or be
  // replaced before it goes).
  void EstablecerModelo(ModeloReport* modelo);
  ModeloReport* Modelo() const { return modelo_; }

  // The text painted over an empty grid: the no-columns or the no-rows text.
  QString TextoVacio() const;

 signals:
  // Enter pressed, or a row double-clicked.
  void filaElegida();
  void escapePresionado();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void aplicarColumnas();
  void aplicarAjustes();
  void seleccionDesdeModelo();
  void seleccionDesdeVista();

  ModeloReport* modelo_ = nullptr;
  bool sincronizando_ = false;
  QFont fuenteDiseno_;
};
