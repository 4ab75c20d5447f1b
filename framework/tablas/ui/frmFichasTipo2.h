#pragma once
#include <QString>

#include <memory>

#include "fichas/ui/FichaRegistro.h"
#include "tablas/ConfiguracionFichaTipo2.h"
#include "tablas/OperacionesFichaTipo2.h"
#include "tablas/ui/IFichaTipo2.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class FiltroCampos;
class PulsacionesVentana;
class PanelFichaTipo2;
class CambiosFicha;

// The one card that edits the small code tables (payment forms, points,
// cash desks, ambients...): a code box, the list of the table's codes, the
// panel of the table's fields and the buttons New, Save, Delete and Cancel.
// Which table it shows is chosen once by its card number (EstablecerFicha),
// from the panel registered for that number; the card drives the panel only
// through its contract.
//
// The panel sees the card through IFichaTipo2 (Prestamo), lent by a small
// object of the card's own, since the card's public values already carry
// those names.
//
// Its load, save and delete are OperacionesFichaTipo2's: a save runs in one
// transaction (the panel's statement, the check that an update found its
// row, and the panel's side rows), and no question is asked while it is
// open.
class frmFichasTipo2 : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr const char* kNoImplementado = "No implementado para esta ficha";
  static constexpr const char* kGuardarAntesDeOtro = "¿Desea guardar este nuevo registro antes de crear otro?";
  static constexpr const char* kIntroduzcaCodigo =
      "Introduzca aquí el código y complete los datos en el siguiente formulario";
  static constexpr const char* kNuevoRegistroDe = "Nuevo registro de: ";
  static constexpr int kRegistros = 10009;
  static constexpr int kErrorEliminar = OperacionesFichaTipo2::kErrorEliminar;
  static constexpr int kErrorAgregar = OperacionesFichaTipo2::kErrorAgregar;
  static constexpr int kErrorActualizar = OperacionesFichaTipo2::kErrorActualizar;

  // db: the application's database when none is given.
  explicit frmFichasTipo2(clsDB* db = nullptr, QWidget* parent = nullptr);
  ~frmFichasTipo2() override;

  // Writing the card number: the set-up of that number's table. A number
  // without a registered panel says "No implementado para esta ficha" and
  // leaves the card unset (false). Only the first set-up counts.
  bool EstablecerFicha(qint32 numero);
  bool EsFichaTipo2() const { return true; }
  const ConfiguracionFichaTipo2& Configuracion() const { return config_; }
  // The window's context-help number (0: none).
  qint32 ContextoAyuda() const { return config_.ContextoAyuda; }
  PanelFichaTipo2* Panel() const { return panel_; }

  // --- The card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  // Opened by the program with no code: the code list with the focus and
  // no record on screen, as every card opens, so nothing typed lands in
  // the first record's fields.
  void local_AbiertaSinClave() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override;
  QComboBox* cmbCodigo() const override { return codigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override;
  std::optional<QString> vNombreCC() const override;

  // Validates and saves the record on screen; true when it was stored.
  bool Local_GuardarRegistro(bool Avisar);
  void ActualizarCantidadRegistros();
  void bNuevo_Click();
  void bElim_Click();
  // The cancel button (porBoton) or Escape. Closing, like the cancel
  // button, first asks whether to save a record the user has edited.
  void bCancelar_Click(bool porBoton);
  bool HayCambios() const;
  // Page Down (siguiente) or Page Up over the code list.
  void NavegarLista(bool siguiente);

  QListWidget* cmbCodigos() const { return lista_; }
  QLabel* lblCodigo() const { return etiqueta_; }
  QLabel* lblRegistros() const { return registros_; }
  QPushButton* bNuevo() const { return nuevo_; }
  QPushButton* bElim() const { return eliminar_; }
  QPushButton* bCancelar() const { return cancelar_; }

  // What the panel borrows of the card (its connection, caption, state).
  IFichaTipo2& Prestamo() { return *prestamo_; }
  clsDB* BaseDatos() const { return db_; }
  QString CodigoActual() const;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ordenarTabulacion();
  bool alPulsar(QKeyEvent* e);
  void alSeleccionarCodigo();
  void normalizarCodigo();
  bool llenarLista();
  // The list of a card with a second key: each entry keeps its code and
  // that key (roles below); a repeated code shows its key.
  bool llenarListaConAmbito();
  void agregarALista(const QString& codigo, const QString& ambito, bool repetido);
  // The list of a card whose entries show a title beside the code.
  bool llenarListaConTitulo(const QString& sql);
  // The list again, with the entry of this code (and second key) chosen.
  void rellenarYSeleccionar(const QString& codigo, const QString& ambito);
  static constexpr int kRolCodigo = Qt::UserRole;
  static constexpr int kRolAmbito = Qt::UserRole + 1;
  void seleccionarFila(int fila);
  bool permiso(qint32 numero) const;
  // The load, save and delete of the panel's table, titled as the card.
  OperacionesFichaTipo2 operaciones() const;

  class PrestamoPanel;
  friend class PrestamoPanel;

  clsDB* db_ = nullptr;
  std::unique_ptr<IFichaTipo2> prestamo_;
  ConfiguracionFichaTipo2 config_;
  PanelFichaTipo2* panel_ = nullptr;
  QLabel* etiqueta_ = nullptr;
  QComboBox* codigo_ = nullptr;
  QListWidget* lista_ = nullptr;
  QWidget* marco_ = nullptr;
  CambiosFicha* cambios_ = nullptr;
  // True when the record on screen may be let go (see FichaEstandar).
  bool PuedeDejarRegistro();
  QVBoxLayout* marcoLayout_ = nullptr;
  QPushButton* nuevo_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* eliminar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QStatusBar* barra_ = nullptr;
  QLabel* registros_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
  PulsacionesVentana* pulsaciones_ = nullptr;
  bool llenando_ = false;
  bool filtrando_ = false;
};
