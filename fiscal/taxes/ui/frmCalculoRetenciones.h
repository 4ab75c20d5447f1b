#pragma once
#include <QDialog>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "taxes/TablasRetencionISLR.h"
#include "taxes/clsRetencionISLR.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class clsDB;

// "Cálculo de Retención I.S.L.R.": the user picks the income-tax
// withholding concept of a payment for the payee's kind and domicile, and
// sees the base, rate, subtrahend, minimum payment and amount withheld that
// follow for the amount subject. Its opener creates it, calls Iniciar,
// shows it when IniciarOK and reads the choice after it is hidden; the
// window's buttons only hide it.
class frmCalculoRetenciones : public QDialog {
  Q_OBJECT

 public:
  // Typing the tax unit is a change of the tax settings.
  static constexpr qint32 kPermisoUnidadTributaria = 26029;
  static constexpr int kMontos = 7;

  explicit frmCalculoRetenciones(clsDB* db = nullptr,
                                 clsRetencionISLR::Compania compania = clsRetencionISLR::Compania::Actual(),
                                 QWidget* parent = nullptr);
  ~frmCalculoRetenciones() override;

  bool IniciarOK = false;
  // The amount subject (asked first when pedirMontoInicial), the payee's
  // kind and domicile to start with, and the payment's full amount (the
  // amount subject when not given) for the balance.
  void Iniciar(const Monto& montoSinIVA, qint32 persona, qint32 residencia, bool pedirMontoInicial,
               std::optional<Monto> montoPago = std::nullopt);

  bool Seleccionado() const;
  bool RetencionNegativa() const { return retencionNegativa_; }
  QString Concepto() const;
  QString CodigoRetencion() const { return codigoRetencion_; }
  Monto Base() const { return base_; }
  TasaImpuesto PorcentajeBase() const { return porcentajeBase_; }
  Monto Sustraendo() const { return sustraendo_; }
  Monto Retencion() const { return retencion_; }
  TasaImpuesto PorcentajeRetencion() const { return porcentajeRetencion_; }
  Monto Impuesto() const { return montoPago_ - montoSujeto_; }
  qint32 Persona() const { return persona_; }
  qint32 Domicilio() const { return domicilio_; }
  qint32 CodigoXML() const { return codigoXML_; }
  qint32 TipoXML() const { return tipoXML_; }
  Monto MontoMinimo() const { return montoMinimo_; }
  // The tax unit used; none while it could not be read nor was typed.
  std::optional<Monto> UnidadTributaria() const { return unidadTributaria_; }

  // The amount prompt (the user's answer, none when cancelled); by default
  // the prompt service's input box.
  using PedirMonto = std::function<std::optional<Monto>(const QString& pregunta, const Monto& inicial)>;
  void EstablecerPedirMonto(PedirMonto p) { pedirMonto_ = std::move(p); }

  QListWidget* lFiltro(int i) const { return lFiltro_[i]; }
  QLineEdit* txtBuscar() const { return txtBuscar_; }
  QPushButton* bBuscar() const { return bBuscar_; }
  QLineEdit* txtUnidadTributaria() const { return txtUnidadTributaria_; }
  QLabel* lblDescripcionUT() const { return lblDescripcionUT_; }
  QTreeWidget* lv() const { return lv_; }
  QLineEdit* txtConcepto() const { return txtConcepto_; }
  QLineEdit* txtMontos(int i) const { return txtMontos_[i]; }
  QLabel* lblPorcentaje(int i) const { return lblPorcentaje_[i]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // The withholding shown, as its opener takes it.
  typeRetencionISLR Valores() const;

 protected:
  // Closing from the title bar cancels: the choice is cleared.
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void construir();
  void CargarUnidadTributaria();
  void CargarConceptos();
  // The figures of the concept of a listed row (its index in conceptos_).
  void CargarConcepto(int indice);
  void Calcular();
  void Aceptar();
  void Cancelar();
  void UnidadTecleada();
  void FiltroCambiado();
  // A natural, resident payee of a Venezuelan company: the subtrahend
  // comes from the tax unit.
  bool NecesitaUnidad() const;

  clsDB* db_;
  clsRetencionISLR::Compania compania_;
  PedirMonto pedirMonto_;
  Monto montoSujeto_;
  Monto montoPago_;
  TasaImpuesto porcentajeBase_ = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
  TasaImpuesto porcentajeRetencion_;
  Monto base_;
  Monto retencion_;
  Monto saldo_;
  Monto sustraendo_;
  Monto montoMinimo_;
  bool retencionNegativa_ = false;
  QString codigoRetencion_;
  QString concepto_;
  qint32 codigoXML_ = 0;
  qint32 tipoXML_ = 0;
  std::optional<Monto> unidadTributaria_;
  qint32 persona_ = 0;
  qint32 domicilio_ = 0;
  // The concepts listed, as read for the list: a row chosen takes its
  // figures from here.
  QVector<TablasRetencionISLR::Concepto> conceptos_;

  QListWidget* lFiltro_[2] = {};
  QLabel* lblFiltro_[5] = {};
  QLineEdit* txtBuscar_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QLineEdit* txtUnidadTributaria_ = nullptr;
  QLabel* lblDescripcionUT_ = nullptr;
  QTreeWidget* lv_ = nullptr;
  QLineEdit* txtConcepto_ = nullptr;
  QLineEdit* txtMontos_[kMontos] = {};
  QLabel* lblPorcentaje_[3] = {};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
