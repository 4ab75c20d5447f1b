#pragma once
#include <QDialog>

#include "servidorweb/EntregaItemsPuntos.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;
class ModeloEntregaItems;
class clsDB;

// "Items en Puntos": point by point, the items whose data is pending for or
// was delivered to the point, with the ticked rows marked delivered,
// pending again or removed (a question first, then one transaction), and an
// item included from the touch search. Every write ends with a refresh that
// clears the ticks.
class frmVWEBEntregaItems : public QDialog {
  Q_OBJECT

 public:
  // The default widths of the columns, in twips.
  static constexpr double kAnchosTwips[] = {1920.189, 3360.189, 1319.244, 1289.197, 1454.173, 1213.795, 1440};

  explicit frmVWEBEntregaItems(clsDB& db, QWidget* parent = nullptr);
  ~frmVWEBEntregaItems() override;

  QComboBox* cmbPunto() const { return cmbPunto_; }
  QComboBox* cmbStatus() const { return cmbStatus_; }
  QTreeView* lvVWEBItem() const { return lv_; }
  ModeloEntregaItems* modelo() const { return modelo_; }
  QLabel* lEstado() const { return lEstado_; }
  QLabel* lblAyuda() const { return lblAyuda_; }
  QPushButton* Command1() const { return bTodo_; }
  QPushButton* bMarcarEntregado() const { return bEntregado_; }
  QPushButton* bMarcarPendiente() const { return bPendiente_; }
  QPushButton* bIncluir() const { return bIncluir_; }
  QPushButton* bQuitarItem() const { return bQuitar_; }
  QPushButton* bRefrescar() const { return bRefrescar_; }
  QPushButton* bCerrar() const { return bCerrar_; }

  // The window shown modally over the owner on the application's database.
  static void Mostrar(QWidget* dueno);

 private:
  void CargarPuntosEntrega();
  void RefrescarListado(const QString& clave = QString(), bool marcarTodo = false);
  bool ConfirmarSeleccion(const QString& pregunta);
  void Aplicar(EntregaItemsPuntos::Accion accion);
  void bIncluir_Click();
  EntregaItemsPuntos::Filtro filtro() const;

  clsDB& db_;
  bool listo_ = false;
  QComboBox* cmbPunto_ = nullptr;
  QComboBox* cmbStatus_ = nullptr;
  QTreeView* lv_ = nullptr;
  ModeloEntregaItems* modelo_ = nullptr;
  QLabel* lEstado_ = nullptr;
  QLabel* lblAyuda_ = nullptr;
  QPushButton* bTodo_ = nullptr;
  QPushButton* bEntregado_ = nullptr;
  QPushButton* bPendiente_ = nullptr;
  QPushButton* bIncluir_ = nullptr;
  QPushButton* bQuitar_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
};
