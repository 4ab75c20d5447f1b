#pragma once
#include <QDialog>
#include <QtGlobal>

class QPushButton;
class QTableWidget;
struct EstadoCuentaVenta;

// The items of one sale summed (item, unit, description, quantity, total)
// with its total, and how to print it: "Imprimir con Monto" (1),
// "Imprimir sin Monto" (2) or "Cerrar" (0).
class frmEstadoDeCuentaVenta : public QDialog {
  Q_OBJECT
 public:
  explicit frmEstadoDeCuentaVenta(const EstadoCuentaVenta& estado, QWidget* parent = nullptr);

  qint32 Resultado() const { return resultado_; }
  QTableWidget* Tabla() const { return tabla_; }
  QPushButton* bConMonto() const { return conMonto_; }
  QPushButton* bSinMonto() const { return sinMonto_; }
  QPushButton* bCerrar() const { return cerrar_; }

 private:
  qint32 resultado_ = 0;
  QTableWidget* tabla_ = nullptr;
  QPushButton* conMonto_ = nullptr;
  QPushButton* sinMonto_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
