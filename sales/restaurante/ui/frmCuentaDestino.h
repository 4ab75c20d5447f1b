#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

#include "restaurante/CuentaAbierta.h"

class QDialogButtonBox;
class QPushButton;
class QTableWidget;

// The open accounts a line can move to, in touch size: one row per account
// (number, ambient, table, user, opening time, total; the caller leaves the
// line's own account out); a double tap or "Aceptar" picks it,
// "Cuenta nueva" asks for a new account like the line's own (key "0").
class frmCuentaDestino : public QDialog {
  Q_OBJECT
 public:
  explicit frmCuentaDestino(const std::vector<CuentaAbierta>& cuentas, QWidget* parent = nullptr);

  static constexpr int kColumnaTotal = 5;
  // The captions of the columns, in their order.
  static QStringList Titulos();

  // The chosen account's number as text; empty while none is chosen.
  QString Clave() const;
  QTableWidget* Tabla() const { return tabla_; }
  QDialogButtonBox* Botones() const { return botones_; }
  QPushButton* bCuentaNueva() const { return nueva_; }

 private:
  QTableWidget* tabla_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
  QPushButton* nueva_ = nullptr;
  bool cuentaNueva_ = false;
};
