#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

#include "bancos/ConfiguracionBancosCompania.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class FiltroCampos;
class clsDB;

// "Configurar Bancos y Medios de Pago": the company's main bank, one of its
// bank accounts and its card terminals set up on one page. Everything is
// asked while the page is filled in (the commission of each card option
// when its box is ticked, the confirmation when saving); the save itself is
// one transaction of the engine. Cancelling, Esc or closing the window
// writes nothing.
//
// Opened on its own after the first company of a new database, the window
// says so and offers "Configurar más tarde": the set-up can be done later
// from the ribbon.
class frmBancoCompania : public QDialog {
  Q_OBJECT
 public:
  static constexpr qint32 kFichaBancos = 20;

  frmBancoCompania(clsDB& db, SesionCaja sesion, QWidget* parent = nullptr);

  // Reads the banks and shows the panel of the mode they give. With
  // `primeraVez` the window is the first run's step.
  void Preparar(bool primeraVez);
  // Existing bank (a list of the banks) or new bank (its name and code).
  void MostrarPanelBanco(bool hayBancos);
  bool BancoNuevo() const { return bancoNuevo_; }
  // Ticking option i asks its commission; unticking clears it.
  void EstablecerOpcion(int indice, bool marcada);

  // The commission prompt: true and the percent typed; the program's amount
  // prompt unless a test sets its own.
  using PeticionComision = std::function<bool(const QString& texto, Monto& porcentaje)>;
  void establecerPeticionComision(PeticionComision p) { pedirComision_ = std::move(p); }

  void bGuardar_Click();
  void bCancelar_Click();
  void bAbrirBanco_Click();

  // What the window would save now.
  ConfiguracionBancosCompania::Pedido Pedido() const;
  const ConfiguracionBancosCompania::Resultado& UltimoResultado() const { return resultado_; }
  bool SeGuardo() const { return seGuardo_; }

  static QString TituloPromptComision();
  static QString TextoPromptComision();
  static QString TextoPrimeraVez();

  QWidget* pBancoExistente() const { return pExistente_; }
  QWidget* pBancoNuevo() const { return pNuevo_; }
  QComboBox* cmbBanco() const { return cmbBanco_; }
  QToolButton* bAbrirBanco() const { return bAbrirBanco_; }
  QLineEdit* txtNombre() const { return txtNombre_; }
  QLineEdit* txtCodigo() const { return txtCodigo_; }
  QLineEdit* txtCuenta() const { return txtCuenta_; }
  QCheckBox* chkOpciones(int i) const { return chk_.at(i); }
  QLabel* lComision(int i) const { return lComision_.at(i); }
  QLabel* lPrimeraVez() const { return lPrimeraVez_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void construir();
  void llenarBancos(const QString& seleccionar = QString());
  void nombreCambiado(const QString& texto);
  void senalar(ConfiguracionBancosCompania::Campo campo, const QString& texto);

  clsDB& db_;
  ConfiguracionBancosCompania configuracion_;
  PeticionComision pedirComision_;
  bool bancoNuevo_ = false;
  bool seGuardo_ = false;
  std::array<bool, ConfiguracionBancosCompania::kOpciones> seleccionado_{};
  std::array<TasaImpuesto, ConfiguracionBancosCompania::kOpciones> comision_{};
  ConfiguracionBancosCompania::Resultado resultado_;

  FiltroCampos* filtro_ = nullptr;
  QLabel* lPrimeraVez_ = nullptr;
  QStackedWidget* paneles_ = nullptr;
  QWidget* pExistente_ = nullptr;
  QWidget* pNuevo_ = nullptr;
  QComboBox* cmbBanco_ = nullptr;
  QToolButton* bAbrirBanco_ = nullptr;
  QLineEdit* txtNombre_ = nullptr;
  QLineEdit* txtCodigo_ = nullptr;
  QLineEdit* txtCuenta_ = nullptr;
  std::array<QCheckBox*, ConfiguracionBancosCompania::kOpciones> chk_{};
  std::array<QLabel*, ConfiguracionBancosCompania::kOpciones> lComision_{};
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
