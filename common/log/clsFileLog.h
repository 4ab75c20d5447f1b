#pragma once
#include "ZelVuzazirExport.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

class cStringBuilder;

// The text log: lines are collected in memory and appended to a plain file
// ("VelmoraSystems_Log.txt" in the user's documents unless told otherwise)
// when Escribir is called, and once more when the object goes away. Each
// entry starts with a line break; the file ends in one NUL that the next
// append writes over. A log that has grown past TamanoMaxArchivoAppend
// bytes is started afresh.
class ZEL_VUZAZIR_EXPORT clsFileLog {
 public:
  static constexpr int kTamanoMaxPredeterminado = 409600;

  clsFileLog();
  ~clsFileLog();
  clsFileLog(const clsFileLog&) = delete;
  clsFileLog& operator=(const clsFileLog&) = delete;

  QString ArchivoDestino() const { return archivoDestino_; }
  void setArchivoDestino(const QString& v) { archivoDestino_ = v; }
  bool ModoAppend() const { return modoAppend_; }
  void setModoAppend(bool v) { modoAppend_ = v; }
  int TamanoMaxArchivoAppend() const { return tamanoMax_; }
  void setTamanoMaxArchivoAppend(int v) { tamanoMax_ = v; }
  bool AvisarError() const { return avisarError_; }
  void setAvisarError(bool v) { avisarError_ = v; }

  // The file Nombre in the user's documents folder.
  void EstablecerNombreArchivoDestinoEnMisDocumentos(const QVariant& Nombre);

  // With NuevaLinea: a line break, the date and time, " -- " and the text;
  // without: the text alone, continuing the last entry.
  void AgregarLog(const QString& Texto, bool NuevaLinea = true);

  // True when the pending lines were written (or there were none); on
  // failure they stay pending for the next try.
  bool Escribir();

  // The date and time as entries show them: day/month/four-digit year and
  // 24-hour time, the time left out at exactly midnight (the general date
  // form).
  static QString textoFechaHora(const QDateTime& momento);

 private:
  QString archivoDestino_;
  bool modoAppend_ = true;
  int tamanoMax_ = kTamanoMaxPredeterminado;
  bool avisarError_ = false;
  std::unique_ptr<cStringBuilder> pendiente_;
};
