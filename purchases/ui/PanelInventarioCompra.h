#pragma once
#include <QWidget>

#include <functional>

#include "caja/SesionCaja.h"
#include "compras/EnlacesCompraInventario.h"

class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDB;

// The goods documents of the purchase shown in the purchase window: the
// frame "Entradas o Salidas de Inventario anexas a este Movimiento"
// (frInventario) with its list and the buttons to add a new goods
// document, attach an existing one and remove a link, and beside it the
// button that starts a new purchase from a goods receipt. A credit note
// works on goods exits (card 29), every other purchase on goods receipts
// (card 19). Every question is asked before the engine writes; messages
// come after it.
class PanelInventarioCompra : public QWidget {
  Q_OBJECT

 public:
  static constexpr qint32 kFichaEntrada = 19;
  static constexpr qint32 kFichaSalida = 29;
  enum Columna { cCodigo, cFecha, cMonto, cDocumento, cPedido };

  PanelInventarioCompra(clsDB& db, SesionCaja sesion, QWidget* parent = nullptr);
  ~PanelInventarioCompra() override;

  // Shows the links of a saved purchase (idCompra above 0); 0 clears the
  // list and leaves the three buttons idle.
  void Cargar(qint32 idCompra, bool esNotaCredito, bool permitirEdicion);
  void LlenarListaMovimientosAnexos();
  // Whether the frame is shown (a saved purchase with tax).
  void MostrarEnlacesInventario(bool mostrar);

  // The buttons' work, also for the window's keys (F3 starts from a
  // receipt).
  void bAgregarNuevaEntrada_Click();
  void bAgregarCompraExistente_Click();
  void bQuitarCompraExistente_Click();
  void CrearDesdeEntrada();
  void lvCompras_DblClick(QTreeWidgetItem* item);

  // The prompts, replaceable (touch layouts, tests). The choice of how to
  // search: 1 to 3, 0 for none.
  using PromptOpciones = std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 preseleccion)>;
  // A whole number, preset; false when cancelled.
  using PedirNumero = std::function<bool(const QString& texto, qint32& numero)>;
  // One of the documents, by id; 0 for none.
  using ElegirDocumento =
      std::function<qint32(const QString& titulo, const QList<EnlacesCompraInventario::Documento>& documentos)>;
  // A supplier's code; empty for none.
  using ElegirProveedor = std::function<QString()>;
  // Opens a record card; false when it did not open.
  using AbrirFicha = std::function<bool(qint32 ficha, qint32 idDocumento, bool esNotaCredito, qint32 idCompra)>;
  void EstablecerPromptOpciones(PromptOpciones p) { opciones_ = std::move(p); }
  void EstablecerPedirNumero(PedirNumero p) { numero_ = std::move(p); }
  void EstablecerElegirDocumento(ElegirDocumento e) { documento_ = std::move(e); }
  void EstablecerElegirProveedor(ElegirProveedor e) { proveedor_ = std::move(e); }
  void EstablecerAbrirFicha(AbrirFicha a) { abrir_ = std::move(a); }
  // Before a purchase is started from a receipt the window closes down
  // what it shows; false (the user kept the purchase being entered) stops.
  void EstablecerCerrarAntesDeCrear(std::function<bool()> c) { cerrar_ = std::move(c); }

  // The purchase's document and order numbers, the refinement's presets.
  void EstablecerNumeros(const QString& documento, const QString& pedido) {
    documentoCompra_ = documento;
    pedidoCompra_ = pedido;
  }

  qint32 idCompra() const { return idCompra_; }
  bool esNotaCredito() const { return notaCredito_; }
  EnlacesCompraInventario& Enlaces() { return enlaces_; }

  QGroupBox* frInventario() const { return frInventario_; }
  QTreeWidget* lvCompras() const { return lvCompras_; }
  QPushButton* bAgregarNuevaEntrada() const { return bAgregarNuevaEntrada_; }
  QPushButton* bAgregarCompraExistente() const { return bAgregarCompraExistente_; }
  QPushButton* bQuitarCompraExistente() const { return bQuitarCompraExistente_; }
  QPushButton* bCargarDesdeEntrada() const { return bCargarDesdeEntrada_; }

 signals:
  // The links changed (the window classifies the purchase again).
  void enlacesCambiados(qint32 idCompra);
  // A linked or new goods document was opened on its card.
  void documentoAbierto(qint32 ficha, qint32 idDocumento);
  // A free receipt was chosen to start a new purchase from: the window
  // starts one of its supplier and fills it from the receipt, keeping the
  // receipt (and its version) for the save.
  void compraDesdeEntrada(const EnlacesCompraInventario::EntradaLibre& entrada);

 private:
  QString titulo() const;
  void avisar(const QString& texto);
  bool abrirFicha(qint32 ficha, qint32 idDocumento);
  void refrescarBotones();

  EnlacesCompraInventario enlaces_;
  qint32 idCompra_ = 0;
  bool notaCredito_ = false;
  bool permitirEdicion_ = false;
  QString documentoCompra_;
  QString pedidoCompra_;
  QString mascaraMoneda_;
  QString mascaraFecha_;

  PromptOpciones opciones_;
  PedirNumero numero_;
  ElegirDocumento documento_;
  ElegirProveedor proveedor_;
  AbrirFicha abrir_;
  std::function<bool()> cerrar_;

  QGroupBox* frInventario_ = nullptr;
  QTreeWidget* lvCompras_ = nullptr;
  QPushButton* bAgregarNuevaEntrada_ = nullptr;
  QPushButton* bAgregarCompraExistente_ = nullptr;
  QPushButton* bQuitarCompraExistente_ = nullptr;
  QPushButton* bCargarDesdeEntrada_ = nullptr;
};
