#pragma once
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class clsDB;

// The element prompt ("Seleccionar código"): all the codes of a table
// (option 0), or one of them (option 1 with the combo cmbCodigo), asked
// before a report or a batch operation. The caller sets it up, fills it
// (LlenarCodigo), shows it modally and reads the answer after it hides.
// Aceptar takes the typed code without blanks and in upper case and needs
// it to be one of the list ("Debe elegir un código válido"); option 1 with
// an empty code answers all codes, unless option 0 is disabled (a choice is
// forced). Without a list (NoLlenar) the code is confirmed through the
// search window. Space in the code box opens the search. Long tables are
// listed page by page.
class frmPedirItem : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 25014;           // "Seleccionar código"
  static constexpr int kCadenaTodosLosCodigos = 35292;  // "&Todos los códigos"
  static constexpr int kCadenaEspecificar = 35293;      // "&Especificar código:"
  static constexpr int kCadenaCodigoInvalido = 35294;   // "Debe elegir un código válido"
  static constexpr int kCadenaAceptar = 101;
  static constexpr int kCadenaCancelar = 102;

  explicit frmPedirItem(QWidget* parent = nullptr, clsDB* db = nullptr);

  // Asynchronous filling: long lists are read page by page anyway.
  void LlenarAsincrono(bool v) { llenarAsincrono_ = v; }
  // The element's title; option 0 reads "&Todos los códigos de <title>".
  void TituloElemento(const QString& titulo);
  void CampoClave(const QString& campo) { campoClave_ = campo; }
  // The table (or query) of the codes.
  void Tabla(const QString& tabla) { tabla_ = tabla; }
  void Prompt(const QString& texto);
  // The search window's query; the search button shows while it is set.
  void CadenaBusqueda(const QString& sql);
  // The combo is not filled: the code is typed or searched.
  void NoLlenar(bool v);

  // Finds out whether the table has codes and fills the combo (unless
  // NoLlenar). False when the table could not be read.
  bool LlenarCodigo();
  bool TieneElementos() const { return elementos_ > 0; }
  bool TieneUnElemento() const { return elementos_ == 1; }
  // The only code of a table that has one (after LlenarCodigo).
  QString UnicoElemento() const { return unico_; }
  bool SeCancelo() const { return seCancelo_; }
  // Runs the check of Aceptar; true when the dialog may close.
  bool VerificarAceptar();
  // Selects the whole code.
  void local_FocoPrimerCampo();

  QRadioButton* Op(int indice) const;
  QComboBox* cmbCodigo() const { return cmbCodigo_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bBuscar() const { return bBuscar_; }
  QLabel* lblPrompt() const { return lblPrompt_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void aceptar();
  // The search window over CadenaBusqueda; its chosen key replaces the
  // code. Without a search query, a beep.
  void buscar();
  void seleccionarTodo();

  clsDB* db_;
  bool llenarAsincrono_ = false;
  bool noLlenar_ = false;
  QString campoClave_, tabla_, cadenaBusqueda_;
  int elementos_ = 0;
  QString unico_;
  bool seCancelo_ = false;
  bool terminando_ = false;
  QLabel* lblPrompt_ = nullptr;
  QRadioButton* op0_ = nullptr;
  QRadioButton* op1_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
