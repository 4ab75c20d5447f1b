#pragma once
#include <QDialog>
#include <QtGlobal>

#include <vector>

#include "restaurante/MesaLibre.h"

class QDialogButtonBox;
class QTableWidget;

// The free tables a waiter picks from, in touch size: one row per table
// (ambient, table, description); a double tap or "Aceptar" takes it.
class frmSeleccionarMesa : public QDialog {
  Q_OBJECT
 public:
  explicit frmSeleccionarMesa(const std::vector<MesaLibre>& mesas, QWidget* parent = nullptr);

  // The chosen row; -1 while none is chosen.
  qint32 Elegida() const;
  QTableWidget* Tabla() const { return tabla_; }
  QDialogButtonBox* Botones() const { return botones_; }

 private:
  void aceptar();

  QTableWidget* tabla_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
};
