#pragma once
#include <QDialog>

#include "busqueda/VentanaBusquedaBase.h"

class QLabel;
class QProgressBar;
class QPushButton;
class ReportGrid;

// What the search window and the browse list of a card share as windows
// the query runner drives: the report grid of the rows, the count label,
// the busy bar, the close button's caption, the modal show under its
// owner, and the way either ends its query and hides. Each window lays
// out its own controls and says what closing means (bCerrar_Click).
class DialogoBusqueda : public QDialog, public VentanaBusquedaBase {
  Q_OBJECT
 public:
  ~DialogoBusqueda() override;

  QString CaptionVentana() const override;
  void CaptionVentana(const QString& v) override;
  void CaptionBotonCerrar(const QString& v) override;
  void Mostrar(QObject* dueno) override;
  void CaptionCantidad(const QString& v) override;
  void Refrescar() override;
  void CerrarSiEstaVisible() override;
  void CerrarVentana() override;

  bool EnModoCarga() const { return enCarga_; }
  virtual void bCerrar_Click() = 0;

  // --- Context help notifications; the window takes no part in them.
  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  ReportGrid* rpBusqueda() const { return rpBusqueda_; }
  QLabel* lblCantidad() const { return lblCantidad_; }
  QProgressBar* pbMarquee() const { return pbMarquee_; }
  QPushButton* bCerrar() const { return bCerrar_; }

 signals:
  // A query of the window has been dealt with (its rows listed, or its
  // failure shown), whether or not the window then closed.
  void consultaAtendida();

 protected:
  // A modal window named `nombre`, titled with string `titulo` of the table.
  DialogoBusqueda(bool seleccionAutomatica, const QString& nombre, int titulo, QWidget* parent);

  // The count label, the busy bar (hidden) and the grid over the window's
  // list, in that order among the window's controls.
  void CrearLista();
  void AlCompletarConsulta() override;
  // No more rows will come: the query is let go; the window shows no more.
  void Terminar();
  void ExportarLista();

  bool enCarga_ = false;
  bool cerrada_ = false;
  QLabel* lblCantidad_ = nullptr;
  QProgressBar* pbMarquee_ = nullptr;
  ReportGrid* rpBusqueda_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
