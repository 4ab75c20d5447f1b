#pragma once
#include <QVariant>
#include <QWidget>

#include <functional>

#include "mercancia/PedidosWebMercancia.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class ServiciosEntradaSalidaInventario;
struct DocumentoEntradaSalida;

// The goods entry window's controls for the web and cloud service: the
// destination point of a web order ("Destino:", first "(Seleccionar)") with
// its delivery date ("Entregado:"), the download button and the menu of the
// web-order searches. The window places the panel, tells it when a document
// is shown and answers its signals; the panel asks every question before
// the engine writes and shows the messages after it.
class PanelPedidosWebMercancia : public QWidget {
  Q_OBJECT

 public:
  enum class ResultadoDescarga {
    // Nothing came (refused or cancelled, after its message).
    Ninguna,
    // The lines are in the collection, left open for the user to save.
    Abierta,
    // Saved as entry idIngreso (and its receipt confirmed when the
    // service took it).
    Guardada,
  };

  explicit PanelPedidosWebMercancia(PedidosWebMercancia& motor, QWidget* parent = nullptr);

  // ---- web order mode
  // Stores the flag and fills the points that receive inventory orders.
  void SetModoVelmoraWeb(bool valor);
  bool ModoVelmoraWeb() const { return motor_.ModoVelmoraWeb(); }
  // The caption of the window for the mode ("Orden de Entrada de
  // Mercancía hacia los Puntos"); empty when not in web order mode.
  QString TituloVentana() const;
  // The selected point's code; empty for "(Seleccionar)".
  QString PuntoDestinoSeleccionado() const;
  QString InventarioPuntoDestino() const;
  // The warehouses for the document's list (the destination point's in
  // web order mode).
  bool LlenarDepositosDestino(QStringList& codigos, QString& inventario);
  // Loading a stored web order: selects its point, listing every point
  // when the receiving ones lack it.
  void SeleccionarPuntoDestino(const QString& idPunto);
  // The delivery date of the stored order (empty unless confirmed).
  void MostrarEntrega(const QVariant& completo, const QVariant& ultimaConexion);
  // The window shows a document (true) or none: the download button while
  // none is shown on a receiving installation, the destination fields
  // while one is shown in web order mode.
  void MostrarDocumento(bool mostrado);

  // ---- download
  // The questions of the download; unset: the panel's own dialogs.
  void EstablecerPreguntas(PedidosWebMercancia::Preguntas p) { preguntas_ = std::move(p); }
  // The download button's work: asks for the document, receives it into the
  // collection and, when nothing is left for the user to review, saves it
  // with the header given and confirms its receipt. serialesCompletos
  // tells whether serialised lines are complete (unset: they are not).
  ResultadoDescarga DescargarDocumentoVWEB(clsRenglonESInventario& c, const DocumentoEntradaSalida& encabezado,
                                           ServiciosEntradaSalidaInventario& posteo, bool documentoMostrado,
                                           qint32& idIngreso, const std::function<bool()>& serialesCompletos = {});

  QComboBox* cmbPuntoDestino() const { return cmbPuntoDestino_; }
  QLabel* txtFechaDeEntrega() const { return txtFechaDeEntrega_; }
  QPushButton* bDescargarVWEB() const { return bDescargarVWEB_; }
  QToolButton* bRevisarVWEB() const { return bRevisar_; }
  QMenu* mnuVWEBRevisarM() const { return menu_; }

 signals:
  void puntoDestinoCambiado(const QString& idPunto);
  // A web-order search: 2 pending, 1 delivered, 3 by order number.
  void buscarOrdenes(qint32 modo);
  // The download button was pressed.
  void descargaPedida();

 private:
  void llenarPuntos(bool soloReceptores);
  PedidosWebMercancia::Preguntas preguntas();

  PedidosWebMercancia& motor_;
  PedidosWebMercancia::Preguntas preguntas_;
  QWidget* destino_ = nullptr;
  QComboBox* cmbPuntoDestino_ = nullptr;
  QLabel* txtFechaDeEntrega_ = nullptr;
  QPushButton* bDescargarVWEB_ = nullptr;
  QToolButton* bRevisar_ = nullptr;
  QMenu* menu_ = nullptr;
};
