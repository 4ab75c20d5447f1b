#pragma once
#include <QDialog>
#include <array>

#include "stock/LiquidacionImportacion.h"
#include "stock/ui/EntornoCostosImportacion.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The landed cost of imported goods: one item unit ("Costo artículo
// importado") or the customs settlement of a whole document with its agent
// ("Desglose de costos de importación"). It edits a copy of the record and
// answers through its public members; it never writes the database.
class frmCostosImportacion : public QDialog {
  Q_OBJECT
 public:
  explicit frmCostosImportacion(EntornoCostosImportacion entorno, QWidget* dueno = nullptr);
  ~frmCostosImportacion() override;

  void PrepararForm(const QString& idItem, const QString& Descripcion, const QString& idUnidad,
                    const typeCostoImportacion& Costo, bool BloquearTasa);
  void PrepararFormMovimiento(const typeDatosImportacion& Entrada, bool BloquearTasa, bool BloquearModalidad,
                              bool BloquearFOBCIF, qint32 ClaseIVALiq, qint32 ClaseIVAAgenAduan);
  // The stored header of an import purchase, read-only, at the class it was
  // settled with.
  void PrepararVistaGuardada(const typeDatosImportacion& Guardada);

  void setTasaBloqueada(bool bloqueada);
  bool OfrecerAsentarCompra() const { return ofrecerCompra_ && modoMovimiento_; }
  void setOfrecerAsentarCompra(bool ofrecer);
  QString NumeroPlanillaLiquidacion() const;
  void setNumeroPlanillaLiquidacion(const QString& numero);
  bool SeAcepto() const { return seAcepto_; }
  // The edited record once accepted; the record as prepared otherwise.
  typeCostoImportacion RespuestaEstructura() const;
  typeDatosImportacion RespuestaMovimiento() const;
  bool GeneraCompraProveedor() const;
  bool GeneraCompraAduana() const;
  QString FacturaAgente() const;
  QString ControlAgente() const;
  QDateTime FechaFacturaAgente() const;

  // For the window's own tests and callers that drive it.
  const LiquidacionImportacion& liquidacion() const { return liq_; }
  QLineEdit* caja(int fila) const { return txtC_[fila]; }
  QPushButton* botonPorcentaje(int fila) const { return bPorcentaje_[fila]; }
  QRadioButton* opcionModalidad(int i) const { return opModalidad_[i]; }
  QLineEdit* cajaTasa() const { return txtFactorCambio_; }
  QLineEdit* cajaDocumento(int i) const { return txtDocAduana_[i]; }
  QCheckBox* casillaCompra(int i) const { return chkGenerarCompra_[i]; }
  QPushButton* botonGuardar() const { return bAceptar_; }
  QPushButton* botonCancelar() const { return bCancelar_; }
  QComboBox* listaMonedas() const { return cmbMoneda_; }

  // Leaving an amount box: stores what was typed there and repaints.
  void aceptarCaja(int fila);
  void aceptarTasa();
  void pedirPorcentaje(int fila);
  void elegirModalidad(int modalidad);
  void guardar();

 private:
  void construir();
  void establecerModo(bool movimiento);
  void aplicarModalidad();
  void llenarMonedas();
  void seleccionarMoneda(const QString& moneda);
  void tomarFactorMoneda(const QString& moneda);
  void captionClases();
  void pintar();
  Monto tasaClase(int clase) const;

  EntornoCostosImportacion entorno_;
  LiquidacionImportacion liq_;
  typeDatosImportacion original_;
  QString idItem_, idUnidad_;
  qint32 claseLiq_ = 0, claseAgente_ = 0;
  bool modoMovimiento_ = false, ofrecerCompra_ = true, seAcepto_ = false, pintando_ = false;
  bool bloqueoFOBCIF_ = false;
  std::array<bool, LiquidacionImportacion::kFilas> modificado_{};
  bool tasaModificada_ = false;

  std::array<QLineEdit*, LiquidacionImportacion::kFilas> txtC_{};
  std::array<QLabel*, LiquidacionImportacion::kFilas> lblC_{};
  std::array<QPushButton*, LiquidacionImportacion::kFilas> bPorcentaje_{};
  std::array<QRadioButton*, 3> opModalidad_{};
  std::array<QLineEdit*, 3> txtL_{};
  std::array<QLineEdit*, 3> txtDocAduana_{};
  std::array<QCheckBox*, 2> chkGenerarCompra_{};
  std::array<QLabel*, 4> lblSeccion_{};
  QLabel *lblPlanilla_ = nullptr, *lblControl_ = nullptr, *lblFecha_ = nullptr;
  QWidget *cabeceraItem_ = nullptr, *cabeceraMovimiento_ = nullptr;
  QComboBox *cmbMoneda_ = nullptr, *cmbCodigo_ = nullptr;
  QLineEdit *txtFactorCambio_ = nullptr, *txtNombreProveedor_ = nullptr;
  QPushButton *bAbrirCliente_ = nullptr, *bAceptar_ = nullptr, *bCancelar_ = nullptr;
  QDateTimeEdit* dtFecha_ = nullptr;
};
