/*
 * Keeps a run's steps as lines in memory, mirrors them to an optional trace log and reports each
 * change. Paso opens a line, and Fin completes it and returns its argument, so a caller can end a
 * step and return in one statement. The destructor writes the trace out.
 */
#include "cfdi/BitacoraTimbrado.h"

#include "log/clsFileLog.h"

const QString BitacoraTimbrado::kArchivoTraza = QStringLiteral("VELMORA_CFDI_TIMBRADOTRACE.txt");

BitacoraTimbrado::BitacoraTimbrado(std::function<void(const QString&)> alCambiar, const QString& archivoTraza)
    : alCambiar_(std::move(alCambiar)) {
  if (archivoTraza.isEmpty()) return;
  traza_ = std::make_unique<clsFileLog>();
  traza_->EstablecerNombreArchivoDestinoEnMisDocumentos(archivoTraza);
}

BitacoraTimbrado::~BitacoraTimbrado() { Escribir(); }

void BitacoraTimbrado::Paso(const QString& titulo) {
  lineas_ << titulo;
  pasoAbierto_ = true;
  if (traza_) traza_->AgregarLog(titulo, true);
  avisar();
}

bool BitacoraTimbrado::Fin(bool ok) {
  const QString fin = ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR");
  // Linea closes the open step, so an outcome that comes after it stands on its own line as
  // "...OK".
  if (pasoAbierto_ && !lineas_.isEmpty()) lineas_.last() += fin;
  else lineas_ << fin.trimmed();
  pasoAbierto_ = false;
  if (traza_) traza_->AgregarLog(fin, false);
  avisar();
  return ok;
}

void BitacoraTimbrado::Linea(const QString& texto) {
  lineas_ << texto;
  pasoAbierto_ = false;
  if (traza_) traza_->AgregarLog(texto, true);
  avisar();
}

void BitacoraTimbrado::Traza(const QString& texto) {
  if (traza_) traza_->AgregarLog(texto, true);
}

// With no trace there is nothing to write, which counts as success.
bool BitacoraTimbrado::Escribir() { return !traza_ || traza_->Escribir(); }

void BitacoraTimbrado::avisar() {
  if (alCambiar_) alCambiar_(Texto());
}
