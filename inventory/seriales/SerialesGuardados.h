#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The serials a stock check has accepted on one workstation, kept per
// warehouse until the check is stored or the user lets them go, so that an
// interrupted count can be taken up again on the same computer. Nothing
// here shows anything: the entry window asks and tells.
class SerialesGuardados {
 public:
  SerialesGuardados(clsDB& db, const QString& idEstacion);

  // Keeps one serial accepted in the warehouse. With conChequeo a serial
  // this workstation already keeps (in any warehouse) is not kept twice.
  bool Guardar(const QString& serial, const QString& deposito, bool conChequeo);

  // The serials kept for the warehouse, moved to the working copy from
  // which they are entered again. False when there is none or the move
  // failed; nothing is lost either way.
  bool PrepararRestauracion(const QString& deposito, QStringList& seriales);
  // The serials of the restore that were entered again; the others stay in
  // the working copy for the next restore.
  bool ConfirmarRestaurados(const QString& deposito, const QStringList& restaurados);

  // The workstation keeps serials of some warehouse.
  bool HayGuardados();
  // Lets go of the workstation's kept serials.
  bool Descartar();

 private:
  clsDB& db_;
  QString idEstacion_;
};
