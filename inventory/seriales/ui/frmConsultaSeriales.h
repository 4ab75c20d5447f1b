#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "seriales/ConsultaSeriales.h"
#include "stock/ui/FichaPorItem.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The serial browser, record card 3: the user picks a serialised item (by
// code, through the item search or by typing one of its serials) and reads
// the movement history of its serials, narrowed by state, current warehouse
// or serial text; from a row the user opens its document, corrects the
// serial, views or corrects its detail data, or copies it. It only shows:
// items are never added, changed or deleted here.
class frmConsultaSeriales : public FichaPorItem {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 3;
  static constexpr qint32 kPermiso = 20013;
  // The quantity maintenance that F7 starts.
  static constexpr qint32 kPermisoMantenimiento = 20010;

  // List columns, in order.
  enum Columna {
    kSerial = 0,
    kOrigen,
    kDepInicial,
    kDepActual,
    kFecha,
    kCodigo,
    kValidacion,
    kCosto,
    kPVP,
    kCategoria,
    kHex,
    kInfoAdicional,
    kColumnas
  };

  // Entries of the filter menu, by the filter kind each applies.
  static constexpr int kEntradaTexto = 0;

  // Corrects a serial in stock (asks the new one, checks and stores it);
  // true when it changed it. Unset: the serial entry window's correction.
  using CorreccionSerial = std::function<bool(QWidget* dueno, const QString& idItem, const QString& viejoSerial)>;
  // Shows the detail form of a serial laid out from the mask with its
  // current values; true and the values when the user accepted it. Unset:
  // frmDetallesSerial.
  using PedirDetalles = std::function<bool(QWidget* dueno, const QString& mascara, const QString& serial,
                                           const QStringList& actuales, QStringList& valores)>;
  // The descriptor mask of the item's department (empty for none); unset:
  // read from the department.
  using MascaraItem = std::function<QString(const QString& idItem)>;
  static void EstablecerCorreccionSerial(CorreccionSerial c);
  static void EstablecerPedirDetalles(PedirDetalles p);
  static void EstablecerMascaraItem(MascaraItem m);

  explicit frmConsultaSeriales(QWidget* parent = nullptr);
  ~frmConsultaSeriales() override;

  // --- The card's contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // --- Own operations.
  // Runs the history query on the window (see ConsultaSeriales); exito
  // tells whether it ran.
  void ConsultarSeriales(const QString& idItem, qint32 tipoFiltro, bool modoReporte, QString& idInstancia,
                         QString& descripcionFiltro, const QString& deposito, bool& exito);
  void AplicarFiltroSeriales(qint32 tipoFiltro);
  void BuscarItemDeSerial(bool& Cancel);
  void AbrirDocumentoMovimiento(qint32 idMovimiento, const QString& campoClave);
  // The selected row's document (double click, Enter, "Mostrar Movimiento").
  void AbrirDocumentoSeleccionado();
  void CorregirSerialSeleccionado();
  void EditarDetallesSerial();
  void EmitirListadoSeriales(const QString& idItem);
  // A click on a warehouse of the warehouse filter.
  void cmbFiltroDeposito_Click();
  // The row menu's first entry: only the selected row's serial.
  void FiltrarPorSerialSeleccionado();
  void CopiarSerialSeleccionado();
  // Sets the texts of the filter menu's first entry, then shows it below
  // the button.
  void bFiltrar_Click();
  void PrepararMenuFiltro();
  // The F7 key released: the serial check of the stock core, for the
  // built-in user holding the maintenance right.
  void TeclaMantenimiento();

  // --- Controls and state, for the framework and the tests.
  QLineEdit* txtBuscarSerial() const { return buscarSerial_; }
  QPushButton* bBuscar() const { return buscar_; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtFiltrarSerial() const { return filtrarSerial_; }
  QPushButton* bFiltrar() const { return filtrar_; }
  QComboBox* cmbFiltroDeposito() const { return filtroDeposito_; }
  QLabel* lbl(int indice) const { return lbl_.value(indice); }
  QTreeWidget* lvSeriales() const { return lista_; }
  QPushButton* bEmitir() const { return emitir_; }
  QMenu* mnuFiltrarSeriales() const { return menuFiltro_; }
  QMenu* mnuContextoFiltroSerial() const { return menuFila_; }
  QMenu* mnuContextoEmitir() const { return menuEmitir_; }
  // Entry `indice` of the filter menu (0, 2 to 5, 7) and of the row menu
  // (0 to 2, and the details and copy entries).
  QAction* mnuFiltrarSerialesM(int indice) const;
  QAction* mnuContextoFiltroSerialM(int indice) const;
  QAction* mnuCorregirDetallesSerial() const { return accionDetalles_; }
  QAction* mnuCopiarSerial() const { return accionCopiar_; }
  QAction* mnuContextoEmitirM(int indice) const;

  const QString& TituloOriginal() const { return tituloOriginal_; }
  const QString& FiltroSerialAplicado() const { return filtroSerialAplicado_; }
  qint32 TipoFiltroActual() const { return tipoFiltroActual_; }
  const QString& UltimaConsultaSQL() const { return ultimaConsultaSQL_; }
  bool LlenandoLista() const { return llenandoLista_; }
  bool OmitirConsulta() const { return omitirConsulta_; }
  // The rows the list shows, in the query's order.
  const QList<FilaConsultaSerial>& Filas() const { return filas_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  void crearMenus();
  void llenarLista(const QList<FilaConsultaSerial>& filas, const QString& claveSeleccionada);
  QTreeWidgetItem* filaSeleccionada() const;
  void mostrarMenuFila(const QPoint& punto);
  QString inventario() const;
  void avisar(const QString& texto, int estilo, const QString& titulo) const;

  QString tituloOriginal_;
  QString filtroSerialAplicado_;
  qint32 tipoFiltroActual_ = 0;
  QString ultimaConsultaSQL_;
  bool llenandoLista_ = false;
  bool omitirConsulta_ = false;
  QList<FilaConsultaSerial> filas_;

  QLineEdit* buscarSerial_ = nullptr;
  QPushButton* buscar_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* filtrarSerial_ = nullptr;
  QPushButton* filtrar_ = nullptr;
  QComboBox* filtroDeposito_ = nullptr;
  QList<QLabel*> lbl_;
  QTreeWidget* lista_ = nullptr;
  QPushButton* emitir_ = nullptr;
  QMenu* menuFiltro_ = nullptr;
  QMenu* menuFila_ = nullptr;
  QMenu* menuEmitir_ = nullptr;
  QList<QAction*> accionesFiltro_;  // by entry index, null for separators
  QList<QAction*> accionesFila_;    // entries 0 to 2
  QAction* accionDetalles_ = nullptr;
  QAction* accionCopiar_ = nullptr;
  QList<QAction*> accionesEmitir_;  // entries 1 and 2
};
