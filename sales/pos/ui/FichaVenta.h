#pragma once
#include <QAbstractItemView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fichas/ArgumentosAbrirFicha.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/ResultadoAbrirFicha.h"
#include "fichas/ui/FichaRegistro.h"
#include "venta/IVentanaVenta.h"

class EntornoPos01;
class ModeloLineasPos;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QTableView;
class QToolButton;
class clsDB;
class clsRegistroVenta;

// A sale window as a record card: what the keyboard till and the office
// sale window do alike to be one. The card has no table nor code column of
// its own and saves only through its sale document; the customer code box
// is the card's code box. The set-up runs in the window's constructor, in
// this order:
//   NombrarFicha        the window's name, tag (its right and caption
//                       string) and size, before its controls;
//   PrepararFicha       the caption, the card's flags and the window's
//                       right (the default user confirming first);
//   ConectarComandosVenta  the command buttons and the line list wired to
//                       the window's handlers;
//   TerminarFicha       the window reads every control's keys; loaded.
// The close box never unloads the window: each window says what it does
// instead (CerrarPorCaja).
class FichaVenta : public FichaRegistro, public IVentanaVenta {
  Q_OBJECT

 public:
  // The option that sends an invoice to the fiscal printer.
  static constexpr qint32 kOpcionImpresoraFiscal = 70;

  // entorno: rights, options, workstation and devices (the installed ones
  // when null). db: where the window reads (the application's database when
  // null).
  FichaVenta(std::shared_ptr<EntornoPos01> entorno, clsDB* db, QWidget* parent);
  ~FichaVenta() override;

  // Registers window F as record card F::kFicha; `ajustar` completes each
  // new window.
  template <typename F>
  static void Registrar(std::function<void(F&)> ajustar = {}) {
    FabricaFichas::Registrar(F::kFicha, [ajustar](qint32) -> FichaRegistro* {
      auto* f = new F;
      if (ajustar) ajustar(*f);
      return f;
    });
  }

  // ---- the record card
  std::optional<QString> vNombreCC() const override { return QString(); }
  std::optional<QString> vNombreTabla() const override { return QString(); }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }
  bool Cargado() const { return cargado_; }

  // ---- what the sale document calls, answered alike
  void SolicitarDatosCliente(bool IgnorarSiTieneDocumentoVenta) override;
  QString TextoCMBCodigo() override;
  QString TextoCMBVendedor() override;
  bool TieneVariosVendedores() override;
  // Selects the salesperson, added to the list when missing.
  void FijarVendedor(const QString& NuevoVendedor) override;
  void FocoCampoVendedor() override;
  void AccionDespuesDeValidarNuevaVenta(bool) override {}
  void AccionDespuesDeValidarNuevaVentaAntesDeAbrir(bool) override {}
  // With option 70 on and the fiscal printer enabled, the shown sale's
  // invoice goes to the printer; true when it was printed.
  bool PrepararFacturaMaquinaFiscal() override;
  // A sale issued as a delivery note for want of a CFDI is told before
  // it is charged; Cancel gives it up.
  bool AvisarEmisionAntesDelCobro() override;
  QString CaptionVentana() override;

  // ---- what every sale window has
  // The customer code of the window's sale.
  virtual QString CodigoDelCliente() const = 0;
  // The customer card opened from the window.
  virtual void AbrirFichaCliente(bool IgnorarSiTieneDocumentoVenta) = 0;
  // The window's sale document (null while it has none).
  virtual clsRegistroVenta* DocumentoVenta() = 0;
  // The commands of the buttons.
  virtual void bAgregar_Click() = 0;
  virtual void bValidar_Click() = 0;
  virtual void bEmitir_Click() = 0;
  virtual void bAnular_Click() = 0;
  virtual void bSeriales_Click() = 0;
  virtual void bDescuento_Click() = 0;
  virtual void bAbrir_Click() = 0;
  virtual void bArticulo_Click() = 0;
  virtual void bElim_Click() = 0;
  virtual void bRetenciones_Click() = 0;
  virtual void bAbrirCliente_Click() = 0;
  virtual void bCancelar_Click() = 0;

  clsDB* BaseDatos() const;
  EntornoPos01& Entorno() { return *entorno_; }
  // The opening of other cards (customer, items); the card framework's
  // unless replaced.
  std::function<ResultadoAbrirFicha(const ArgumentosAbrirFicha&)> AbridorFichas;

  // ---- the controls every sale window has (created by the window)
  QComboBox* cmbCodigo_ = nullptr;
  QToolButton* bAbrirCliente_ = nullptr;
  QComboBox* cmbVendedor_ = nullptr;
  QComboBox* cmbDeposito_ = nullptr;
  QCheckBox* chkAnulado_ = nullptr;
  // The captions shown only with the sale's fields.
  std::vector<QLabel*> lbl_;
  // The line list and its model, and the introduction shown in its place
  // while there is no sale.
  QTableView* rpVenta_ = nullptr;
  ModeloLineasPos* modeloVenta_ = nullptr;
  QLabel* lbIntro_ = nullptr;
  // The line entry: panel 0 holds it.
  std::array<QFrame*, 2> pbPanel_{};
  QComboBox* cmbItem_ = nullptr;
  QLineEdit* txtCantidad_ = nullptr;
  QLineEdit* txtPU_ = nullptr;
  QLineEdit* txtDescuento_ = nullptr;
  QLineEdit* txtImporte_ = nullptr;
  QLabel* txtDescripcion_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  QPushButton* bArticulo_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bDescuento_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bAnular_ = nullptr;
  QPushButton* bSeriales_ = nullptr;
  QPushButton* bRetenciones_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  // The menus of the list, of the discount and of the review commands.
  QMenu* mnuEditarLista_ = nullptr;
  QMenu* mnuDescuento_ = nullptr;
  QMenu* mnuRevisar_ = nullptr;

 protected:
  // ---- set-up, in the constructor's order
  // The window's object name, its tag (the right and caption string) and
  // its size in twips.
  void NombrarFicha(const char* nombre, qint32 permisoVentana, int anchoTwips, int altoTwips);
  // The caption (the product, then `titulo`), no record left, and the
  // window's right asked silently, the default user confirming first; with
  // EstacionVende the workstation must sell too. Editing and removing are
  // allowed, adding is not. Answers PermisoOK().
  bool PrepararFicha(qint32 permisoVentana, const QString& titulo, bool EstacionVende);
  // The line list over `modelo` (owned by the window): whole rows selected
  // as `seleccion` allows, never edited in place, its context menu asked of
  // the window, no row headers.
  // vista: the window's own kind of list (a plain table when null), made
  // its child here.
  void CrearLista(ModeloLineasPos* modelo, QAbstractItemView::SelectionMode seleccion, QTableView* vista = nullptr);
  // Every control whose tag is a string number takes that string.
  void TextosDesdeTabla();
  // The command buttons and the line list's click, double click and
  // context menu to the window's handlers.
  void ConectarComandosVenta();
  // Every control's keys reach the window's event filter; the window is
  // loaded.
  void TerminarFicha();

  // The line list's signals: a click, a double click, the context menu at
  // a point of the list's viewport.
  virtual void ListaClick() = 0;
  virtual void ListaDobleClick() = 0;
  virtual void ListaMenu(const QPoint& donde) = 0;

  ResultadoAbrirFicha AbrirFicha(const ArgumentosAbrirFicha& a);
  // The customer card (card 0) for the window's sale, returning the chosen
  // key. A stored sale with an issued invoice or a receivable keeps its
  // customer (Bloqueada): the card then only shows the sale's customer.
  // Otherwise the card may edit and add, on the sale's customer code; which
  // code stands for none is the window's to say.
  ArgumentosAbrirFicha ArgumentosFichaCliente(bool IgnorarSiTieneDocumentoVenta, bool& Bloqueada);

  // What the close box does instead of unloading the window.
  virtual void CerrarPorCaja() = 0;
  void closeEvent(QCloseEvent* e) final;

  // ---- controls, made and named
  template <typename W>
  static W* Crear(QWidget* padre, const char* nombre) {
    W* w = new W(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
  }
  static QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto);
  // A command button: never the dialog's default.
  static QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto);
  // A focus move before a command: a control that cannot take it is
  // skipped.
  static void Foco(QWidget* w);

  std::shared_ptr<EntornoPos01> entorno_;
  clsDB* db_ = nullptr;
  bool cargado_ = false;
};
