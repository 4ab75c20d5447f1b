/*
 * Drives raw printing on one named queue through an ISpoolerImpresion. The order is: open the
 * printer, start a document, write any number of pieces, close the document, close the printer.
 * The queue name, the job number and a failure flag are shared by these steps, and each failed
 * step returns false. Closing the printer with a document still open cancels it, while a document
 * whose write failed is cancelled when it is closed.
 */
#include "crudo/clsJqdRawPrinter.h"

#include "CadenasImpTexto.h"
#include "crudo/ISpoolerImpresion.h"
#include "crudo/SpoolerCups.h"
#include "mensajes/ServicioMensajes.h"

#include <QDebug>

namespace {
constexpr int kCadenaSinImpresoras = 10027;
}

// A null spooler means the CUPS one. producto titles the message boxes and names documents that
// come without a name.
clsJqdRawPrinter::clsJqdRawPrinter(std::shared_ptr<ISpoolerImpresion> spooler, const QString& producto)
    : spooler_(spooler ? std::move(spooler) : std::make_shared<SpoolerCups>()),
      producto_(producto.isEmpty() ? QStringLiteral("Velmora") : producto) {}

// An object destroyed with a document open drops that document rather than printing it.
clsJqdRawPrinter::~clsJqdRawPrinter() {
  if (Abierta()) CerrarImpresora();
}

// The text is always kept in error_; the box appears only when avisar_ is set.
void clsJqdRawPrinter::Avisar(const QString& texto) {
  error_ = texto;
  if (avisar_) ServicioMensajes::MsgBox(texto, vb::Exclamation | vb::OKOnly, producto_);
}

// On success nombre holds the queue's exact spelling, which the spooler needs. With queues "Caja"
// and "CAJA", asking for "CAJA" takes the second, and "caja" takes the first listed.
bool clsJqdRawPrinter::UbicarImpresora(QString& nombre) {
  QStringList impresoras;
  QString predeterminada, razon;
  if (!spooler_->ListarImpresoras(impresoras, predeterminada, razon)) {
    Avisar(QStringLiteral("Error al enumerar las impresoras del sistema"));
    // The print server's own words ("Bad file descriptor") are for the log;
    // the user is told what they mean.
    qWarning().noquote() << "impresión: no se pudieron listar las colas:" << razon;
    error_ += QStringLiteral(": el servicio de impresión de este equipo no responde.");
    return false;
  }
  if (impresoras.isEmpty()) {
    Avisar(CadenasImpTexto::texto(kCadenaSinImpresoras));
    return false;
  }
  // The queue's own name wins over one that differs only in case.
  for (const QString& i : impresoras)
    if (i == nombre) return true;
  QString lista;
  for (const QString& i : impresoras) {
    if (QString::compare(i, nombre, Qt::CaseInsensitive) == 0) {
      nombre = i;
      return true;
    }
    lista += QStringLiteral("\r\n") + i;
  }
  Avisar(QStringLiteral("No se pudo ubicar la impresora ") + nombre + QStringLiteral(" en el sistema.\r\n\r\n") +
         QStringLiteral("Las impresoras disponibles son: ") + lista);
  return false;
}

// Asks silently: no message and no change to error_. A list that cannot be read counts as no
// printers.
bool clsJqdRawPrinter::HayImpresoras() {
  QStringList impresoras;
  QString predeterminada, razon;
  return spooler_->ListarImpresoras(impresoras, predeterminada, razon) && !impresoras.isEmpty();
}

bool clsJqdRawPrinter::AbrirImpresora() {
  QString nombre;
  return AbrirImpresora(nombre);
}

bool clsJqdRawPrinter::AbrirImpresora(QString& NombreDispositivo) {
  QString nombre = NombreDispositivo;
  // Without a default queue the name stays empty and is left for UbicarImpresora to deal with.
  if (nombre.isEmpty()) {
    QStringList impresoras;
    QString predeterminada, razon;
    if (spooler_->ListarImpresoras(impresoras, predeterminada, razon) && !impresoras.isEmpty())
      nombre = predeterminada;
  }
  if (!UbicarImpresora(nombre)) return false;
  // Done only once the new queue is found, so a failed search leaves the current printer and its
  // document untouched.
  if (DocumentoAbierto()) CerrarImpresora();
  cola_ = nombre;
  NombreDispositivo = nombre;
  error_.clear();
  return true;
}

bool clsJqdRawPrinter::CerrarImpresora() {
  if (!Abierta()) return false;
  if (DocumentoAbierto()) {
    // What was never finished does not print half.
    spooler_->CancelarTrabajo(cola_, trabajo_);
    trabajo_ = 0;
  }
  // Cleared after the cancel, which still needs the queue's name.
  cola_.clear();
  return true;
}

bool clsJqdRawPrinter::IniciarDocumento() {
  QString nombre;
  return IniciarDocumento(nombre);
}

bool clsJqdRawPrinter::IniciarDocumento(QString& Nombre) {
  // The caller gets the name back through the reference, even if the start then fails.
  if (Nombre.isEmpty()) Nombre = producto_;
  if (!Abierta()) {
    error_ = QStringLiteral("No hay una impresora abierta.");
    return false;
  }
  if (DocumentoAbierto()) {
    error_ = QStringLiteral("La impresora ya tiene un documento abierto.");
    return false;
  }
  QString razon;
  trabajo_ = spooler_->IniciarTrabajo(cola_, Nombre, razon);
  // Each start resets the flag, so a failed document does not block the next one.
  fallido_ = false;
  if (trabajo_ <= 0) {
    trabajo_ = 0;
    error_ = QStringLiteral("La cola de impresión ") + cola_ + QStringLiteral(" no aceptó el trabajo: ") + razon;
    return false;
  }
  return true;
}

bool clsJqdRawPrinter::EscribirImpresora(const QByteArray& Texto) {
  // Empty text succeeds before any other check, even with no document open.
  if (Texto.isEmpty()) return true;
  if (!DocumentoAbierto()) {
    error_ = QStringLiteral("No hay un documento abierto en la impresora.");
    return false;
  }
  // error_ is left alone so that it keeps the reason of the first failed write.
  if (fallido_) return false;
  QString razon;
  if (!spooler_->Escribir(cola_, trabajo_, Texto, razon)) {
    // The rest of a document with a hole in it must not print either.
    fallido_ = true;
    error_ = QStringLiteral("La cola de impresión ") + cola_ + QStringLiteral(" no recibió los datos: ") + razon;
    return false;
  }
  return true;
}

// Ends the document but keeps the printer open, so another document can follow on the same queue.
bool clsJqdRawPrinter::CerrarDocumento() {
  if (!DocumentoAbierto()) {
    error_ = QStringLiteral("No hay un documento abierto en la impresora.");
    return false;
  }
  const int trabajo = trabajo_;
  // Reset before the outcome is known: the document is over whether it is sent, refused or
  // cancelled, and closing the printer later will not cancel it again.
  trabajo_ = 0;
  if (fallido_) {
    spooler_->CancelarTrabajo(cola_, trabajo);
    return false;
  }
  QString razon;
  // No cancel follows a refusal here; with SpoolerCups, the sending step has already asked for it.
  if (!spooler_->TerminarTrabajo(cola_, trabajo, razon)) {
    error_ = QStringLiteral("La cola de impresión ") + cola_ + QStringLiteral(" no aceptó el documento: ") + razon;
    return false;
  }
  return true;
}
