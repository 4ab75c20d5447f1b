#pragma once
#include <QDialog>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QTreeWidget;
struct EstadoCuentaVenta;

// "Previsualización Estado de Cuenta": the items of one sale summed by item
// and unit (code, description, quantity, the hidden unit and the total)
// with the grand total in large figures, and how to print it:
// "Imprimir con Monto" (1), "Imprimir sin Monto" (2) or "Cerrar" (0). The
// list's column layout is remembered.
class frmEstadoDeCuentaVenta : public QDialog {
  Q_OBJECT
 public:
  enum Columna { kCodigo = 0, kDescripcion, kCantidad, kUnidad, kTotal };

  explicit frmEstadoDeCuentaVenta(const EstadoCuentaVenta& estado, QWidget* parent = nullptr);

  qint32 Resultado() const { return resultado_; }
  QTreeWidget* lv() const { return lista_; }
  QLabel* lblTotal() const { return total_; }
  QPushButton* bConMonto() const { return conMonto_; }
  QPushButton* bSinMonto() const { return sinMonto_; }
  QPushButton* bCerrar() const { return cerrar_; }

 private:
  qint32 resultado_ = 0;
  QTreeWidget* lista_ = nullptr;
  QLabel* total_ = nullptr;
  QPushButton* conMonto_ = nullptr;
  QPushButton* sinMonto_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
