#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class clsDB;

// The serials a stock check has accepted on one workstation, kept per
// warehouse until the check is stored or the user lets them go, so that an
// interrupted count can be taken up again on the same computer. Nothing
// here shows anything: the entry window asks and tells, with the texts
// below. On false, Motivo() says what failed.
//
// A restore runs in two steps around the window's adding of each serial:
// PrepararRestauracion copies the kept serials into the working copy and
// hands them over, leaving the kept ones in place; ConfirmarRestaurados,
// once every serial was offered, lets go of those the window refused. A
// program that dies in between loses nothing: the next restore offers them
// all again.
class SerialesGuardados {
 public:
  SerialesGuardados(clsDB& db, const QString& idEstacion);

  // Keeps one serial accepted in the warehouse; one already kept there is
  // left as it is. With conChequeo a serial this workstation already keeps
  // (in any warehouse) is not kept twice. An empty serial keeps nothing.
  bool Guardar(const QString& serial, const QString& deposito, bool conChequeo);
  // The serials of a transport package, each with the check, in one
  // transaction: all or none. *agregados: how many were new.
  bool GuardarVarios(const QStringList& seriales, const QString& deposito, qint32* agregados = nullptr);

  // The serials kept for the warehouse, copied into the working copy from
  // which they are entered again. False when there is none or the copy
  // failed; nothing is lost either way.
  bool PrepararRestauracion(const QString& deposito, QStringList& seriales);
  // The serials of the restore that were entered again; the others leave
  // the kept ones and stay in the working copy until the next restore.
  bool ConfirmarRestaurados(const QString& deposito, const QStringList& restaurados);

  // What a whole restore did.
  struct Restauracion {
    qint32 leidos = 0;
    qint32 restaurados = 0;
    QStringList noRecuperados;  // in the order they were offered
  };
  // The whole restore: the kept serials are copied (PrepararRestauracion),
  // `empezar` hears how many there are (the window tells the user to
  // wait), `agregar` is offered each one (true: entered again) and the
  // refused ones are let go (ConfirmarRestaurados). False when nothing was
  // kept for the warehouse or a step failed (Motivo() then says which);
  // `r` tells what was done either way.
  bool Restaurar(const QString& deposito, const std::function<void(qint32 leidos)>& empezar,
                 const std::function<bool(const QString& serial)>& agregar, Restauracion& r);

  // The workstation keeps serials of the warehouse.
  bool HayGuardados(const QString& deposito);
  // Lets go of the workstation's kept serials of the warehouse; those of
  // other warehouses wait for their own checks.
  bool Descartar(const QString& deposito);

  const QString& Motivo() const { return motivo_; }

  // What the window shows and asks.
  static QString MensajeCargando();
  // The closing text; with the path of the file of serials not entered
  // again when one was written.
  static QString MensajeFinal(qint32 restaurados, qint32 leidos, const QString& rutaArchivo = {});
  static QString PreguntaGuardar();
  static QString OpcionGuardar();    // option 1, preselected
  static QString OpcionNoGuardar();  // option 2
  static QString TituloGuardados();
  static QString MensajeRecuperar(const QString& nombreEquipo);
  static QString NombreArchivoNoRecuperados();
  // The "&Transporte" button's answer while the reader of transport
  // packages' contents (and its record of the files already applied) is
  // not part of the installation.
  static QString ImportacionNoDisponible();

 private:
  bool fallo(const QString& que);
  bool leerCopia(const QString& deposito, QStringList& seriales);

  clsDB& db_;
  QString idEstacion_;
  QString motivo_;
  qint32 ultimosAgregados_ = 0;
};
