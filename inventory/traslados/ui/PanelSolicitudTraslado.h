#pragma once
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "traslados/AprobacionSolicitudTraslado.h"
#include "traslados/SolicitudesTraslado.h"

class QComboBox;
class QLabel;
class clsDB;

// The transfer window's controls for requests between points, in deferred
// mode: the destination point ("Destino:", "(Seleccionar)" first, then the
// points that receive inventory orders as "Descripcion (idPunto)"), the
// list of pending requests and their approval. The window places the
// panel, tells it which request is on screen and answers its signals; the
// panel asks every question before the engine writes and shows the
// messages after the commit or the rollback.
class PanelSolicitudTraslado : public QWidget {
  Q_OBJECT

 public:
  explicit PanelSolicitudTraslado(clsDB& db, QWidget* parent = nullptr);

  // The caption of the window in deferred mode.
  static QString TituloVentana();  // "Traslado de artículos a otro inventario"

  // Fills the destination points, "(Seleccionar)" selected; false when
  // they could not be read (the list then holds "(Seleccionar)" alone).
  bool LlenarPuntos();
  // The selected point's code; empty for "(Seleccionar)" or none.
  QString PuntoDestino() const;
  // Selects the point; false (selection unchanged) when it is not listed.
  bool SeleccionarPunto(const QString& idPunto);

  // The request on screen (0: none); the approval acts on it.
  void EstablecerSolicitud(qint32 idTraslado) { idTraslado_ = idTraslado; }
  qint32 Solicitud() const { return idTraslado_; }

  // How the approval picks the receiving warehouse and its failure hook
  // (tests); unset: the program's pick-one list.
  void EstablecerOpciones(AprobacionSolicitudTraslado::Opciones o) { opciones_ = std::move(o); }
  // The order of the request list (the web-exchange server lists by date).
  void EstablecerServidorVWeb(bool v) { criterio_.EsServidorVWeb = v; }

  // The window's Validar in deferred mode: without a point, the warning and
  // the focus on the list; then the question, the approval and, after its
  // commit, "Solicitud Aprobada" asking whether to review other requests
  // (signals revisarOtras or cerrarVentana); after a refusal, its reason.
  AprobacionSolicitudTraslado::Resultado AprobarSolicitud();

  // Shows the pending requests of every inventory and returns the one
  // chosen (0 when none); emits solicitudElegida for it.
  qint32 AbrirListaSolicitudes();

  QComboBox* cmbPuntoDestino() const { return cmbPuntoDestino_; }
  QLabel* lbDestino() const { return lbDestino_; }
  // The entry order's number of the last approval.
  const QString& UltimoNumeroPedido() const { return numeroPedido_; }

 signals:
  void puntoDestinoCambiado(const QString& idPunto);
  void solicitudElegida(qint32 idTraslado);
  void solicitudAprobada(qint32 idTraslado, const QString& numeroPedido);
  // After an approval: the user wants to review other requests (clear the
  // window and list them again), or not (close the window).
  void revisarOtras();
  void cerrarVentana();

 private:
  QString tituloPrograma() const;

  clsDB& db_;
  AprobacionSolicitudTraslado::Opciones opciones_;
  SolicitudesTraslado::Criterio criterio_;
  qint32 idTraslado_ = 0;
  QString numeroPedido_;
  QLabel* lbDestino_ = nullptr;
  QComboBox* cmbPuntoDestino_ = nullptr;
};
