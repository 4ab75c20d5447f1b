#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The print server as the raw printer sees it: the queues it knows, and
// raw jobs of one document each, written in pieces and then finished.
// The workstation's is CUPS; tests hand in one that records.
class ISpoolerImpresion {
 public:
  virtual ~ISpoolerImpresion() = default;

  // The queues in the server's order and the default one (empty when the
  // server names none). False with the reason when they cannot be listed.
  virtual bool ListarImpresoras(QStringList& nombres, QString& predeterminada, QString& error) = 0;
  // A new job on `cola` with one raw document named `documento`, open for
  // writing. The job's number, or 0 with the reason when the queue refused.
  virtual int IniciarTrabajo(const QString& cola, const QString& documento, QString& error) = 0;
  // Bytes of the open document, as they are. False with the reason when
  // the server did not take them.
  virtual bool Escribir(const QString& cola, int trabajo, const QByteArray& bytes, QString& error) = 0;
  // Ends the open document; the job is then the server's to print. False
  // with the reason when the server did not accept the document whole.
  virtual bool TerminarTrabajo(const QString& cola, int trabajo, QString& error) = 0;
  // Drops a job whose document was left unfinished: nothing of it prints.
  virtual void CancelarTrabajo(const QString& cola, int trabajo) = 0;
};
