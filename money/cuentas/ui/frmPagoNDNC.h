#pragma once
#include <QDialog>
#include <QString>

#include <functional>

#include "numeros/Monto.h"

class FiltroCampos;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;
class clsImpuesto;

// "Detalles del movimiento": the amount of a debit note, credit note or
// advance on an account, its tax by the breakdown of the tax object the
// caller lends, the total and the concept. It writes nothing; the caller
// reads the values and the tax object afterwards.
class frmPagoNDNC : public QDialog {
  Q_OBJECT

 public:
  explicit frmPagoNDNC(clsDB* db = nullptr, QWidget* parent = nullptr);

  // Lends the tax object (not owned) and recomputes with the whole amount
  // on the default tax.
  void EstablecerClaseIVA(clsImpuesto* impuesto);
  void EstablecerValoresPredeterminados(const Monto& monto, const QString& descripcion, bool sinImpuesto,
                                        bool esCredito, bool obligarImpuesto);
  // Validates what is shown or preset; true sets Aceptar. With avisarError
  // the failing box shows why.
  bool Local_GuardarRegistro(bool avisarError);
  void DevolverValores(QString& descripcion, Monto& monto, Monto& total, Monto& baseRetencionMonto,
                       Monto& retencionMonto) const;
  bool Aceptar() const { return aceptar_; }

  // Presets, then shows the dialog modally or validates the preset values
  // silently; true when accepted.
  bool Solicitar(bool mostrar);

  Monto MontoActual() const { return monto_; }
  Monto ImpuestoActual() const { return impuesto_; }
  Monto TotalActual() const { return total_; }
  qint32 Signo() const { return signo_; }

  QLineEdit* txtDescripcion() const { return txtDescripcion_; }
  QLineEdit* txtMonto() const { return txtMonto_; }
  QLineEdit* txtImpuesto() const { return txtImpuesto_; }
  QLineEdit* txtTotal() const { return txtTotal_; }
  QPushButton* bAbrirImpuesto() const { return bAbrirImpuesto_; }
  QPushButton* bQuitarImpuesto() const { return bQuitarImpuesto_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // The amount box checked and taken as leaving it does; false keeps the
  // focus there.
  bool ValidarMonto();
  void bAbrirImpuesto_Click();
  void bQuitarImpuesto_Click();
  void bGuardar_Click();
  void bCancelar_Click();

  // The breakdown editor on the tax object; tests put their own here.
  std::function<void(clsImpuesto&)> editarDesglose;

 private:
  void construir();
  void Recalcular(bool recalcular, bool resetear);
  void validarMonto(bool& cancelar);
  void validarDescripcion();

  clsDB* db_;
  clsImpuesto* impuesto_obj_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
  Monto monto_, impuesto_, total_;
  qint32 signo_ = 1;
  bool sinImpuesto_ = false;
  bool modificado_ = false;
  bool aceptar_ = false;
  QLineEdit* txtDescripcion_ = nullptr;
  QLineEdit* txtMonto_ = nullptr;
  QLineEdit* txtImpuesto_ = nullptr;
  QLineEdit* txtTotal_ = nullptr;
  QLineEdit* txtResta_ = nullptr;
  QPushButton* bAbrirImpuesto_ = nullptr;
  QPushButton* bQuitarImpuesto_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
