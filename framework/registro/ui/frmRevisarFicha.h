#pragma once
#include <QDialog>

#include "busqueda/VentanaBusquedaBase.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ReportGrid;

// The browse list of one record card ("Revisión de Fichas"): every record
// of the card as the rows of its look-up query, narrowed by the filter box
// in the grid itself, opened in its card for editing (Modificar, a double
// click), a new record added through the card, the query run again, the
// list exported, and Cerrar. The shared query runner and filler drive it
// as they drive the search window, with the automatic choice off: the list
// never picks a row by itself and never gives one back.
//
// Closing in any way (Cerrar, Escape, the close box) hides the window after
// saving its layout; its opener then destroys it.
class frmRevisarFicha : public QDialog, public VentanaBusquedaBase {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 26023;      // "Revisión de Fichas"
  static constexpr int kCadenaModificar = 119;     // "&Modificar"
  static constexpr int kCadenaNuevo = 118;         // "&Nuevo"
  static constexpr int kCadenaRefrescar = 137;     // "&Refrescar"
  static constexpr int kCadenaCerrar = 103;        // "&Cerrar"
  static const QString kTextoFiltrar;              // "Filtrar Listado:"
  static const QString kTextoExportar;             // "Exportar E&xcel"
  // A refresh fetches at most this many rows; the first query has no limit.
  static constexpr qint32 kLimiteRefrescar = 50000;
  // The filter acts from the fourth character on.
  static constexpr qint32 kMinimoFiltro = 3;
  // Smallest size: 9510 x 3600 twips.
  static constexpr int kAnchoMinimo = 9510 / 15;
  static constexpr int kAltoMinimo = 3600 / 15;

  explicit frmRevisarFicha(QWidget* parent = nullptr);
  ~frmRevisarFicha() override;

  // --- What acts on the controls.
  void ModoCarga(bool v) override;
  QString CaptionVentana() const override;
  void CaptionVentana(const QString& v) override;
  void CaptionBotonCerrar(const QString& v) override;
  void Mostrar(QObject* dueno) override;
  void CaptionCantidad(const QString& v) override;
  void Refrescar() override;
  // The list offers no way to lift its row limit.
  void HabilitarMostrarTodo(bool) override {}
  void CerrarSiEstaVisible() override;
  void CerrarVentana() override;
  void ConsultaFallida() override;

  bool EnModoCarga() const { return enCarga_; }

  // --- User actions.
  void bMostrar_Click();
  void bNuevo_Click();
  void bRefrescar_Click();
  void bExportarExcel_Click();
  void bCerrar_Click();

  // --- Context help notifications; the window takes no part in them.
  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  ReportGrid* rpBusqueda() const { return rpBusqueda_; }
  QLineEdit* txtFiltrarListado() const { return txtFiltrarListado_; }
  QLabel* lbFiltrarListado() const { return lbFiltrarListado_; }
  QLabel* lblCantidad() const { return lblCantidad_; }
  QProgressBar* pbMarquee() const { return pbMarquee_; }
  QPushButton* bMostrar() const { return bMostrar_; }
  QPushButton* bNuevo() const { return bNuevo_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bExportarExcel() const { return bExportarExcel_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QWidget* pbBotones() const { return pbBotones_; }

 public slots:
  void reject() override;

 signals:
  // A query of the window has been dealt with (its rows listed, or its
  // failure shown).
  void consultaAtendida();

 protected:
  void AlCompletarConsulta() override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void filtrar(const QString& texto);

  bool enCarga_ = false;
  bool cerrada_ = false;
  ReportGrid* rpBusqueda_ = nullptr;
  QLineEdit* txtFiltrarListado_ = nullptr;
  QLabel* lbFiltrarListado_ = nullptr;
  QLabel* lblCantidad_ = nullptr;
  QProgressBar* pbMarquee_ = nullptr;
  QWidget* pbBotones_ = nullptr;
  QWidget* picture1_ = nullptr;
  QPushButton* bMostrar_ = nullptr;
  QPushButton* bNuevo_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bExportarExcel_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
