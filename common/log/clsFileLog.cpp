#include "log/clsFileLog.h"

#include "entorno/EntornoVelmora.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/cStringBuilder.h"

clsFileLog::clsFileLog() {
  EstablecerNombreArchivoDestinoEnMisDocumentos(QStringLiteral("VelmoraSystems_Log.txt"));
}

clsFileLog::~clsFileLog() {
  // Whatever is still pending gets one last chance; nothing more can be done
  // with a failure here.
  try {
    Escribir();
  } catch (...) {
  }
}

void clsFileLog::EstablecerNombreArchivoDestinoEnMisDocumentos(const QVariant& Nombre) {
  QString carpeta = EntornoVelmora::carpetaDocumentos();
  if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
  archivoDestino_ = carpeta + Nombre.toString();
}

QString clsFileLog::textoFechaHora(const QDateTime& momento) {
  const QString fecha = momento.date().toString(QStringLiteral("dd/MM/yyyy"));
  if (momento.time() == QTime(0, 0)) return fecha;
  return fecha + QLatin1Char(' ') + momento.time().toString(QStringLiteral("HH:mm:ss"));
}

void clsFileLog::AgregarLog(const QString& Texto, bool NuevaLinea) {
  if (!pendiente_) pendiente_ = std::make_unique<cStringBuilder>();
  if (NuevaLinea) {
    pendiente_->Append(QStringLiteral("\r\n"))
        .Append(textoFechaHora(QDateTime::currentDateTime()))
        .Append(QStringLiteral(" -- "))
        .Append(Texto);
  } else {
    pendiente_->Append(Texto);
  }
}

bool clsFileLog::Escribir() {
  if (!pendiente_) return true;
  QString error;
  const auto r = pendiente_->escribirArchivo(archivoDestino_, modoAppend_, tamanoMax_, error);
  if (r == cStringBuilder::Escritura::Hecha) {
    pendiente_.reset();
    return true;
  }
  if (r == cStringBuilder::Escritura::Fallida && avisarError_)
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo escribir archivo de log: ") + QStringLiteral("\n\n") +
                                 archivoDestino_ + QStringLiteral("\n\n") + error,
                             vb::OKOnly | vb::Exclamation, QStringLiteral("Error"));
  return false;
}
