#pragma once
#include <QDialog>
#include <QString>
#include <QVariant>

#include <optional>

#include "fichas/ArgumentosLlenarForm.h"
#include "IVentanaConImagen.h"
#include "fichas/ui/IVentanaCodigo.h"

class QAbstractButton;
class QComboBox;
class QStatusBar;

// What every record card offers the framework that opens it, drives its
// code box and handles its keys. Required members are pure virtual; an
// optional member's default answers that the card does not take part
// (false or no value), and the framework then leaves that feature out.
//
// A card never deletes itself: it hides to end its modal show, and whoever
// opened it reads its values back and then deletes it.
class FichaRegistro : public QDialog, public IVentanaCodigo, public IVentanaConImagen {
  Q_OBJECT

 public:
  explicit FichaRegistro(QWidget* parent = nullptr);
  ~FichaRegistro() override;

  QWidget* VentanaCodigo() final { return this; }

  // --- Public values.
  // The current user may open the window; the card works it out itself.
  bool PermisoOK() const override { return permisoOK_; }
  void PermisoOK(bool v) { permisoOK_ = v; }
  // Single-record mode: only the record it was opened on; the card closes
  // after a save, a delete or a cancel.
  bool RegistroUnico() const { return registroUnico_; }
  void RegistroUnico(bool v) { registroUnico_ = v; }
  bool PermitirEdicion() const override { return permitirEdicion_; }
  void PermitirEdicion(bool v) { permitirEdicion_ = v; }
  bool PermitirAgregar() const { return permitirAgregar_; }
  void PermitirAgregar(bool v) { permitirAgregar_ = v; }
  bool PermitirEliminar() const { return permitirEliminar_; }
  void PermitirEliminar(bool v) { permitirEliminar_ = v; }
  // Close after a successful save even in multi-record mode.
  bool CerrarAlGuardar() const { return cerrarAlGuardar_; }
  void CerrarAlGuardar(bool v) { cerrarAlGuardar_ = v; }
  // The code box is being left towards the fields: its next focus passes on
  // to the first field.
  bool DejarRegistro() const final { return dejarRegistro_; }
  void DejarRegistro(bool v) final { dejarRegistro_ = v; }
  // A record is loaded and its fields are shown.
  bool CampoMostrar() const final { return campoMostrar_; }
  void CampoMostrar(bool v) { campoMostrar_ = v; }
  // The record on screen is new.
  bool Agregar() const override { return agregar_; }
  void Agregar(bool v) { agregar_ = v; }
  // Card number; only the generic table-driven card reads it.
  qint32 Ficha() const { return ficha_; }
  void Ficha(qint32 v) { ficha_ = v; }
  // The transport object handed in was processed.
  bool TOK() const { return tok_; }
  void TOK(bool v) { tok_ = v; }

  // --- Required members.
  // Fills the code box with the table's keys; false stops an opening.
  virtual bool LlenarCodigo() = 0;
  // Loads record a.id (or, with a.vAgregar, prepares a new one with that
  // code); true when it exists or was prepared. Sets a.ErrorAlAbrir when
  // reading failed with an error.
  virtual bool Local_LlenarForm(ArgumentosLlenarForm& a) = 0;
  // Shows or hides the record's fields and keeps CampoMostrar.
  void local_MostrarCampos(bool mostrar) override = 0;
  void local_FocoPrimerCampo() override = 0;
  // The card's rule for leaving its code box.
  void cmbCodigo_Validate(bool& Cancel) override = 0;
  virtual void bGuardar_Click() = 0;
  QComboBox* cmbCodigo() const override = 0;
  virtual QAbstractButton* bGuardar() const = 0;
  virtual QStatusBar* StatusBar1() const = 0;

  // --- Optional members.
  // The card's table and key column; "idItem" as key marks an item card.
  virtual std::optional<QString> vNombreTabla() const { return std::nullopt; }
  virtual std::optional<QString> vNombreCC() const { return std::nullopt; }
  // The caller's extra values, before the record is loaded.
  virtual bool local_InfoAdicional(const QVariant& valor);
  virtual bool local_InfoAdicional_02(const QVariant& valor);
  virtual bool local_InfoAdicional_03(const QVariant& valor);
  virtual bool local_SetTransporte(QObject* transporte);
  // Proposes a code for a new record when the card opens blank.
  virtual bool Local_EstablecerClaveAgregar(const QString& clave);
  // The card is about to show with no record asked for and no code
  // proposed: one whose list loaded a record by itself may put it away,
  // so the user starts from the list or a code, never inside a record.
  virtual void local_AbiertaSinClave() {}
  // A second key the card hands back (the branch of a customer...).
  virtual std::optional<QString> ClaveSecundariaDevuelta() { return std::nullopt; }
  virtual bool EstablecerVentanaTopMost();
  virtual bool ActivarTouch();

 private:
  bool permisoOK_ = false;
  bool registroUnico_ = false;
  bool permitirEdicion_ = false;
  bool permitirAgregar_ = false;
  bool permitirEliminar_ = false;
  bool cerrarAlGuardar_ = false;
  bool dejarRegistro_ = false;
  bool campoMostrar_ = false;
  bool agregar_ = false;
  qint32 ficha_ = -1;
  bool tok_ = false;
};
