#pragma once
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The supply lines of valid service orders not paid to their provider yet:
// those whose cost is final (ticked to pay) and those whose cost is still
// pending. "&Marcar como Pagado" records a payment for the ticked lines
// through the payment details dialog; a double click opens the order.
class frmPagoInsumosServicios : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint32 kFichaOrden = 63;
  enum Columna { cCodigo, cServicio, cPersonal, cPaciente, cItem, cDescripcion, cCant, cCostoUnitario, cTotal };

  explicit frmPagoInsumosServicios(QWidget* parent = nullptr);

  // The commission payment window's way in: shows the window modally over
  // the opener and deletes it when it is closed.
  static void MostrarPagoInsumos(QWidget* padre);

  bool CargarInsumos();
  void cmdMarcarComoPagado_Click();
  void AbrirOrden(QTreeWidget* lista);
  // The ticked lines of the final-cost list, in list order.
  QList<qint32> Tildados() const;

  QTreeWidget* lvInsumosPendientes(int indice) const { return listas_[indice]; }
  QLabel* Titulo(int indice) const { return titulos_[indice]; }
  QLabel* lblTotal(int indice) const { return totales_[indice]; }
  QPushButton* cmdMarcarComoPagado() const { return marcar_; }
  QPushButton* bRefrescar() const { return refrescar_; }
  QPushButton* bCerrar() const { return cerrar_; }

 private:
  QTreeWidget* listas_[2] = {};
  QLabel* titulos_[2] = {};
  QLabel* totales_[2] = {};
  QPushButton* marcar_ = nullptr;
  QPushButton* refrescar_ = nullptr;
  QPushButton* cerrar_ = nullptr;
};
