#pragma once
#include <QDialog>
#include <QList>

#include "compuestos/SeleccionMultiple.h"

class QGridLayout;
class QLabel;
class QPushButton;
class clsDB;

// The sale-time sharing of a component's quantity among the items of its
// option group: one row per item with "1", "..." (type a count) and "0",
// and a status line that turns red above the required number and reads
// "Listo para continuar!!!" when it is reached. Aceptar closes only then.
class frmOpcionMultipleCompuesto : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpcionMultipleCompuesto(QWidget* parent = nullptr);

  // False for an empty group: the window is not to be shown.
  bool Local_PrepararForm(clsDB& db, const QString& grupo, qint32 requerido);
  // The same over rows read elsewhere.
  bool Local_PrepararForm(const QString& grupo, qint32 requerido, const QList<SeleccionMultiple::Renglon>& filas);

  bool SeAcepto = false;
  qint32 NumeroRenglones() const { return seleccion_.NumeroRenglones(); }
  // Rows 1 to NumeroRenglones.
  QString Item(qint32 n) const { return seleccion_.renglon(n).idItem; }
  QString Cantidad(qint32 n) const { return QString::number(seleccion_.renglon(n).Cantidad); }
  QString opcion(qint32 n) const { return seleccion_.renglon(n).TextoBoton; }

  const SeleccionMultiple& Seleccion() const { return seleccion_; }
  QLabel* Label1() const { return estado_; }
  QLabel* lCant(qint32 n) const { return cantidades_.value(n - 1); }
  QPushButton* bUno(qint32 n) const { return unos_.value(n - 1); }
  QPushButton* bModif(qint32 n) const { return modificar_.value(n - 1); }
  QPushButton* bElim(qint32 n) const { return ceros_.value(n - 1); }
  QPushButton* Command1() const { return aceptar_; }
  QPushButton* Command2() const { return cancelar_; }

 private:
  void construirFilas();
  void mostrarCantidad(qint32 n);
  void refrescarEstado();
  void pedirCantidad(qint32 n);
  void aceptarSeleccion();

  SeleccionMultiple seleccion_;
  QLabel* titulo_ = nullptr;
  QLabel* estado_ = nullptr;
  QGridLayout* filas_ = nullptr;
  QList<QLabel*> descripciones_;
  QList<QLabel*> cantidades_;
  QList<QPushButton*> unos_;
  QList<QPushButton*> modificar_;
  QList<QPushButton*> ceros_;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
