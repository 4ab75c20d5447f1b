#pragma once
#include "busqueda/ui/DialogoBusqueda.h"

class QPushButton;

// The generic search window: the rows of a query in a report grid, the
// count of what was found, "Mostrar Todo" when the list may have been cut
// at its limit, the spreadsheet export, and Seleccionar (Enter, a double
// click) or Cancelar (Escape, the close box). While the query runs a busy
// bar stands in for the list. Choosing hides the window with the first
// field of the selected row as its Resultado and saves its layout; any
// other way out leaves Resultado empty.
class frmBusqueda : public DialogoBusqueda {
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

  // Makes this the window of basVentanaBusqueda::MostrarVentanaBusqueda.
  static void Registrar();

  // --- What acts on the controls.
  void ModoCarga(bool v) override;
  void HabilitarMostrarTodo(bool v) override;
  void ConsultaFallida() override;

  qint32 ContextoAyuda() const { return contextoAyuda_; }
  void ContextoAyuda(qint32 v) { contextoAyuda_ = v; }

  // --- User actions.
  void bCerrar_Click() override;
  void bCancelar_Click();
  void bExportar_Click();
  void bMostrarTodo_Click();

  QPushButton* bMostrarTodo() const { return bMostrarTodo_; }
  QPushButton* bExportar() const { return bExportar_; }
  QWidget* pbBotonera() const { return pbBotonera_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void reject() override;

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  qint32 contextoAyuda_ = 0;
  QPushButton* bMostrarTodo_ = nullptr;
  QPushButton* bExportar_ = nullptr;
  QWidget* pbBotonera_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
