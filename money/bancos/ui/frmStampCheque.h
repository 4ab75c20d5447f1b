#pragma once
#include <QDialog>
#include <QString>

#include "entradas/IVentanaChequeFiscal.h"
#include "numeros/Monto.h"

class QLabel;
class QPushButton;

// The cheque window of the fiscal printer ("Imprimir / Endosar Cheque"):
// when the configured printer can print on a cheque in its slip, the user
// places the cheque and has its front filled with the company's registered
// name, the amount and the server's date; where the printer reads the
// magnetic-ink line, the button beside the others reads it. The opener
// reads whether the cheque was dealt with and the line read; closing the
// window hides it and keeps both for the opener.
class frmStampCheque : public QDialog, public IVentanaChequeFiscal {
  Q_OBJECT

 public:
  explicit frmStampCheque(QWidget* parent = nullptr);

  bool Local_PrepararForm(const Monto& monto) override;
  void MostrarModal(QObject* propietario) override;
  // A front printed, or a printer that prints no fronts. Reading the line
  // is offered, never waited for.
  bool SeAcepto() const override;
  QString MICRObtenido() const override { return micr_; }
  // The printer can print a cheque's front or endorse one.
  bool Habilitado() const { return puedeEstampar_ || puedeEndosar_; }
  bool FrontalRellenado() const { return frontal_; }
  bool MICRLeido() const { return micrLeido_; }

  void bFrontal_Click();
  void bConfigurar_Click();
  void Command1_Click();

  QLabel* Label1() const { return instruccion_; }
  QPushButton* bFrontal() const { return frontalBoton_; }
  QPushButton* Command1() const { return cerrar_; }
  QPushButton* bConfigurar() const { return micrBoton_; }

 private:
  void comprobarAceptacion();

  Monto monto_;
  bool puedeEstampar_ = false;
  bool puedeEndosar_ = false;
  bool puedeLeerMICR_ = false;
  bool frontal_ = false;
  bool micrLeido_ = false;
  QString micr_;

  QLabel* instruccion_ = nullptr;
  QPushButton* frontalBoton_ = nullptr;
  QPushButton* cerrar_ = nullptr;
  QPushButton* micrBoton_ = nullptr;
};
