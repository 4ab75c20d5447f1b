#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

class AreaOdontograma;
class Diente;
class EntornoOdontograma;
class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class clsDB;

// The dental chart of one patient of a customer: the 52 teeth, the list of
// marked sections and the versions of the chart. A save writes the version
// shown (or a new one) with a picture of the chart, all in one transaction.
// The window hides itself; its opener reads NumeroCC and destroys it.
class frmOdontograma : public QDialog {
  Q_OBJECT

 public:
  // The teeth by row of the chart, each row left to right.
  static const std::vector<std::vector<qint16>>& Filas();

  frmOdontograma(clsDB* db, std::shared_ptr<EntornoOdontograma> entorno, QWidget* parent = nullptr);
  ~frmOdontograma() override;

  void PrepararForm(const QString& idCliente, const QString& idPaciente, qint32 codigoCargar);
  void Agregar(bool v);
  bool Agregar() const { return agregar_; }
  qint32 NumeroCC() const { return numeroCC_; }
  void NumeroCC(qint32 v) { numeroCC_ = v; }
  bool Guardar(bool nuevaVersion);
  void CargarOdontograma(qint32 idOdontograma);
  void CargarMenuEstados();

  bool Modificado() const { return modificado_; }
  bool Historico() const { return historico_; }
  Diente* diente(qint16 numero) const;
  AreaOdontograma* Area() const { return area_; }
  QListWidget* lAnotaciones() const { return lAnotaciones_; }
  QLabel* NombrePaciente() const { return nombrePaciente_; }
  QPushButton* bRevisar() const { return bRevisar_; }
  QPushButton* bImprimir() const { return bImprimir_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bGuardarComoNuevo() const { return bGuardarComoNuevo_; }
  QPushButton* bCerrar() const { return bCerrar_; }
  QMenu* mnuPieza() const { return mnuPieza_; }
  QAction* mTituloDiente() const { return mTituloDiente_; }
  QAction* mnuPiezaSana() const { return mnuPiezaSana_; }
  QAction* mnuNuevoEstado() const { return mnuNuevoEstado_; }
  const std::vector<QAction*>& mnuEstado() const { return mnuEstado_; }

  // Runs a command of the tooth menu on the selected tooth and section.
  void EjecutarMenu(QAction* accion);

 public slots:
  // The close box and Escape: with changes, asks whether to save them.
  void reject() override;

 private:
  void CargarUltimoOdontograma();
  void ActualizarTitulo();
  void EstablecerModificado(bool v);
  void LlenarAnotaciones(qint16 pieza, int seccion);
  void ClickPieza(Diente* d, int pieza, const QString& titulo);
  void LimpiarSelecciones();
  void AnotacionDobleClick(QListWidgetItem* item);
  void RevisarHistorico();
  void Imprimir();
  void GuardarConAviso(bool nuevaVersion);
  void Cerrar();
  void OcultarVentana();
  void Avisar(const QString& texto, int icono);

  clsDB* db_;
  std::shared_ptr<EntornoOdontograma> entorno_;
  QString idCliente_, idPaciente_;
  qint32 numeroCC_ = 0;
  bool agregar_ = false;
  bool modificado_ = false;
  bool historico_ = false;
  qint16 piezaSeleccionada_ = -1;
  int seccionSeleccionada_ = -1;

  QLabel* nombrePaciente_ = nullptr;
  AreaOdontograma* area_ = nullptr;
  std::map<qint16, Diente*> dientes_;
  QListWidget* lAnotaciones_ = nullptr;
  QPushButton* bRevisar_ = nullptr;
  QPushButton* bImprimir_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QPushButton* bGuardarComoNuevo_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QMenu* mnuPieza_ = nullptr;
  QAction* mnuPiezaSana_ = nullptr;
  QAction* mTituloDiente_ = nullptr;
  QAction* separadorEstados_ = nullptr;
  QAction* mnuNuevoEstado_ = nullptr;
  std::vector<QAction*> mnuEstado_;
};
