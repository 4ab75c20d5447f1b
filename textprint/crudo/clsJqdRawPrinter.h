#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

class ISpoolerImpresion;

// The text printer's only way to a printer: a queue opened by name, its
// output bracketed into documents, and byte strings handed over unchanged
// (every code 0 to 255 reaches the queue as that byte; nothing is added,
// removed or translated here). Jobs are always raw: no data type is left
// to the queue's default.
//
// A queue is "open" once its name has been resolved against the server's
// queues: the exact name first, then the whole name without regard to
// case (never a part of it); the caller's variable then holds the queue's
// own spelling. Writes and the end of a document answer whether the server
// took them; when it did not, UltimoError() tells why.
class clsJqdRawPrinter {
 public:
  // Without a spooler, the workstation's CUPS. `producto` names the boxes
  // and the documents started without a name.
  explicit clsJqdRawPrinter(std::shared_ptr<ISpoolerImpresion> spooler = nullptr,
                            const QString& producto = QString());
  ~clsJqdRawPrinter();
  clsJqdRawPrinter(const clsJqdRawPrinter&) = delete;
  clsJqdRawPrinter& operator=(const clsJqdRawPrinter&) = delete;

  // Empty: the default printer. False (after telling the user, unless the
  // boxes are off) when the name is not among the queues.
  bool AbrirImpresora(QString& NombreDispositivo);
  bool AbrirImpresora();
  // The server has at least one queue (and could be asked); nothing is
  // shown either way.
  bool HayImpresoras();
  // True when a queue was open; an unfinished document on it is dropped.
  bool CerrarImpresora();
  // False when the server refused the bytes or no document is open; an
  // empty text writes nothing and answers true.
  bool EscribirImpresora(const QByteArray& Texto);
  // An empty name becomes the product's, written back.
  bool IniciarDocumento(QString& Nombre);
  bool IniciarDocumento();
  // False when the server did not accept the document whole (or none was
  // open).
  bool CerrarDocumento();
  // Pages are a unit of the text printer only; the server has none.
  bool IniciarPagina() { return true; }
  bool CerrarPagina() { return true; }

  // Off: nothing is shown (the drawer's route, which runs off the user's
  // thread); the reason stays in UltimoError().
  void AvisarErrores(bool avisar) { avisar_ = avisar; }
  QString UltimoError() const { return error_; }
  bool Abierta() const { return !cola_.isEmpty(); }
  QString Cola() const { return cola_; }
  bool DocumentoAbierto() const { return trabajo_ > 0; }

 private:
  bool UbicarImpresora(QString& nombre);
  void Avisar(const QString& texto);

  std::shared_ptr<ISpoolerImpresion> spooler_;
  QString producto_;
  QString cola_;
  int trabajo_ = 0;
  // A write was refused: the document is dropped at its end.
  bool fallido_ = false;
  bool avisar_ = true;
  QString error_;
};
