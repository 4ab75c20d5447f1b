#pragma once
#include "busqueda/ui/DialogoBusqueda.h"

class QLabel;
class QLineEdit;
class QPushButton;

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
class frmRevisarFicha : public DialogoBusqueda {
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

  // --- What acts on the controls.
  void ModoCarga(bool v) override;
  // The list offers no way to lift its row limit.
  void HabilitarMostrarTodo(bool) override {}
  void ConsultaFallida() override;

  // --- User actions.
  void bMostrar_Click();
  void bNuevo_Click();
  void bRefrescar_Click();
  void bExportarExcel_Click();
  void bCerrar_Click() override;

  QLineEdit* txtFiltrarListado() const { return txtFiltrarListado_; }
  QLabel* lbFiltrarListado() const { return lbFiltrarListado_; }
  QPushButton* bMostrar() const { return bMostrar_; }
  QPushButton* bNuevo() const { return bNuevo_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bExportarExcel() const { return bExportarExcel_; }
  QWidget* pbBotones() const { return pbBotones_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void filtrar(const QString& texto);

  QLineEdit* txtFiltrarListado_ = nullptr;
  QLabel* lbFiltrarListado_ = nullptr;
  QWidget* pbBotones_ = nullptr;
  QWidget* picture1_ = nullptr;
  QPushButton* bMostrar_ = nullptr;
  QPushButton* bNuevo_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bExportarExcel_ = nullptr;
};
