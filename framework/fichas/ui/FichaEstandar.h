#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/FichaRegistro.h"

class QComboBox;
class QPushButton;
class QLabel;
class QStatusBar;
class QHBoxLayout;
class AreaCamposFicha;
class FiltroCampos;
class EtiquetaMarcado;
class CambiosFicha;
class PulsacionesVentana;

// The standard record card, so that each card only adds its fields and its
// own load, save and delete: the code box with its hint, the save, delete
// and cancel buttons, the status bar with the focused field's help, the
// permissions of the window's Tag, the card keys (Enter moves on, F9 saves,
// F8 saves and closes, Page Up and Page Down move through the records when
// the card allows it) and the messages of saving and deleting.
//
// It ends its show by hiding itself: after a save in single-record mode or
// with CerrarAlGuardar, after a delete in single-record mode, on the cancel
// button, on closing the window, and on Escape unless a record is shown in
// multi-record mode (Escape then goes back to the code box). Whichever of
// the last three lets a record go that the user has edited asks first
// whether to save it: Sí saves and goes on, No drops the changes, Cancelar
// (or a save that fails) keeps the card as it is.
class FichaEstandar : public FichaRegistro {
  Q_OBJECT

 public:
  struct Definicion {
    qint32 Ficha = -1;             // card number of the look-up
    qint32 Permiso = 0;            // opens the window; the next number edits
    QString Tabla;                 // the card's table
    QString CampoClave;            // its key column
    qint32 LongitudCodigo = 12;
    bool PreguntarAgregar = true;  // ask before adding an unknown code
    bool NavegarConPaginas = false;
    OpcionesBusquedaCodigo Busqueda;
  };

  explicit FichaEstandar(const Definicion& definicion, QWidget* parent = nullptr);
  ~FichaEstandar() override;

  // --- The contract, with the standard behaviour.
  bool LlenarCodigo() override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override;
  QComboBox* cmbCodigo() const override;
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override;
  std::optional<QString> vNombreTabla() const override;
  std::optional<QString> vNombreCC() const override;

  QAbstractButton* bEliminar() const;
  QAbstractButton* bCancelar() const;
  void bEliminar_Click();
  // The cancel button (porBoton) or Escape.
  void bCancelar_Click(bool porBoton);

  // The user has edited the record on screen since it was loaded or saved,
  // and the card offers to save it.
  bool HayCambios() const;
  // Before the record on screen is let go: true when it may go (nothing
  // edited, dropped, or saved on the user's word).
  bool PuedeDejarRegistro();

  const Definicion& definicion() const { return def_; }
  QString CodigoActual() const;
  // The count of codes in the status bar ("Registros: N"); empty in
  // single-record mode.
  virtual void ActualizarCantidadRegistros();
  // The counter's panel of the status bar: "Registros:" and the number, or
  // nothing in single-record mode or for a negative number.
  void MostrarCantidadRegistros(qint64 cantidad);
  QLabel* lblRegistros() const { return registros_; }
  // The code box offers `codigos`, none chosen, keeping what was typed,
  // and the count follows; false when there is none.
  bool MostrarCodigos(const QStringList& codigos);

 protected:
  // After a new record was stored: outside single-record mode its code
  // joins the code box and is selected, the count follows, and the record
  // is no longer new.
  void RegistroAgregado(const QString& codigo);
  // A record that could not be shown: with AvisarError the user is told,
  // and a failed read (error true), not a missing row, is what the opener
  // learns through ErrorAlAbrir. Always false, for the card to return.
  bool AvisarLecturaFallida(ArgumentosLlenarForm& a, bool error);
  // The card's own work. A save or delete runs in one transaction and
  // returns whether it was stored; the card shows its own errors.
  virtual bool Local_GuardarRegistro() = 0;
  virtual bool Local_EliminarRegistro() = 0;

  // The code of the system's own record, which the card refuses to delete.
  virtual QString CodigoPredeterminado() const;

  // Where the card puts its fields; shown only while a record is.
  QWidget* marcoCampos() const { return campos_; }
  // A button that only makes sense for a stored record (a report...):
  // hidden while adding.
  void agregarBotonRegistroGuardado(QAbstractButton* boton);
  // The button row, for the card's own buttons.
  QHBoxLayout* botonera() const { return botonera_; }
  FiltroCampos& filtro() const { return *filtro_; }
  // The release of a key whose press this card received (the keys that act
  // on release act only then); the press is spent.
  bool soltadaAqui(const QKeyEvent* soltada) const;

  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool alPulsar(QKeyEvent* e);
  void alCambiarFoco(QWidget* antes, QWidget* ahora);
  bool enCajaCodigo(const QWidget* w) const;
  void bloquearCampos(bool bloquear);
  void crecerHastaLosCampos();
  void ordenarTabulacion();
  void volverACajaCodigo();

  Definicion def_;
  QComboBox* codigo_ = nullptr;
  EtiquetaMarcado* tip_ = nullptr;
  QWidget* reservaTip_ = nullptr;
  QWidget* campos_ = nullptr;
  AreaCamposFicha* areaCampos_ = nullptr;
  QPushButton* guardar_ = nullptr;
  QPushButton* eliminar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QHBoxLayout* botonera_ = nullptr;
  QStatusBar* barra_ = nullptr;
  QLabel* registros_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
  PulsacionesVentana* pulsaciones_ = nullptr;
  QList<QPointer<QAbstractButton>> botonesGuardado_;
  CambiosFicha* cambios_ = nullptr;
  bool filtrando_ = false;
};
