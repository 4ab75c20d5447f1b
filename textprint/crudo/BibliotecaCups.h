#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The workstation's CUPS library, loaded when first used (no shell, no
// command line: queue names go to the library as they are). Every raw job
// of the program goes through here. Calls use the library's default
// connection of the calling thread, so a job is begun, written and
// finished on one thread. Without the library every call fails and says
// why.
class BibliotecaCups {
 public:
  static bool Disponible();
  // Why the library cannot be used; empty when it can.
  static QString ErrorCarga();

  // The destinations (instances left out) and the default one.
  static bool Destinos(QStringList& nombres, QString& predeterminada, QString& error);
  // A new job on the queue (cupsCreateJob), with no document yet: the
  // job's number, or 0 with the server's reason (a queue refusing jobs).
  static int CrearTrabajo(const QByteArray& cola, const QByteArray& titulo,
                          const QList<QPair<QByteArray, QByteArray>>& opciones, QString& error);
  // The job's one document, sent whole and as its last: nothing reaches the
  // server's queue of documents until every byte is in. False with the
  // server's reason, the job then cancelled.
  static bool EnviarDocumento(const QByteArray& cola, int trabajo, const QByteArray& documento,
                              const QByteArray& formato, const QByteArray& datos, QString& error);
  // The job dropped with whatever it holds.
  static void CancelarTrabajo(const QByteArray& cola, int trabajo);
  // A whole document of a given format (application/pdf for the page
  // printers, which the server converts for the printer) in one job with
  // its options (copies, collate, media...): the job's number once the
  // server took it whole, or 0 with the server's reason.
  static int ImprimirDocumento(const QByteArray& cola, const QByteArray& titulo, const QByteArray& formato,
                               const QByteArray& datos, const QList<QPair<QByteArray, QByteArray>>& opciones,
                               QString& error);
  // Raw bytes, for the raw printer: no filter of the server touches them.
  static const char* FormatoCrudo();
  // What the library's last failure means, in the user's words.
  static QString UltimoError();
  // The user's words for an IPP status of the library (a failure's).
  static QString TextoEstado(int estado);
};
