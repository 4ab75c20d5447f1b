#pragma once
#include <QString>

#include <array>

#include "fichas/ui/FichaRegistro.h"
#include "precios/AjustePrecios.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class FiltroCampos;
class clsDB;

// The price adjustment card: the user narrows the stored prices with the
// filters, chooses the kind of adjustment and its parameters, and accepts.
// The run itself is the engine's (AjustePrecios), in one transaction; the
// card shows its progress, lets the user cancel (the engine rolls back) and
// tells the outcome only once the transaction has ended. The same filters
// drive the list report of the prices and the copy of their items to an
// external database. It keeps no record of its own.
class frmAjustePrecioFinal : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 31;
  static constexpr qint32 kPermiso = 20065;
  static constexpr qint32 kFichaListaPrecios = 30;
  static constexpr qint32 kPermisoDBExterna = 520;

  explicit frmAjustePrecioFinal(clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmAjustePrecioFinal() override;

  // --- The card contract; there is no record to load or save.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool&) override {}
  void bGuardar_Click() override { bAceptar_Click(); }
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return nullptr; }

  // The selection as the filters stand.
  FiltroAjustePrecios Filtro() const;
  // The kind chosen and its parameters; false, with the reason in motivo
  // (empty when nothing is to be said), when the run may not start.
  bool Parametros(ParametrosAjustePrecios& p, QString& motivo) const;

  void lTipoAccion_Click();
  // Asks, then runs; the card hides itself after a committed run.
  void bAceptar_Click();
  // During a run asks to stop it; otherwise hides the card.
  void bCancelar_Click();
  void MostrarListado();
  void bCopiar_Click();
  void bRevisarLista_Click();

  bool Ocupado() const { return ocupado_; }
  const ResultadoAjustePrecios& UltimoResultado() const { return resultado_; }

  QComboBox* cmbListaPrecios() const { return lista_; }
  QComboBox* cmbDepartamento() const { return departamento_; }
  QComboBox* cmbClase() const { return clase_; }
  QComboBox* cmbMarca() const { return marca_; }
  QComboBox* cmbDeposito() const { return deposito_; }
  QComboBox* cmbCodigoDesde() const { return desde_; }
  QComboBox* cmbCodigoHasta() const { return hasta_; }
  QComboBox* cmbImpuesto1() const { return impuesto1_; }
  QComboBox* cmbImpuesto2() const { return impuesto2_; }
  QListWidget* lTipoAccion() const { return tipo_; }
  QStackedWidget* Param() const { return paneles_; }
  QLineEdit* txtMonto(int i) const { return monto_[static_cast<size_t>(i)]; }
  QLineEdit* txtRedondear(int i) const { return redondear_[static_cast<size_t>(i)]; }
  QCheckBox* chkImpuestoIncluido(int i) const { return incluido_[static_cast<size_t>(i)]; }
  QCheckBox* chkAsegurarGanancia(int i) const { return ganancia_[static_cast<size_t>(i)]; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* bReporte() const { return reporte_; }
  QPushButton* bCopiar() const { return copiar_; }
  QPushButton* bRevisarLista() const { return revisar_; }
  QWidget* contProgreso() const { return progreso_; }
  QLabel* lblEstado() const { return estado_; }
  QProgressBar* pbProgreso() const { return barra_; }

 signals:
  // After each row of a run, while its transaction is open.
  void filaAjustada(qint32 hechas, qint32 total);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  clsDB* db() const;
  bool AplicarAjuste();
  void DespuesDeAjustar();
  void PrepararCamposMonto();
  bool llenar(QComboBox* c, const QString& sql, const QString& primero);
  void copiar(const QStringList& codigos);

  clsDB* db_ = nullptr;
  bool ocupado_ = false;
  bool cancelar_pedido_ = false;
  ResultadoAjustePrecios resultado_;
  FiltroCampos* campos_ = nullptr;

  QWidget* pasos_ = nullptr;
  QComboBox* lista_ = nullptr;
  QComboBox* departamento_ = nullptr;
  QComboBox* clase_ = nullptr;
  QComboBox* marca_ = nullptr;
  QComboBox* deposito_ = nullptr;
  QComboBox* desde_ = nullptr;
  QComboBox* hasta_ = nullptr;
  QComboBox* impuesto1_ = nullptr;
  QComboBox* impuesto2_ = nullptr;
  QListWidget* tipo_ = nullptr;
  QStackedWidget* paneles_ = nullptr;
  std::array<QLineEdit*, 3> monto_{};
  std::array<QLineEdit*, 3> redondear_{};
  std::array<QCheckBox*, 3> incluido_{};
  std::array<QCheckBox*, 4> ganancia_{};
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* reporte_ = nullptr;
  QPushButton* copiar_ = nullptr;
  QPushButton* revisar_ = nullptr;
  QWidget* progreso_ = nullptr;
  QLabel* estado_ = nullptr;
  QProgressBar* barra_ = nullptr;
};
