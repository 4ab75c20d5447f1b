#pragma once
#include <QDialog>

#include "mantenimiento/TareasDB.h"
#include "mantenimiento/ui/ControlesProgresoTarea.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class clsDB;
class clsZelVuzazir;

// Presents a pending one-off database task, makes the user type a random
// number to confirm it, runs it with a live log and tells whether it was
// done. The caller sets TipoOperacion, shows the window modally and reads
// Listo afterwards.
class frmTareasDB : public QDialog {
  Q_OBJECT
 public:
  frmTareasDB(clsDB& db, clsZelVuzazir& zel, QWidget* parent = nullptr);

  void TipoOperacion(qint32 Tipo);
  qint32 TipoOperacion() const { return tipo_; }
  // True once the task ran and committed.
  bool Listo() const { return listo_; }
  qint32 NumeroConfirmacion() const { return numero_; }
  qint32 Etapa() const { return etapa_; }
  // Where the last run's log was saved; empty when it could not be written.
  const QString& ArchivoLog() const { return archivoLog_; }

 protected:
  void reject() override;

 private:
  void mostrarEtapa(qint32 etapa);
  void numeroCambiado(const QString& texto);
  void siguiente();
  void ejecutar();

  clsDB& db_;
  clsZelVuzazir& zel_;
  qint32 tipo_ = 0;
  TareasDB::Presentacion presentacion_;
  qint32 numero_ = 0;
  qint32 etapa_ = 0;
  bool listo_ = false;
  bool ejecutando_ = false;
  bool ejecutada_ = false;
  QString archivoLog_;
  ControlesProgresoTarea progreso_;

  QWidget* pbEtapa_[2];
  QLabel* lblTitulo1_;
  QPlainTextEdit* txtDescripcion_;
  QPlainTextEdit* txtRequisitos_;
  QLabel* lblNumero_;
  QLineEdit* txtNumero_;
  QPushButton* bSiguiente_;
  QPushButton* bCerrar_;
};
