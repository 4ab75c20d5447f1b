#pragma once
#include <QDialog>

#include "busqueda/VentanaBusquedaBase.h"

class QLabel;
class QProgressBar;
class QPushButton;
class ReportGrid;

// The generic search window: the rows of a query in a report grid, the
// count of what was found, "Mostrar Todo" when the list may have been cut
// at its limit, the spreadsheet export, and Seleccionar (Enter, a double
// click) or Cancelar (Escape, the close box). While the query runs a busy
// bar stands in for the list. Choosing hides the window with the first
// field of the selected row as its Resultado and saves its layout; any
// other way out leaves Resultado empty.
class frmBusqueda : public QDialog, public VentanaBusquedaBase {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 35011;       // "Resultados de Búsqueda"
  static constexpr int kCadenaMostrarTodo = 36998;  // "Mostrar &Todo"
  static constexpr int kCadenaCancelar = 102;       // "&Cancelar"
  static const QString kTextoSeleccionar;           // "&Seleccionar"
  static const QString kTextoExportar;              // "&Exportar a Excel"
  // Smallest size: 3600 twips either way.
  static constexpr int kLadoMinimo = 240;

  explicit frmBusqueda(QWidget* parent = nullptr);
  ~frmBusqueda() override;

  // Makes this the window of basVentanaBusqueda::MostrarVentanaBusqueda.
  static void Registrar();

  // --- What acts on the controls.
  void ModoCarga(bool v) override;
  QString CaptionVentana() const override;
  void CaptionVentana(const QString& v) override;
  void CaptionBotonCerrar(const QString& v) override;
  void Mostrar(QObject* dueno) override;
  void CaptionCantidad(const QString& v) override;
  void Refrescar() override;
  void HabilitarMostrarTodo(bool v) override;
  void CerrarSiEstaVisible() override;
  void CerrarVentana() override;
  void ConsultaFallida() override;

  bool EnModoCarga() const { return enCarga_; }
  qint32 ContextoAyuda() const { return contextoAyuda_; }
  void ContextoAyuda(qint32 v) { contextoAyuda_ = v; }

  // --- User actions.
  void bCerrar_Click();
  void bCancelar_Click();
  void bExportar_Click();
  void bMostrarTodo_Click();

  // --- Context help notifications; the window takes no part in them.
  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  ReportGrid* rpBusqueda() const { return rpBusqueda_; }
  QLabel* lblCantidad() const { return lblCantidad_; }
  QProgressBar* pbMarquee() const { return pbMarquee_; }
  QPushButton* bMostrarTodo() const { return bMostrarTodo_; }
  QPushButton* bExportar() const { return bExportar_; }
  QWidget* pbBotonera() const { return pbBotonera_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void reject() override;

 signals:
  // A query of the window has been dealt with (its rows listed, or its
  // failure shown), whether or not the window then closed.
  void consultaAtendida();

 protected:
  void AlCompletarConsulta() override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool enCarga_ = false;
  bool cerrada_ = false;
  qint32 contextoAyuda_ = 0;
  QLabel* lblCantidad_ = nullptr;
  QProgressBar* pbMarquee_ = nullptr;
  QPushButton* bMostrarTodo_ = nullptr;
  ReportGrid* rpBusqueda_ = nullptr;
  QPushButton* bExportar_ = nullptr;
  QWidget* pbBotonera_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
