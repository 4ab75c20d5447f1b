#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QString>

// Builds long texts (SQL, exports, XML, the pending lines of a log) by
// appending into a buffer that grows in steps, instead of concatenating.
// Capacity, BufferBump and EnsureCapacity count bytes (two a character);
// Length, Chars, Insert and Remove count characters. Bad positions raise
// ErrorVB kFueraDeRango.
class ZEL_VUZAZIR_EXPORT cStringBuilder {
 public:
  enum BufferSizingMethods { SizingFixed = 0, SizingAdaptive = 1 };

  static constexpr long kFueraDeRango = -2147220992;  // 0x80040200

  // What escribirArchivo did: written; not tried (nothing to write, no path,
  // missing folder); or failed while writing, with a description.
  enum class Escritura { Hecha, NoIntentada, Fallida };

  cStringBuilder();

  int BufferBump() const;
  // Taken only with SizingFixed and a positive value; an odd value is raised
  // by one.
  void setBufferBump(int NewVal);

  int Capacity() const { return capacidad_; }
  // Rounded up to a whole growth step; cuts the text when below its length.
  void setCapacity(int NewVal);

  QString Chars(int Position = 0) const;
  void setChars(int Position, const QString& NewVal);

  int Length() const { return largo_ / 2; }
  void setLength(int NewVal);

  BufferSizingMethods SizingMethod() const { return metodo_; }
  void setSizingMethod(int NewVal);
  int SizingPercent() const { return porcentaje_; }
  void setSizingPercent(int NewVal);

  cStringBuilder& Append(const QString& NewText);
  int EnsureCapacity(int NewVal);
  cStringBuilder& Insert(int StartIndex, const QString& NewText);
  cStringBuilder& Remove(int StartIndex, int Length = 1);
  QString ToString() const;

  // Writes the text as Windows-1252 followed by one NUL. Appending starts on
  // that NUL when the file ends in one (so texts written this way sit back to
  // back), else after the file's last byte. In append mode a file larger than
  // TamanoMaxArchivoAppend bytes (when > 0) is started afresh.
  bool Escribir(const QString& ArchivoDestino, bool ModoAppend, bool AvisarError = false,
                int TamanoMaxArchivoAppend = 0) const;

  // The same write without any message, for callers with their own.
  Escritura escribirArchivo(const QString& ArchivoDestino, bool ModoAppend, qint64 TamanoMaxArchivoAppend,
                            QString& descripcionError) const;

 private:
  int paso() const;
  [[noreturn]] static void fueraDeRango(const char* miembro, const char* descripcion);

  QByteArray buffer_;
  QByteArray reserva_;
  int largo_ = 0;  // bytes
  int capacidad_ = 8192;
  int bump_ = 2048;
  BufferSizingMethods metodo_ = SizingAdaptive;
  int porcentaje_ = 25;
};
