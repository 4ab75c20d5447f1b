#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <array>

#include "seriales/IVentanaSeriales.h"
#include "seriales/ModeloSerialesRenglones.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Ver/Editar seriales": the window in which the user enters, checks and
// removes the serial numbers of a document's serialised lines. It shows
// the lines (checked when complete), the serials of the selected one with
// their check results, the entry box and the counters; everything it
// decides is its model's (ModeloSerialesRenglones).
//
// A line serial collection owns one for its whole life and drives it
// through IVentanaSeriales: it copies its lines in, shows the window
// modally (or has it add or re-check serials unseen) and takes the lines
// back when Acepto. OK, Cancel, Esc and the title bar's close only hide
// it; closing it from the title bar is a Cancel, never the last OK.
class frmSerialesRenglones : public QDialog, public IVentanaSeriales {
  Q_OBJECT
 public:
  explicit frmSerialesRenglones(ModeloSerialesRenglones::Entorno entorno, QWidget* padre = nullptr);
  // The stock check's saved serials are settled when the window goes.
  ~frmSerialesRenglones() override;

  // ---- IVentanaSeriales
  void EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine* cSQL) override;
  void Limpiar() override;
  void OrigenFormulario(qint32 valor) override;
  void ExigirMascara(bool valor) override { modelo_.ExigirMascara(valor); }
  void SoloLectura(bool valor) override;
  void renglonActual(qint32 valor) override { modelo_.renglonActual(valor); }
  qint32 renglonActual() const override { return modelo_.renglonActual(); }
  void Directo(bool valor) override { modelo_.Directo(valor); }
  void AgregarItem(const typeRenglonSeriales& nuevoItem) override { modelo_.AgregarItem(nuevoItem); }
  void PrepararForm() override;
  void RefrescarEstadoSeriales() override { modelo_.RefrescarEstadoSeriales(); }
  bool AgregarNuevoSerial(QString& texto, bool comoFaltante, bool conSonido, bool noLock) override {
    return modelo_.AgregarNuevoSerial(texto, comoFaltante, conSonido, noLock);
  }
  void DevolverItem(qint32 renglon, typeRenglonSeriales& item) override { modelo_.DevolverItem(renglon, item); }
  void Mostrar() override;
  bool Acepto() const override { return modelo_.Acepto(); }
  void Acepto(bool valor) override { modelo_.Acepto(valor); }
  bool PermisoRequerirSerial() const override { return modelo_.PermisoRequerirSerial(); }
  bool PermisoByPassVerificar() const override { return modelo_.PermisoByPassVerificar(); }
  void PreguntarAutoGuardar(bool valor) override { modelo_.PreguntarAutoGuardar(valor); }
  void LimpiarGuardados() override { modelo_.LimpiarGuardados(); }
  bool CorregirSerial(const QString& idItem, const QString& viejoSerial) override {
    return modelo_.CorregirSerial(idItem, viejoSerial);
  }

  // Selects the first incomplete line and puts the focus in the entry box.
  void FocoNuevoSerial();

  ModeloSerialesRenglones& Modelo() { return modelo_; }
  const ModeloSerialesRenglones& Modelo() const { return modelo_; }

  // For the tests.
  QTreeWidget* lvItems() const { return lvItems_; }
  QTreeWidget* lvSerialesRenglones() const { return lvSerialesRenglones_; }
  QComboBox* cmbNuevoSerial() const { return cmbNuevoSerial_; }
  QLabel* lblTituloItem() const { return lblTituloItem_; }
  QLineEdit* txtDatosSeriales1(int i) const { return txtDatos_[static_cast<size_t>(i)]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bEliminarSerial() const { return bEliminarSerial_; }
  QPushButton* bSerie() const { return bSerie_; }
  QPushButton* bInfo() const { return bInfo_; }
  QPushButton* bAbrir() const { return bAbrir_; }

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;

 private:
  void construir();
  void conectar();
  void mostrarRenglon(qint32 i);
  void actualizarMarca(qint32 i);
  void renglonLleno();
  void validarEntrada();
  void aceptar();
  void eliminarSerial();
  void serie();
  void info();
  // Offers the current line's available serials in the entry box's list,
  // keeping what is typed; nothing when the user may not see them.
  void ofrecerDisponibles();
  // Empties the list, keeping what is typed.
  void vaciarOfrecidos();
  void quitarOfrecido(const QString& serial);
  void transporte();
  void alActivar();
  bool pedirAlternos(const QString& serial, qint32 regla, qint32 numero, QStringList& alternos);
  bool pedirMascara(const QString& idMascara, QStringList& valores);
  qint32 filaSeleccionada(QTreeWidget* lista) const;

  ModeloSerialesRenglones modelo_;
  QTreeWidget* lvItems_ = nullptr;
  QTreeWidget* lvSerialesRenglones_ = nullptr;
  QLabel* lblItems_ = nullptr;
  QLabel* lblTituloItem_ = nullptr;
  QLabel* lblNuevoSerial_ = nullptr;
  QComboBox* cmbNuevoSerial_ = nullptr;
  std::array<QLineEdit*, 3> txtDatos_{};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QPushButton* bEliminarSerial_ = nullptr;
  QPushButton* bSerie_ = nullptr;
  QPushButton* bInfo_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  bool validando_ = false;
  bool llenando_ = false;
  bool activando_ = false;
  // This showing's first activation was handled.
  bool activado_ = false;
  bool avisoMascara_ = false;
  // The line whose available serials the entry box's list holds; 0 none.
  qint32 ofrecido_ = 0;
};
