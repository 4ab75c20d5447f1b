#pragma once
#include <QDialog>

#include "dialogs/OpcionesListadoVentas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class clsDB;

// The options of a sales listing: grouping, order, lines by category, the
// summary alone and the area. Its close box is a cancel.
class frmOpcionesListadoVentas : public QDialog {
  Q_OBJECT
 public:
  explicit frmOpcionesListadoVentas(clsDB& db, QWidget* padre = nullptr);

  bool Aceptar() const { return aceptar_; }
  void Aceptar(bool v) { aceptar_ = v; }
  qint32 OpcionAgrupar() const;
  qint32 OpcionOrdenar() const;
  bool AgruparCategoria() const;
  bool MostrarResumen() const;
  QString OpcionAmbiente() const;

  // Puts the caller's locks on the choices.
  void Bloquear(const OpcionesListadoVentas::Bloqueos& b);
  OpcionesListadoVentas Opciones() const;

  QListWidget* l(int i) const { return i == 0 ? l0_ : (i == 1 ? l1_ : nullptr); }
  QLabel* Label1() const { return label1_; }
  QCheckBox* chk(int i) const { return i == 0 ? chk0_ : (i == 1 ? chk1_ : nullptr); }
  QComboBox* cmbFiltrarAmbiente() const { return ambiente_; }
  QPushButton* bAceptar() const { return aceptarBtn_; }
  QPushButton* bCancelar() const { return cancelarBtn_; }

  // The question as the report service asks it: true with the answers when
  // accepted. In express runs no window is made and the answers are the
  // dialog's defaults under the locks (with the area "(Todos)"); without a
  // screen it declines. opciones changes only when true.
  static bool Pedir(clsDB* db, bool expreso, const OpcionesListadoVentas::Bloqueos& b,
                    OpcionesListadoVentas& opciones, QWidget* padre = nullptr);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  QListWidget* l0_ = nullptr;
  QListWidget* l1_ = nullptr;
  QLabel* label1_ = nullptr;
  QCheckBox* chk0_ = nullptr;
  QCheckBox* chk1_ = nullptr;
  QComboBox* ambiente_ = nullptr;
  QPushButton* aceptarBtn_ = nullptr;
  QPushButton* cancelarBtn_ = nullptr;
  OpcionesListadoVentas::Bloqueos bloqueos_;
  bool aceptar_ = false;
};
