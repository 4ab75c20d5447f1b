#pragma once
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CabeceraTraslado.h"
#include "EntornoTraslado.h"
#include "fichas/ui/FichaRegistro.h"
#include "numeros/Monto.h"
#include "patrones/Patrones.h"
#include "traslados/LineaTraslado.h"
#include "traslados/clsTrasladoMercancia.h"

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class PanelSolicitudTraslado;

// Cards 40 and 94: the transfer window. It composes a transfer of items
// (by unit and lot) from one warehouse of the inventory to another, to a
// warehouse of an external database or, as a request, to the system
// warehouse waiting for the other point; validates it, which posts it in
// one transaction; and reviews, prints or re-sends stored ones. Its author
// is always the logged-in user. Every question is asked before anything is
// written, every message after the commit or the rollback.
class frmTraslado : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kPermisoTraslado = 20094;
  static constexpr qint32 kPermisoDiferido = 26176;
  static constexpr qint32 kFichaSolicitudes = 94;
  static constexpr qint16 kReporteNota = 28;
  // Entries of the destination box before the external databases.
  static constexpr int kSoloInterno = 0;
  static constexpr int kAOtroInventario = 1;

  // The parts of the program that work inside the window while they are
  // installed elsewhere. Unset: the window says the function is not
  // available.
  struct Ganchos {
    // Sends posted transfer `id` to its external database (the price
    // options asked first); false when it was not sent, the failure told.
    // Unset: the program's export with its options dialog.
    std::function<bool(qint32 id, const QString& dbDestino)> exportar;
  };

  explicit frmTraslado(EntornoTraslado entorno, QWidget* parent = nullptr);
  ~frmTraslado() override;

  void EstablecerGanchos(Ganchos g) { ganchos_ = std::move(g); }

  // --- The record-card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return nullptr; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("TrasladoMercancia"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idTraslado"); }
  // 94 switches to the request mode; computes the permission.
  bool local_InfoAdicional(const QVariant& valor) override;
  bool Local_GuardarRegistro(bool) { return false; }

  // --- Public members.
  bool EsAOtroInventario() const;
  bool EsBaseDatosExterna() const;
  bool ModoDiferido() const { return modoDiferido_; }
  void ModoDiferido(bool v);
  static bool UbicarComboBoxDuplaString(const QString& t1, const QString& t2, QComboBox* combo);
  static bool UbicarComboBoxDuplaPrimerValor(const QString& t1, QComboBox* combo);
  static QString ValorDupla(const QComboBox* combo, bool segundo);
  bool Descargar() const { return descargar_; }
  void Descargar(bool v) { descargar_ = v; }

  qint32 NumeroTraslado() const { return numero_; }
  const std::vector<LineaTraslado>& Lineas() const { return coleccion_->Lineas(); }
  clsTrasladoMercancia& Coleccion() { return *coleccion_; }
  bool ItemCargado() const { return itemCargado_; }
  bool Editando() const { return editando_ > 0; }
  // Transfers validated in this window since it opened.
  int Validados() const { return validados_; }

  // --- Operations.
  void NuevoTraslado();
  // Opens transfer `id` (directo) or the one the user picks from the
  // review list. True when one was shown.
  bool AbrirTraslado(bool directo, qint32 id);
  // Validates and posts the document on screen.
  bool ValidarMovimiento(bool preguntar);
  void Emitir(int opcion);
  void bCancelar_Click(bool boton = false);
  // The review list's choice; unset: the review dialog.
  std::function<qint32(frmTraslado& ventana)> elegirRevision;

  // --- Controls, for the tests.
  QComboBox* cmbItem() const { return cmbItem_; }
  QComboBox* cmbUnidad() const { return cmbUnidad_; }
  QComboBox* cmbDepositoDesde() const { return cmbDesde_; }
  QComboBox* cmbDepositoHasta() const { return cmbHasta_; }
  QComboBox* cmbDepositoExterno() const { return cmbExterno_; }
  QLineEdit* txtCantidad() const { return txtCantidad_; }
  QLineEdit* txtObservaciones() const { return txtObservaciones_; }
  QDateTimeEdit* dtFecha() const { return dtFecha_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bAbrir() const { return bAbrir_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QTreeWidget* rpTraslado() const { return rejilla_; }
  QLabel* lblTotales() const { return totales_; }
  QLabel* lbIntro() const { return intro_; }
  // The number of the stored transfer on screen, five digits.
  QLabel* lblNumero() const { return lblNumero_; }
  QLabel* txtDescripcion() const { return descripcion_; }
  // The cells of the line selected in the grid; hidden for a line without
  // pattern.
  QLabel* lblDesglose() const { return desglose_; }
  QMenu* mnuEmitir() const { return mnuEmitir_; }
  // The request panel of the deferred mode; null in normal mode.
  PanelSolicitudTraslado* PanelSolicitud() const { return panelSolicitud_; }

  // Texts the user sees.
  static QString TextoAbandonar() { return QStringLiteral("¿Seguro desea abandonar esta operación?"); }
  static QString TextoExito() { return QStringLiteral("Transacción realizada con éxito"); }
  static QString TextoSeleccionValida();
  static QString TextoDepositosDiferentes() { return QStringLiteral("Debe especificar depósitos diferentes"); }
  static QString TextoSeleccioneElemento() { return QStringLiteral("Seleccione primero un elemento de la lista"); }
  static QString TextoSinExistencias() {
    return QStringLiteral("Este Item no tiene existencias registradas en la base de datos");
  }
  static QString TextoPreguntaValidar();
  static QString TextoReintentarExportacion();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void construir();
  void conectar();
  bool llenarCombo(QComboBox* c, const QString& sql, const QVariantList& valores);
  void llenarDestinos();
  bool validarArticulo();
  bool llenarUnidades(const QString& idItem, const QString& lote);
  bool llenarDepositosItem(const QString& unidad, const QString& lote, const QString& idItem);
  bool llenarHasta(const QString& unidad, const QString& lote, const QString& idItem);
  QString inventarioExterno(const QString& idDBExterna);
  void guardarRenglon();
  // The cells dialog over the working line; false, the line unchanged, on
  // a cancel or a total of 0. Accepted: the cells' sum is the quantity.
  bool desglosarCeldas();
  // The text of the line's cells ("Tallas  S: 2, L: 1."); empty without
  // pattern. `maestros` keeps each pattern's captions read once.
  QString textoCeldas(const LineaTraslado& l, std::map<QString, std::optional<Patrones::Maestro>>& maestros);
  void mostrarDesglose();
  void agregarLinea();
  void cargarRenglonParaEditar(int n);
  int renglonSeleccionado(bool avisar);
  void quitarRenglon();
  void actualizarControles(bool itemListo, bool limpiar);
  void pintarRenglones();
  bool tomarCantidad(bool avisar);
  void enterEnEntrada(QWidget* activo);
  bool cargarTraslado(qint32 id, bool& pendiente);
  CabeceraTraslado llenarCabecera() const;
  void enviarADBExterna();
  void salirDocumento();
  void cerrar();
  void avisar(const QString& texto, const QString& titulo = {});
  bool derechoComponer() const;
  // The stock of the source row on hand now, exact; nullopt when it
  // could not be read.
  std::optional<Monto> existenciaOrigen(const LineaTraslado& l);

  EntornoTraslado e_;
  Ganchos ganchos_;
  bool modoDiferido_ = false;
  bool descargar_ = true;
  // The document's lines.
  std::unique_ptr<clsTrasladoMercancia> coleccion_;
  // The working line.
  LineaTraslado trabajo_;
  bool requiereSerial_ = false;
  bool itemCargado_ = false;
  int editando_ = 0;  // line being modified, from 1; 0 for none
  bool cantidadTecleada_ = false;
  bool enterEnItem_ = false;
  qint32 numero_ = 0;
  bool realizado_ = false;
  bool anulado_ = false;
  bool diferido_ = false;
  QString dbDestinoCargado_;
  QString invExterno_;
  int validados_ = 0;

  QLabel* lblCodigo_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QLabel* lblNumero_ = nullptr;
  QLabel* intro_ = nullptr;
  QFrame* cabecera_ = nullptr;
  QFrame* entrada_ = nullptr;
  QLabel* lblFecha_ = nullptr;
  QDateTimeEdit* dtFecha_ = nullptr;
  QLabel* lblObservaciones_ = nullptr;
  QLineEdit* txtObservaciones_ = nullptr;
  QLabel* lblExterno_ = nullptr;
  QComboBox* cmbExterno_ = nullptr;
  QGridLayout* rejillaCabecera_ = nullptr;
  PanelSolicitudTraslado* panelSolicitud_ = nullptr;
  bool activada_ = false;
  QComboBox* cmbItem_ = nullptr;
  QLabel* descripcion_ = nullptr;
  QComboBox* cmbUnidad_ = nullptr;
  QComboBox* cmbDesde_ = nullptr;
  QComboBox* cmbHasta_ = nullptr;
  QLineEdit* txtCantidad_ = nullptr;
  QList<QLabel*> etiquetasEntrada_;
  QPushButton* bAgregar_ = nullptr;
  QTreeWidget* rejilla_ = nullptr;
  QLabel* totales_ = nullptr;
  QLabel* desglose_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bSeriales_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QMenu* mnuEmitir_ = nullptr;
};
