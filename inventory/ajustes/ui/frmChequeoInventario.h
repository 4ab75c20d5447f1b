#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "ajustes/LineaChequeo.h"
#include "caja/SesionCaja.h"
#include "fichas/ui/FichaRegistro.h"

class ChequeosGuardados;
class ISerialesChequeo;
class ModeloRenglonesChequeo;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class clsDB;
class clsRenglonChequeo;

// Card 48: the stock check window. The user picks one of his warehouses
// and which items to check; the window preloads every stock row above zero
// with what the books held at that moment, and the user enters what he
// finds, walking down the list with Enter, clicking a line or typing or
// scanning a code into the search box. Validating stores the check (its
// header and one ledger row per line) in one transaction; stock is never
// touched. A stored check can be reopened and printed, never changed.
// Every question is asked before anything is written, every message after
// the commit or the rollback.
class frmChequeoInventario : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 48;
  static constexpr qint32 kPermiso = 26057;
  static constexpr qint16 kReporteNota = 55;
  // Space in the warehouse box searches the warehouses' card.
  static constexpr qint32 kFichaDepositos = 6;

  // What the window takes from the rest of the program. The running
  // program fills it from its services (DeLaAplicacion); tests build their
  // own. What is left unset counts as not installed.
  struct Entorno {
    clsDB* db = nullptr;
    // The logged-in user is the author of every check; the server's clock
    // dates it; company and branch stamp it.
    SesionCaja sesion;
    QString inventario = QStringLiteral("DEF");
    QString tituloPrograma = QStringLiteral("Velmora");
    // The user's rights, read silently.
    std::function<bool(qint32 permiso)> permiso;
    // The report engine; null: the program's service.
    std::shared_ptr<IServicioReportes> reportes;
    // The pick-one question (1 based, 0 when cancelled).
    std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 preseleccion)> preguntarOpciones;
    // The review list of stored checks; the one chosen, 0 for none. Unset:
    // the paged review dialog.
    std::function<qint32(QWidget* dueno, ChequeosGuardados& guardados)> elegirChequeo;
    // A typed or scanned text as an item code (lot label, code, barcode,
    // serial); empty when it stands for none. Unset: the program's look-up.
    std::function<QString(const QString& texto)> resolverItem;
    // The serial lines of a new check; null: the installed service's.
    std::shared_ptr<ISerialesChequeo> seriales;
    // Hosted in another window (Descargar false): what leaving a check
    // being counted does, 0 validate, 1 abandon and clear, 2 put on hold
    // (hide), 3 close; -1 when the question was cancelled. Unset: cancelled.
    std::function<qint32(QWidget* dueno)> accionAlSalir;

    static Entorno DeLaAplicacion();
  };

  explicit frmChequeoInventario(Entorno entorno, QWidget* parent = nullptr);
  ~frmChequeoInventario() override;

  // --- The record-card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return nullptr; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("ChequeoInventario"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idChequeo"); }

  bool Descargar() const { return descargar_; }
  void Descargar(bool v) { descargar_ = v; }

  // --- Operations.
  // Stores the check being counted; preguntar asks first. True when stored.
  bool ValidarChequeo(bool preguntar);
  // Reopens the stored check the user picks. True when one was shown.
  bool AbrirChequeo();
  void Emitir();
  // The close button (clicked) or Esc.
  void bCancelar_Click(bool boton);
  void ReiniciarChequeo();

  qint32 idChequeoActual() const { return idChequeoActual_; }
  qint32 RenglonActual() const { return renglonActual_; }
  const clsRenglonChequeo& Renglones() const { return *renglones_; }

  // --- Controls, for the tests.
  QTableView* lvChequeo() const { return lvChequeo_; }
  QLineEdit* txtBusqueda() const { return txtBusqueda_; }
  QLineEdit* txtObservaciones() const { return txtObservaciones_; }
  QDateTimeEdit* dtFecha() const { return dtFecha_; }
  QFrame* pbChequeo(int i) const { return i == 0 ? panel0_ : panel1_; }
  QLabel* lblDescripcion(int i) const { return i == 0 ? lblDescripcion1_ : lblDescripcion2_; }
  QLineEdit* txtCantidadSistema(int i) const { return i == 0 ? txtSistema0_ : txtSistema1_; }
  QLineEdit* txtNuevaCantidad(int i) const { return i == 0 ? txtNueva0_ : txtNueva1_; }
  QPushButton* bAceptarLinea(int i) const { return i == 0 ? bAceptar0_ : bAceptar1_; }
  QPushButton* bSeriales1() const { return bSeriales1_; }
  QPushButton* bAbrir() const { return bAbrir_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QGroupBox* fTotal() const { return fTotal_; }
  // Counted, book and difference: quantities (0-2) and values (3-5).
  QLabel* Total(int i) const { return totales_[i]; }

  // Texts the user sees.
  static QString TextoAbandonar() { return QStringLiteral("¿Seguro desea abandonar esta operación?"); }
  static QString TextoExito() { return QStringLiteral("Transacción realizada con éxito"); }
  static QString TextoPreguntaValidar() {
    return QStringLiteral("Advertencia: Esta transacción no se podrá deshacer.\n¿Seguro desea validar esta transacción?");
  }
  static QString TextoPreguntaArticulos() { return QStringLiteral("¿Qué artículos desea chequear?"); }
  static QStringList OpcionesArticulos() {
    return {QStringLiteral("Todos los ítems"), QStringLiteral("Sólo serializados"),
            QStringLiteral("Items sin serializar")};
  }
  static QString TextoNoEncontrado() { return QStringLiteral("No se encontró ningún resultado"); }
  static QString TextoDepositoNoPermitido(const QString& d) {
    return QStringLiteral("El depósito ") + d + QStringLiteral(" no está entre los depósitos que puede chequear.");
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void conectar();
  void mostrarPanelRenglon(int panel);
  void cargarLinea(qint32 n);
  void seleccionar(qint32 n);
  void guardarLinea();
  void siguienteRenglon();
  void chequearSeriales();
  void mostrarTotales();
  void validarBusqueda();
  QString resolverItem(const QString& texto);
  void cerrar();
  void confirmarCierre(bool boton);
  void avisar(const QString& texto, const QString& titulo = {});

  Entorno e_;
  std::unique_ptr<clsRenglonChequeo> renglones_;
  ModeloRenglonesChequeo* modelo_ = nullptr;
  QStringList depositos_;
  bool descargar_ = true;
  qint32 idChequeoActual_ = 0;
  qint32 renglonActual_ = 0;
  LineaChequeo actual_;

  QLabel* lblCodigo_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QLabel* intro_ = nullptr;
  QLabel* lblFecha_ = nullptr;
  QDateTimeEdit* dtFecha_ = nullptr;
  QLabel* lblObservaciones_ = nullptr;
  QLineEdit* txtObservaciones_ = nullptr;
  QLabel* label3_ = nullptr;
  QLineEdit* txtBusqueda_ = nullptr;
  QTableView* lvChequeo_ = nullptr;
  QFrame* panel0_ = nullptr;
  QFrame* panel1_ = nullptr;
  QLabel* lblDescripcion1_ = nullptr;
  QLabel* lblDescripcion2_ = nullptr;
  QLineEdit* txtSistema0_ = nullptr;
  QLineEdit* txtSistema1_ = nullptr;
  QLineEdit* txtNueva0_ = nullptr;
  QLineEdit* txtNueva1_ = nullptr;
  QPushButton* bAceptar0_ = nullptr;
  QPushButton* bAceptar1_ = nullptr;
  QPushButton* bSeriales1_ = nullptr;
  QGroupBox* fTotal_ = nullptr;
  QLabel* totales_[6] = {};
  QPushButton* bAbrir_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
