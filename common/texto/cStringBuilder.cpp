/*
 * Collects text as UTF-16 in a byte buffer and writes it to a file as Windows-1252. largo_ and
 * capacidad_ count bytes, while positions and lengths from callers count characters, hence the
 * factors of 2. Append and Insert get room through EnsureCapacity, which leaves growth to
 * setCapacity. Bad positions in Chars, Insert and Remove throw ErrorVB, as do sizes beyond
 * INT_MAX, whereas file errors come back as an Escritura value and a description.
 */
#include "texto/cStringBuilder.h"

#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstring>

namespace {
constexpr const char* kFuera = "Argument(s) out of range.";
}

// 8192 bytes hold 4096 characters. Both buffers must stay equally long, because Insert swaps them.
cStringBuilder::cStringBuilder() : buffer_(8192, '\0'), reserva_(8192, '\0') {}

void cStringBuilder::fueraDeRango(const char* miembro, const char* descripcion) {
  throw ErrorVB(kFueraDeRango, QStringLiteral("CStringBuilder.") + QLatin1String(miembro),
                      QLatin1String(descripcion));
}

int cStringBuilder::paso() const {
  if (metodo_ == SizingFixed) return bump_;
  // Computed in 64 bits, since capacity times percentage can exceed an int. A capacity of 8192 at
  // 50 percent gives a step of 4096.
  const qint64 p = static_cast<qint64>(capacidad_) * porcentaje_ / 100;
  // A tiny capacity gives a step of 0 bytes; grow by at least a character so
  // the rounding below never divides by zero.
  return static_cast<int>(qMax<qint64>(p, 2));
}

int cStringBuilder::BufferBump() const { return paso(); }

void cStringBuilder::setBufferBump(int NewVal) {
  // The step can be set only in fixed mode; in adaptive mode it follows from the capacity. Odd
  // values go up by one, so 5 becomes 6 and a step holds whole characters.
  if (metodo_ != SizingFixed || NewVal <= 0) return;
  bump_ = (NewVal % 2) ? NewVal + 1 : NewVal;
}

void cStringBuilder::setCapacity(int NewVal) {
  if (NewVal <= 0) return;
  const int step = paso();
  // Rounds up to a multiple of the step: 9000 with a step of 4096 gives 13095 / 4096 = 3 steps,
  // 12288 bytes.
  const qint64 nueva = (static_cast<qint64>(NewVal) + step - 1) / step * step;
  if (nueva > INT_MAX) throw ErrorVB(6, QStringLiteral("CStringBuilder.Capacity"), QStringLiteral("Overflow"));
  // The step just used is kept, so a later change to fixed sizing goes on with it.
  bump_ = step;
  capacidad_ = static_cast<int>(nueva);
  // Never keep half a character.
  if (capacidad_ < largo_) largo_ = capacidad_ & ~1;
  // Bytes a growth adds read as zeros, as a longer Length shows them.
  buffer_.resize(capacidad_, '\0');
  // Only the size of the spare buffer matters here; Insert fills it before the swap.
  reserva_.resize(capacidad_);
}

int cStringBuilder::EnsureCapacity(int NewVal) {
  if (NewVal > capacidad_) setCapacity(NewVal);
  return capacidad_;
}

QString cStringBuilder::Chars(int Position) const {
  if (Position < 0 || Position >= Length()) fueraDeRango("Chars", "Tried reading character past end of buffer.");
  char16_t c;
  std::memcpy(&c, buffer_.constData() + 2 * Position, 2);
  return QString(QChar(c));
}

void cStringBuilder::setChars(int Position, const QString& NewVal) {
  if (Position < 0 || Position >= Length()) fueraDeRango("Chars", "Tried assigning character past end of buffer.");
  // An empty text leaves the character as it is; of a longer one only the first UTF-16 unit is
  // used.
  if (NewVal.isEmpty()) return;
  const char16_t c = NewVal.front().unicode();
  std::memcpy(buffer_.data() + 2 * Position, &c, 2);
}

void cStringBuilder::setLength(int NewVal) {
  if (NewVal < 0) return;
  const qint64 bytes = 2 * static_cast<qint64>(NewVal);
  if (bytes > INT_MAX) throw ErrorVB(6, QStringLiteral("CStringBuilder.Length"), QStringLiteral("Overflow"));
  // Only growth touches the buffer. A shorter length just moves the end mark and keeps the
  // capacity.
  if (bytes > capacidad_) setCapacity(static_cast<int>(bytes));
  largo_ = static_cast<int>(bytes);
}

void cStringBuilder::setSizingMethod(int NewVal) {
  if (NewVal == SizingFixed || NewVal == SizingAdaptive) metodo_ = static_cast<BufferSizingMethods>(NewVal);
}

void cStringBuilder::setSizingPercent(int NewVal) {
  if (NewVal >= 1 && NewVal <= 100) porcentaje_ = NewVal;
}

cStringBuilder& cStringBuilder::Append(const QString& NewText) {
  if (NewText.isEmpty()) return *this;
  const qint64 bytes = 2 * static_cast<qint64>(NewText.size());
  if (largo_ + bytes > INT_MAX) throw ErrorVB(6, QStringLiteral("CStringBuilder.Append"), QStringLiteral("Overflow"));
  EnsureCapacity(static_cast<int>(largo_ + bytes));
  std::memcpy(buffer_.data() + largo_, NewText.constData(), static_cast<size_t>(bytes));
  largo_ += static_cast<int>(bytes);
  return *this;
}

cStringBuilder& cStringBuilder::Insert(int StartIndex, const QString& NewText) {
  // StartIndex equal to the length is allowed and inserts at the end.
  if (StartIndex < 0 || StartIndex > Length()) fueraDeRango("Insert", kFuera);
  if (NewText.isEmpty()) return *this;
  const qint64 bytes = 2 * static_cast<qint64>(NewText.size());
  if (largo_ + bytes > INT_MAX) throw ErrorVB(6, QStringLiteral("CStringBuilder.Insert"), QStringLiteral("Overflow"));
  EnsureCapacity(static_cast<int>(largo_ + bytes));
  // The result is put together in the spare buffer from head, new text and tail: "b" into "ac" at
  // 1 has antes = 2 and copies "a", "b", "c" in turn. EnsureCapacity must come first, as it may
  // reallocate both buffers.
  const int antes = 2 * StartIndex;
  char* r = reserva_.data();
  std::memcpy(r, buffer_.constData(), static_cast<size_t>(antes));
  std::memcpy(r + antes, NewText.constData(), static_cast<size_t>(bytes));
  std::memcpy(r + antes + bytes, buffer_.constData() + antes, static_cast<size_t>(largo_ - antes));
  // The swap avoids copying back; the old buffer becomes the spare for the next Insert.
  buffer_.swap(reserva_);
  largo_ += static_cast<int>(bytes);
  return *this;
}

cStringBuilder& cStringBuilder::Remove(int StartIndex, int Length) {
  // The sum is made in 64 bits, so two large arguments cannot wrap round and pass the check.
  if (StartIndex < 0 || Length < 0 || static_cast<qint64>(StartIndex) + Length > this->Length())
    fueraDeRango("Remove", kFuera);
  const int desde = 2 * (StartIndex + Length);
  // Source and target can overlap, which memmove allows and memcpy does not.
  std::memmove(buffer_.data() + 2 * StartIndex, buffer_.constData() + desde, static_cast<size_t>(largo_ - desde));
  largo_ -= 2 * Length;
  return *this;
}

QString cStringBuilder::ToString() const {
  if (largo_ == 0) return QString();
  return QString(reinterpret_cast<const QChar*>(buffer_.constData()), largo_ / 2);
}

cStringBuilder::Escritura cStringBuilder::escribirArchivo(const QString& ArchivoDestino, bool ModoAppend,
                                                          qint64 TamanoMaxArchivoAppend,
                                                          QString& descripcionError) const {
  QString ruta = ArchivoDestino;
  ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo info(ruta);
  // Appending to a file that does not exist yet is treated as a new write.
  bool agregar = ModoAppend && info.isFile();
  // With no path, no text or no folder nothing is touched. Escribir returns false for this too,
  // but shows no message, as that is kept for Fallida.
  if (ruta.isEmpty() || largo_ == 0 || !info.absoluteDir().exists()) return Escritura::NoIntentada;

  QFile f(ruta);
  if (!agregar) {
    if (info.exists() && !f.remove()) {
      descripcionError = f.errorString();
      return Escritura::Fallida;
    }
  } else if (TamanoMaxArchivoAppend > 0 && info.size() > TamanoMaxArchivoAppend) {
    // A file already above the limit is deleted and begun anew, so its earlier content goes. The
    // size is checked before writing, so one write can still carry a file past the limit; 0 or
    // less turns the limit off.
    if (!f.remove()) {
      descripcionError = f.errorString();
      return Escritura::Fallida;
    }
    agregar = false;
  }

  // Appending needs read access too, because the last byte is inspected below.
  if (!f.open(agregar ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Truncate)) {
    descripcionError = f.errorString();
    return Escritura::Fallida;
  }
  if (agregar) {
    // Only the NUL an earlier write left behind is written over; a file that
    // ends in anything else keeps its last byte.
    qint64 pos = f.size();
    // Starts as something other than NUL, so a failed read leaves the position at the end of the
    // file.
    char ultimo = 1;
    if (pos > 0 && f.seek(pos - 1) && f.getChar(&ultimo) && ultimo == '\0') --pos;
    if (!f.seek(pos)) {
      descripcionError = f.errorString();
      return Escritura::Fallida;
    }
  }
  QByteArray bytes = Win1252::aBytes(QStringView(reinterpret_cast<const QChar*>(buffer_.constData()), largo_ / 2));
  // The closing NUL is what the next append looks for: a file "ab" plus NUL has size 3, so writing
  // starts at 2 and "cd" gives "abcd" plus one NUL.
  bytes.append('\0');
  // The flush brings out errors of buffered data while the file is still open, so that they are
  // reported and not taken for success.
  if (f.write(bytes) != bytes.size() || !f.flush()) {
    descripcionError = f.errorString();
    f.close();
    return Escritura::Fallida;
  }
  f.close();
  if (f.error() != QFileDevice::NoError) {
    descripcionError = f.errorString();
    return Escritura::Fallida;
  }
  return Escritura::Hecha;
}

bool cStringBuilder::Escribir(const QString& ArchivoDestino, bool ModoAppend, bool AvisarError,
                              int TamanoMaxArchivoAppend) const {
  QString error;
  const Escritura r = escribirArchivo(ArchivoDestino, ModoAppend, TamanoMaxArchivoAppend, error);
  if (r == Escritura::Fallida && AvisarError)
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo guardar archivo: ") + QStringLiteral("\n\n") + ArchivoDestino +
                                 QStringLiteral("\n\n") + error,
                             vb::OKOnly | vb::Exclamation, QStringLiteral("Error"));
  return r == Escritura::Hecha;
}
