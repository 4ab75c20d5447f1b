#include "labels/ui/DialogosImpresionEtiquetas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "labels/clsEtiquetas.h"
#include "labels/ui/frmDlgEtiquetas_01.h"
#include "labels/ui/frmDlgEtiquetas_02.h"

namespace {

QWidget* padre(QWidget* dueno) { return dueno ? dueno : QApplication::activeWindow(); }

// The number box as the caller proposes it: a number below 1 leaves it
// empty and disabled (the caller fixes the number), with its label.
void prepararNumero(QLineEdit* txtNumero, QLabel* lblNumero, qint32 Pred) {
  if (Pred < 1) {
    txtNumero->clear();
    txtNumero->setEnabled(false);
  } else {
    txtNumero->setText(QString::number(Pred));
  }
  lblNumero->setEnabled(txtNumero->isEnabled());
}

// The dialog checked the box before it let itself be accepted; a text that
// still is no whole number counts as one label.
qint32 numeroEtiquetas(const QLineEdit* txtNumero) {
  bool ok = false;
  const qint32 n = txtNumero->text().trimmed().toInt(&ok);
  return ok && n >= 1 ? n : 1;
}

}  // namespace

Monto DialogosImpresionEtiquetas::FraccionDescuento(const QString& texto) {
  const std::optional<Monto> porcentaje = Monto::leer(texto.trimmed());
  if (!porcentaje) return Monto();
  return porcentaje->dividir(100).value_or(Monto());
}

bool DialogosImpresionEtiquetas::VentanaImprimirModoGrafico(clsEtiquetas& motor, qint32& Copias, QString& Precio,
                                                            qint32& Pred, qint32& Formato, bool& BuscarImprimirTalla,
                                                            QWidget* dueno) {
  frmDlgEtiquetas_01 f(padre(dueno));
  f.ClasePadre(&motor);
  f.LlenarCodigos();
  prepararNumero(f.txtNumero, f.lblNumero, Pred);
  // The caller's choice over the stored one, and the preview to match.
  f.chkMostrarPatrones->setChecked(BuscarImprimirTalla);
  f.DibujarMuestra();
  f.exec();
  const bool aceptado = f.Aceptado;
  motor.PedirVistaPrevia(aceptado && f.VistaPrevia);
  if (aceptado) {
    BuscarImprimirTalla = f.chkMostrarPatrones->isChecked();
    Formato = f.cmbFormato->currentIndex();
    if (Pred > 0) Copias = numeroEtiquetas(f.txtNumero);
    Precio = f.cmbPrecio->currentText();
  } else {
    Copias = 0;
    Precio.clear();
  }
  return aceptado;
}

bool DialogosImpresionEtiquetas::VentanaImprimirModoNativo(clsEtiquetas& motor, qint32& Copias, QString& Precio,
                                                           qint32& Pred, qint32& Formato, bool& BuscarImprimirTalla,
                                                           QWidget* dueno) {
  frmDlgEtiquetas_02 f(padre(dueno));
  f.NaturalezaEtiqueta(motor.NaturalezaEtiqueta());
  f.ClasePadre(&motor);
  f.LlenarCodigos();
  // Without definitions the dialog still opens, empty, and can only be
  // cancelled.
  f.CargarDefiniciones();
  prepararNumero(f.txtNumero, f.lblNumero, Pred);
  f.chkMostrarPatrones->setChecked(BuscarImprimirTalla);
  f.exec();
  const bool aceptado = f.Aceptado;
  motor.PedirVistaPrevia(aceptado && f.VistaPrevia);
  if (aceptado) {
    motor.FechaEtiqueta(f.FechaElegida());
    motor.DescuentoAlicuota(FraccionDescuento(f.txtPorcentaje->text()));
    BuscarImprimirTalla = f.chkMostrarPatrones->isChecked();
    Formato = f.Formato();
    if (Pred > 0) Copias = numeroEtiquetas(f.txtNumero);
    Precio = f.cmbPrecio->currentText();
  } else {
    Copias = 0;
    Precio.clear();
  }
  return aceptado;
}
