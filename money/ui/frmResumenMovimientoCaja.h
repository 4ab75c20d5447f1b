#pragma once
#include <QDialog>
#include <QString>

#include <functional>

#include "numeros/Monto.h"

class ConciliacionCaja;
class IDialogosCaja;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The register's open movements by payment form and payment point, where
// the cashier checks them before a closing. In restricted mode the computed
// amounts are hidden: the cashier declares every row (the cash row by
// counting its denominations) and learns the verdicts only on accepting,
// when the differences are written. The window only shows and asks; the
// count and its rows are the engine's. It never unloads itself: every way
// out hides it, and its opener reads the outcome.
class frmResumenMovimientoCaja : public QDialog {
  Q_OBJECT
 public:
  frmResumenMovimientoCaja(ConciliacionCaja& conciliacion, IDialogosCaja& dialogos, QWidget* parent = nullptr);

  void SetModoRestringido(bool restringido);
  bool ModoRestringido() const { return restringido_; }
  // Reads the register's rows and shows them; false when they could not be
  // read.
  bool LlenarLista(const QString& idCaja);
  // Accepts as the "Aceptar" button does; true when the count was accepted.
  bool CuadrarOK();
  bool Aceptar() const { return aceptar_; }
  Monto MontoFaltanteDeclaradoManual() const { return faltanteManual_; }
  // The row's declaration (0-based), as a click on it asks it.
  void DeclararRenglon(int i);
  // With the amounts in view, "Contar Dinero" declares the cash row with
  // the money counted, and the row shows the difference at once; the
  // acceptance asks about a shortage and records it with the shift.
  void ContarEfectivo();
  static QString TextoContado(const Monto& contado, const Monto& calculado);
  void ReportarFaltante();

  QPushButton* BotonAceptar() const { return bAceptar_; }
  QPushButton* BotonCerrar() const { return bCerrar_; }
  QPushButton* BotonFaltante() const { return bFaltante_; }
  QPushButton* BotonContarDinero() const { return bContarDinero_; }
  QLabel* Explicacion() const { return lbl_; }
  QTreeWidget* Lista() const { return lvDesglose_; }

  // The choice between two alternatives (1 based; 0 when cancelled) and the
  // count of money by denomination (its total): the program's own dialogs
  // unless replaced.
  std::function<int(const QString& titulo, const QString& opcion1, const QString& opcion2)> Opciones;
  std::function<Monto(QWidget* dueno)> ContarDinero;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void refrescar();
  QString veredicto(int i) const;

  ConciliacionCaja& conciliacion_;
  IDialogosCaja& dialogos_;
  bool restringido_ = false;
  bool aceptar_ = false;
  Monto faltanteManual_;
  QTreeWidget* lvDesglose_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QPushButton* bContarDinero_ = nullptr;
  QPushButton* bFaltante_ = nullptr;
  QLabel* lbl_ = nullptr;
  QLabel* lblMonto_ = nullptr;
};
